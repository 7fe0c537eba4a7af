// The arithmetic of the colour-band reader.
#pragma once

#include <wx/string.h>

#include <array>

// Colour buttons carry the ids 1040 to 1092, band after band.
inline constexpr int kFirstColourButtonId = 1040;
inline constexpr int kLastColourButtonId = 1092;

// Band (1 to 5) and position within the band of a colour button's id;
// false for an id that is no colour button.
bool ColourButtonBand(int id, int& band, int& index);

// Factor of a multiplier band's table value: black or no colour is 1,
// silver and gold are the factor itself, otherwise a power of ten.
float MultiplierFactor(float tableValue);

// Resistance in ohms from the colour names shown in bands 1 to 4; an empty
// band counts as 0 (a digit) or 1 (a multiplier).
float ColourBandResistance(bool fiveBands, const std::array<wxString, 4>& names);

// «误差:± 5.00 %», or nothing for a colour without a tolerance.
wxString ColourToleranceText(const wxString& name);
