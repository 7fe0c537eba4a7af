#include "led_resistor.h"

#include "led_messages.h"
#include "number_text.h"
#include "resistor_packages.h"
#include "standard_page.h"
#include "value_text.h"

#include <cmath>

// Typical forward voltages at 20 mA of the usual 3 mm and 5 mm LEDs: the
// old green (GaP) as red; the bright green, blue and white (InGaN) at 3 V.
const std::array<LedColour, 8> kLedColours = {{
    {L"红", L"2.0"}, {L"橙", L"2.0"}, {L"黄", L"2.1"}, {L"绿 (旧式)", L"2.2"},
    {L"绿 (高亮)", L"3.0"}, {L"蓝", L"3.0"}, {L"白", L"3.0"}, {L"红外", L"1.3"},
}};

namespace {

wxString PackageText(double watts, double volts)
{
    const auto chip = SmallestChip(watts, volts);
    const auto axial = SmallestAxial(watts, volts);
    if (chip && axial)
        return wxString(L"可用 ") + chip->name + L" 贴片或 " + axial->name + L" 插件";
    if (axial)
        return wxString(L"贴片电阻承受不了，可用 ") + axial->name + L" 插件";
    return L"超出常用电阻的功率或耐压，请换用功率电阻或降低电流";
}

} // namespace

LedAnswer AnswerLed(const wxString& supplyText, const wxString& forwardText, const wxString& milliampsText,
                    const wxString& countText, ESeries series)
{
    LedAnswer answer;
    for (const wxString* t : {&supplyText, &forwardText, &milliampsText, &countText})
        if (wxString(*t).Trim(true).Trim(false).empty()) {
            answer.message = kMsgLedMissing;
            return answer;
        }
    const auto supply = PlainNumber(supplyText), forward = PlainNumber(forwardText);
    const auto milliamps = PlainNumber(milliampsText), count = PlainNumber(countText);
    if (!supply || !forward || !milliamps || !count) {
        answer.message = kMsgLedNotANumber;
        return answer;
    }
    if (!(*supply > 0 && *supply <= 1000))
        answer.message = kMsgLedSupplyRange;
    else if (!(*forward > 0 && *forward <= 100))
        answer.message = kMsgLedForwardRange;
    else if (!(*milliamps > 0 && *milliamps <= 10000))
        answer.message = kMsgLedCurrentRange;
    else if (!(*count >= 1 && *count <= 100 && std::floor(*count) == *count))
        answer.message = kMsgLedCountRange;
    if (!answer.message.empty())
        return answer;
    const double ledVolts = *count * *forward;
    const double resistorVolts = *supply - ledVolts;
    // Rounding of the voltages may leave a hair of a volt: none counts.
    if (!(resistorVolts > *supply * 1e-9)) {
        answer.message = kMsgLedSupplyTooLow;
        return answer;
    }
    answer.exactOhms = resistorVolts * 1000 / *milliamps;
    // A value that equals the exact one but for rounding counts as at it.
    answer.standard = FindNearestValues(series, answer.exactOhms * (1 - 1e-12)).above;
    const double ohms = answer.standard.Ohms();
    answer.amperes = resistorVolts / ohms;
    answer.resistorVolts = resistorVolts;
    answer.resistorWatts = answer.amperes * answer.amperes * ohms;
    answer.ledWatts = ledVolts * answer.amperes;
    answer.efficiency = ledVolts / *supply;
    answer.lines = std::array<wxString, 4>{
        L"精确阻值 " + ShownResistance(answer.exactOhms),
        wxString(SeriesName(series)) + L" " + ShownPart(ohms) + L"，电流 " + ShownQuantity(answer.amperes, L"A"),
        L"电阻功耗 " + ShownQuantity(answer.resistorWatts, L"W") + L"，" +
            PackageText(answer.resistorWatts, resistorVolts),
        L"LED功耗 " + ShownQuantity(answer.ledWatts, L"W") + L"，效率 " + FormatFixed(answer.efficiency * 100, 1) + L"%",
    };
    return answer;
}
