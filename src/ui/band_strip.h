// A resistor drawn with its colour bands, as it lies on the bench.
#pragma once

#include <wx/window.h>

#include <vector>

class BandStrip : public wxWindow
{
public:
    // size is at the standard text size; the strip scales it.
    BandStrip(wxWindow* parent, const wxSize& size);

    // The bands from left to right; none draws an empty place.
    void SetBands(const std::vector<wxColour>& bands);
    const std::vector<wxColour>& Bands() const { return m_bands; }

    // Only the resistor's colours carry meaning: the strip never takes the
    // keyboard focus.
    bool AcceptsFocus() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);

    std::vector<wxColour> m_bands;
};
