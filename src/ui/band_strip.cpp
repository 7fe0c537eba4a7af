#include "band_strip.h"

#include "scale.h"

#include <wx/dcbuffer.h>

namespace {

// A beige body, as most through-hole resistors have; the colours are fixed,
// like the colour page's, whatever the theme.
const wxColour kBody(0xE6, 0xD2, 0xA5);
const wxColour kOutline(0x6E, 0x5A, 0x3C);

} // namespace

BandStrip::BandStrip(wxWindow* parent, const wxSize& size)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, Scaled(parent, size), wxFULL_REPAINT_ON_RESIZE)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(Scaled(parent, size));
    Bind(wxEVT_PAINT, &BandStrip::OnPaint, this);
}

void BandStrip::SetBands(const std::vector<wxColour>& bands)
{
    m_bands = bands;
    Refresh();
}

void BandStrip::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    if (m_bands.empty())
        return;

    const wxSize size = GetClientSize();
    const int lead = size.y / 2;  // the wires at both ends
    const wxRect body(lead, 1, size.x - 2 * lead, size.y - 2);
    dc.SetPen(wxPen(kOutline));
    dc.DrawLine(0, size.y / 2, size.x, size.y / 2);
    dc.SetBrush(wxBrush(kBody));
    dc.DrawRoundedRectangle(body, body.height / 4.0);

    // The last band (the tolerance) stands apart from the others, so the
    // resistor reads from the left.
    const int n = int(m_bands.size());
    const int width = std::max(2, body.width / (2 * n + 2));
    dc.SetPen(*wxTRANSPARENT_PEN);
    for (int i = 0; i < n; ++i) {
        int x = body.x + width + i * 2 * width;
        if (n >= 4 && i == n - 1)
            x = body.GetRight() - 2 * width;
        dc.SetBrush(wxBrush(m_bands[i]));
        dc.DrawRectangle(x, body.y + 1, width, body.height - 2);
    }
}
