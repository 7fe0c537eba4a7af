// Resistor colour names (one Chinese character each) and what each colour
// stands for on a band.
#pragma once

#include <wx/string.h>

#include <array>
#include <optional>

struct BandColour
{
    const wchar_t* name;
    // As a digit band; silver and gold are no digit.
    std::optional<int> digit;
    // As a multiplier band: 10^power ohms.
    int power;
    // As a tolerance band, in per cent.
    std::optional<double> tolerance;
};

// Every colour, in the order the colour page lists them.
inline constexpr std::array<BandColour, 12> kBandColours = {{
    {L"黑", 0, 0, std::nullopt},
    {L"棕", 1, 1, 1.0},
    {L"红", 2, 2, 2.0},
    {L"橙", 3, 3, std::nullopt},
    {L"黄", 4, 4, std::nullopt},
    {L"绿", 5, 5, 0.5},
    {L"蓝", 6, 6, 0.25},
    {L"紫", 7, 7, 0.1},
    {L"灰", 8, 8, 0.05},
    {L"白", 9, 9, std::nullopt},
    {L"银", std::nullopt, -2, 10.0},
    {L"金", std::nullopt, -1, 5.0},
}};

// Position of a colour in kBandColours, or -1 for a name that is none
// (whole names only; usable at compile time).
constexpr int BandColourIndex(const wchar_t* name)
{
    for (int i = 0; i < int(kBandColours.size()); ++i) {
        const wchar_t* a = kBandColours[i].name;
        const wchar_t* b = name;
        while (*a != 0 && *a == *b) {
            ++a;
            ++b;
        }
        if (*a == *b)
            return i;
    }
    return -1;
}

// The colour of a name; nullptr for an empty or unknown name.
const BandColour* FindBandColour(const wxString& name);

// Digit of a colour, or for silver and gold the factor they stand for as a
// multiplier band. Unknown or empty names give 0, as black does.
float ColourDigitValue(const wxString& name);

// Tolerance in per cent; 0 for colours without one and for unknown names.
float ColourTolerance(const wxString& name);
