#include "led_resistor.h"

#include <cmath>

// Typical forward voltages at 20 mA of the usual 3 mm and 5 mm LEDs: the
// old green (GaP) as red; the bright green, blue and white (InGaN) at 3 V.
const std::array<LedColour, 8> kLedColours = {{
    {L"红", L"2.0"}, {L"橙", L"2.0"}, {L"黄", L"2.1"}, {L"绿 (旧式)", L"2.2"},
    {L"绿 (高亮)", L"3.0"}, {L"蓝", L"3.0"}, {L"白", L"3.0"}, {L"红外", L"1.3"},
}};

LedResult LedResistor(double supply, double forward, double milliamps, double count, ESeries series)
{
    LedResult result;
    if (!(supply > 0 && supply <= kMostSupplyVolts))
        result.status = LedStatus::SupplyOutOfRange;
    else if (!(forward > 0 && forward <= kMostForwardVolts))
        result.status = LedStatus::ForwardOutOfRange;
    else if (!(milliamps > 0 && milliamps <= kMostMilliamps))
        result.status = LedStatus::CurrentOutOfRange;
    else if (!(count >= 1 && count <= kMostLeds && std::floor(count) == count))
        result.status = LedStatus::CountOutOfRange;
    if (result.status != LedStatus::Ok)
        return result;
    const double ledVolts = count * forward;
    const double resistorVolts = supply - ledVolts;
    // Rounding of the voltages may leave a hair of a volt: none counts.
    if (!(resistorVolts > supply * 1e-9)) {
        result.status = LedStatus::SupplyTooLow;
        return result;
    }
    result.exactOhms = resistorVolts * 1000 / milliamps;
    // A value that equals the exact one but for rounding counts as at it.
    result.standard = FindNearestValues(series, result.exactOhms * (1 - 1e-12)).above;
    const double ohms = result.standard.Ohms();
    result.amperes = resistorVolts / ohms;
    result.resistorVolts = resistorVolts;
    result.resistorWatts = result.amperes * result.amperes * ohms;
    result.ledWatts = ledVolts * result.amperes;
    result.efficiency = ledVolts / supply;
    return result;
}
