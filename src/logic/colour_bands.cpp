#include "colour_bands.h"

#include "colour_codes.h"
#include "number_text.h"

#include <cmath>

bool ColourButtonBand(int id, int& band, int& index)
{
    // First position of each band, counted from the first colour button.
    static const int bandStarts[] = {0, 10, 20, 32, 44, 53};
    const int k = id - kFirstColourButtonId;
    for (int b = 0; b < 5; ++b) {
        if (k >= bandStarts[b] && k < bandStarts[b + 1]) {
            band = b + 1;
            index = k - bandStarts[b];
            return true;
        }
    }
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
