// The LED page's circuit: the supply, the series resistor and a chain of
// LEDs, drawn at any text size in the page's own colours.
#pragma once

#include <wx/window.h>

class LedCircuit : public wxWindow
{
public:
    explicit LedCircuit(wxWindow* parent);

    // A picture: it never takes the keyboard focus.
    bool AcceptsFocus() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);
};
