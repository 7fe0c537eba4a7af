// The arithmetic of the colour-band reader.
#pragma once

#include "colour_codes.h"

#include <wx/string.h>

#include <array>
#include <cstddef>

// The colours a band of the page offers, in button order.
struct ColourBandLayout
{
    std::array<const wchar_t*, kBandColours.size()> names{};
    std::size_t count = 0;
};

// The tolerance band's own order: the first three digit colours, silver and
// gold, then the finer tolerances.
inline constexpr std::array<const wchar_t*, 9> kToleranceBandOrder = {
    L"棕", L"红", L"橙", L"银", L"金", L"绿", L"蓝", L"紫", L"灰",
};

// Band 1 to 5 of the page: bands 1 and 2 carry the ten digit colours,
// bands 3 and 4 all twelve (each is a multiplier in one mode), band 5 its
// own order above. Any other band offers nothing.
constexpr ColourBandLayout ColourBandColours(int band)
{
    ColourBandLayout layout;
    if (band == 1 || band == 2) {
        for (const BandColour& colour : kBandColours)
            if (colour.digit)
                layout.names[layout.count++] = colour.name;
    } else if (band == 3 || band == 4) {
        for (const BandColour& colour : kBandColours)
            layout.names[layout.count++] = colour.name;
    } else if (band == 5) {
        for (const wchar_t* name : kToleranceBandOrder)
            layout.names[layout.count++] = name;
    }
    return layout;
}

// Position of band 1 to 5's first button among all colour buttons; band 6
// gives the number of colour buttons.
constexpr int ColourBandStart(int band)
{
    int start = 0;
    for (int b = 1; b < band; ++b)
        start += int(ColourBandColours(b).count);
    return start;
}

// Whether a band shows the colour in four- or five-band mode. Four bands:
// two digits, the multiplier, and a tolerance band without the colours that
// have none; band 5 stays empty. Five bands: three digits (no silver or
// gold on band 3), the multiplier, and the tolerance band without orange.
bool BandOffersColour(bool fiveBands, int band, const wxString& name);

// Band (1 to 5) and position within the band of the colour at position
// (0 to ColourBandStart(6) - 1) among all bands' colours, band after band;
// false for a position outside them.
bool ColourButtonBand(int position, int& band, int& index);

// Factor of a multiplier band's table value: black or no colour is 1,
// silver and gold are the factor itself, otherwise a power of ten.
float MultiplierFactor(float tableValue);

// Resistance in ohms from the colour names shown in bands 1 to 4; an empty
// band counts as 0 (a digit) or 1 (a multiplier).
float ColourBandResistance(bool fiveBands, const std::array<wxString, 4>& names);

// «误差:± 5.00 %», or nothing for a colour without a tolerance.
wxString ColourToleranceText(const wxString& name);
