// How a resistor colour looks on screen: the colour page's buttons and
// displays, and bands drawn elsewhere.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

#include <vector>

// A colour's look; the same colour looks the same wherever it is shown.
struct ButtonLook
{
    wxColour background;
    wxColour text;
    bool smallFont; // its name in 9 pt "宋体"
};

// The look of a colour name of the colour table; an unknown name looks
// black.
ButtonLook BandLookOf(const wxString& name);

// The colours of bands given by their names, to draw them.
std::vector<wxColour> BandColoursOf(const std::vector<wxString>& names);

// Text and background of the colour page's band displays.
wxColour BandDisplayText();
wxColour BandDisplayBackground();
