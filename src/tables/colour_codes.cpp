#include "colour_codes.h"

#include <cmath>

const BandColour* FindBandColour(const wxString& name)
{
    for (const BandColour& colour : kBandColours)
        if (name == colour.name)
            return &colour;
    return nullptr;
}

float ColourDigitValue(const wxString& name)
{
    const BandColour* colour = FindBandColour(name);
    if (colour == nullptr)
        return 0.0f;
    if (colour->digit)
        return static_cast<float>(*colour->digit);
    // Silver and gold: their factor, 0.01 and 0.1.
    return static_cast<float>(1.0 / std::pow(10.0, -colour->power));
}

float ColourTolerance(const wxString& name)
{
    const BandColour* colour = FindBandColour(name);
    if (colour == nullptr || !colour->tolerance)
        return 0.0f;
    return static_cast<float>(*colour->tolerance);
}
