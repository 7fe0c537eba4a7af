#include "led_circuit.h"

#include "scale.h"

#include <wx/dcbuffer.h>

#include <cmath>

namespace {

// The drawing's size at the standard text size.
const wxSize kSize(140, 160);
// A lit LED, whatever the theme.
const wxColour kLedRed(0xE0, 0x40, 0x30);

} // namespace

LedCircuit::LedCircuit(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, Scaled(parent, kSize), wxFULL_REPAINT_ON_RESIZE)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(Scaled(parent, kSize));
    Bind(wxEVT_PAINT, &LedCircuit::OnPaint, this);
}

void LedCircuit::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxColour ink = GetParent()->GetForegroundColour();
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();

    // Drawn in the standard size's units, scaled as the page's other sizes.
    const double s = Scaled(GetParent(), 1000) / 1000.0;
    const auto at = [s](double x, double y) { return wxPoint(int(std::lround(x * s)), int(std::lround(y * s))); };
    const auto line = [&](double x1, double y1, double x2, double y2) { dc.DrawLine(at(x1, y1), at(x2, y2)); };
    const wxPen wire(ink, std::max(1, int(std::lround(1.5 * s))));
    dc.SetPen(wire);

    // The loop: supply on the left, resistor on top, LEDs down the right.
    line(22, 28, 22, 72);
    line(22, 86, 22, 140);
    line(22, 140, 112, 140);
    line(22, 28, 45, 28);
    line(85, 28, 112, 28);
    line(112, 28, 112, 47);
    line(112, 63, 112, 70);
    line(112, 84, 112, 92);
    line(112, 108, 112, 140);

    // The supply: the long plate is the positive side.
    line(12, 72, 32, 72);
    dc.SetPen(wxPen(ink, std::max(2, int(std::lround(4 * s)))));
    line(17, 86, 27, 86);
    dc.SetPen(wire);

    // The resistor, a box as Chinese schematics draw it.
    dc.SetBrush(wxBrush(GetParent()->GetBackgroundColour()));
    dc.DrawRectangle(wxRect(at(45, 21), at(85, 35)));

    // Two LEDs pointing down, light leaving them, and the chain between.
    for (const double top : {47.0, 92.0}) {
        const wxPoint triangle[] = {at(102, top), at(122, top), at(112, top + 16)};
        dc.SetBrush(wxBrush(kLedRed));
        dc.DrawPolygon(3, triangle);
        line(102, top + 16, 122, top + 16);
        for (const double dy : {2.0, 9.0}) {
            line(125, top + dy, 135, top + dy - 6);
            line(135, top + dy - 6, 130, top + dy - 5);
            line(135, top + dy - 6, 133, top + dy - 1);
        }
    }
    dc.SetPen(wxPen(ink, std::max(1, int(std::lround(1.5 * s))), wxPENSTYLE_DOT));
    line(112, 70, 112, 84);
    dc.SetPen(wire);

    dc.SetFont(GetParent()->GetFont().Scaled(0.8f));
    dc.SetTextForeground(ink);
    const auto text = [&](const wxString& words, double x, double y) {
        const wxSize extent = dc.GetTextExtent(words);
        dc.DrawText(words, at(x, y) - wxPoint(extent.x / 2, extent.y / 2));
    };
    text("R", 65, 10);
    text("U", 6, 79);
    text("+", 37, 65);
    text(L"n只LED", 67, 84);
}
