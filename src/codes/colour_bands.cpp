#include "colour_bands.h"

#include "colour_codes.h"
#include "number_text.h"

#include <cmath>

namespace {

static_assert([] {
    for (const wchar_t* name : kToleranceBandOrder)
        if (BandColourIndex(name) < 0)
            return false;
    return true;
}(), "the tolerance band lists a colour that the colour table lacks");

} // namespace

bool ColourButtonBand(int position, int& band, int& index)
{
    const int k = position;
    for (int b = 1; b <= 5; ++b) {
        if (k >= ColourBandStart(b) && k < ColourBandStart(b + 1)) {
            band = b;
            index = k - ColourBandStart(b);
            return true;
        }
    }
    return false;
}

bool BandOffersColour(bool fiveBands, int band, const wxString& name)
{
    const BandColour* colour = FindBandColour(name);
    if (colour == nullptr)
        return false;
    const ColourBandLayout layout = ColourBandColours(band);
    bool onBand = false;
    for (std::size_t i = 0; i < layout.count; ++i)
        onBand = onBand || name == layout.names[i];
    if (!onBand)
        return false;

    const int lastDigitBand = fiveBands ? 3 : 2;
    const int multiplierBand = lastDigitBand + 1;
    if (band <= lastDigitBand)
        return colour->digit.has_value();
    if (band == multiplierBand)
        return true;
    if (band == multiplierBand + 1)
        return colour->tolerance.has_value();
    return false;
}

float MultiplierFactor(float tableValue)
{
    if (tableValue == 0.0f)
        return 1.0f;
    if (tableValue < 1.0f)
        return tableValue;
    return static_cast<float>(std::pow(10.0, tableValue));
}

float ColourBandResistance(bool fiveBands, const std::array<wxString, 4>& names)
{
    const float d1 = ColourDigitValue(names[0]);
    const float d2 = ColourDigitValue(names[1]);
    const float d3 = ColourDigitValue(names[2]);
    const float d4 = ColourDigitValue(names[3]);
    if (fiveBands)
        return ((d1 * 100.0f + d2 * 10.0f) + d3) * MultiplierFactor(d4);
    return (d1 * 10.0f + d2) * MultiplierFactor(d3);
}

wxString ColourToleranceText(const wxString& name)
{
    const float t = ColourTolerance(name);
    if (t == 0.0f)
        return wxString();
    return wxString(L"误差:± ") + FormatFixed(t, 2) + L" %";
}
