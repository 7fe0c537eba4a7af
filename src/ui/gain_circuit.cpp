#include "gain_circuit.h"

#include "scale.h"

#include <wx/dcbuffer.h>

#include <cmath>

namespace {

// The drawing's size at the standard text size.
const wxSize kSize(210, 130);

// The op-amp: its inputs on the left (the upper one at y 45, the lower at
// 85), its output at the apex.
constexpr double kLeft = 80, kTop = 28, kBottom = 102, kApexX = 132, kApexY = 65;
constexpr double kUpperInput = 45, kLowerInput = 85;
// Where the feedback meets the output, and the output's terminal.
constexpr double kOutputNode = 165, kOutputEnd = 198;

} // namespace

GainCircuit::GainCircuit(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, Scaled(parent, kSize), wxFULL_REPAINT_ON_RESIZE)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(Scaled(parent, kSize));
    Bind(wxEVT_PAINT, &GainCircuit::OnPaint, this);
}

void GainCircuit::SetCircuit(AmplifierCircuit circuit)
{
    m_circuit = circuit;
    Refresh();
}

wxString GainCircuit::Name() const
{
    return m_circuit == AmplifierCircuit::NonInverting ? L"同相放大电路图" : L"反相放大电路图";
}

wxString GainCircuit::Description() const
{
    return m_circuit == AmplifierCircuit::NonInverting
             ? L"同相放大电路图：输入Vin接运放同相输入端；Rf从输出接到反相输入端，Rg从反相输入端接地；增益G = 1 + Rf/Rg"
             : L"反相放大电路图：输入Vin经Rin接运放反相输入端，Rf从输出接到反相输入端，同相输入端接地；增益|G| = Rf/Rin";
}

void GainCircuit::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxColour ink = GetParent()->GetForegroundColour();
    const wxColour paper = GetParent()->GetBackgroundColour();
    dc.SetBackground(wxBrush(paper));
    dc.Clear();

    // Drawn in the standard size's units, scaled as the page's other sizes.
    const double s = Scaled(GetParent(), 1000) / 1000.0;
    const auto at = [s](double x, double y) { return wxPoint(int(std::lround(x * s)), int(std::lround(y * s))); };
    const auto line = [&](double x1, double y1, double x2, double y2) { dc.DrawLine(at(x1, y1), at(x2, y2)); };
    const int width = std::max(1, int(std::lround(1.5 * s)));
    dc.SetPen(wxPen(ink, width));
    dc.SetBrush(wxBrush(paper));
    dc.SetFont(GetParent()->GetFont().Scaled(0.8f));
    dc.SetTextForeground(ink);
    const auto text = [&](const wxString& words, double x, double y) {
        const wxSize extent = dc.GetTextExtent(words);
        dc.DrawText(words, at(x, y) - wxPoint(extent.x / 2, extent.y / 2));
    };
    // A resistor, a box as Chinese schematics draw it, between two x.
    const auto resistor = [&](double x1, double x2, double y, const wxString& name, double nameY) {
        dc.DrawRectangle(wxRect(at(x1, y - 6), at(x2, y + 6)));
        text(name, (x1 + x2) / 2, nameY);
    };
    const auto dot = [&](double x, double y) {
        dc.SetBrush(wxBrush(ink));
        dc.DrawCircle(at(x, y), std::max(2, int(std::lround(2.5 * s))));
        dc.SetBrush(wxBrush(paper));
    };
    const auto terminal = [&](double x, double y) { dc.DrawCircle(at(x, y), std::max(2, int(std::lround(3 * s)))); };
    // The inputs' signs, drawn: a font may lack the minus sign (U+2212).
    const auto sign = [&](bool plus, double x, double y) {
        line(x - 3.5, y, x + 3.5, y);
        if (plus)
            line(x, y - 3.5, x, y + 3.5);
    };
    const auto ground = [&](double x, double y) {
        line(x - 8, y, x + 8, y);
        line(x - 5, y + 4, x + 5, y + 4);
        line(x - 2, y + 8, x + 2, y + 8);
    };

    // The op-amp, and its output.
    const wxPoint amplifier[] = {at(kLeft, kTop), at(kLeft, kBottom), at(kApexX, kApexY)};
    dc.DrawPolygon(3, amplifier);
    line(kApexX, kApexY, kOutputEnd - 3, kApexY);
    terminal(kOutputEnd, kApexY);
    dot(kOutputNode, kApexY);
    text(L"Vout", kOutputEnd - 6, kApexY - 12);
    terminal(12, kUpperInput);
    text(L"Vin", 14, kUpperInput - 13);

    if (m_circuit == AmplifierCircuit::NonInverting) {
        sign(true, kLeft + 9, kUpperInput);
        sign(false, kLeft + 9, kLowerInput);
        // The input straight to the non-inverting input.
        line(15, kUpperInput, kLeft, kUpperInput);
        // The inverting input down to the divider's middle.
        const double middle = 66, divider = 114;
        line(kLeft, kLowerInput, middle, kLowerInput);
        line(middle, kLowerInput, middle, divider);
        dot(middle, divider);
        // Rf from there up to the output; Rg to ground.
        line(middle, divider, 88, divider);
        resistor(88, 128, divider, L"Rf", divider - 13);
        line(128, divider, kOutputNode, divider);
        line(kOutputNode, divider, kOutputNode, kApexY);
        line(middle, divider, 54, divider);
        resistor(24, 54, divider, L"Rg", divider - 13);
        line(24, divider, 12, divider);
        ground(12, divider);
        text(L"G = 1 + Rf/Rg", kOutputNode, 14);
    } else {
        sign(false, kLeft + 9, kUpperInput);
        sign(true, kLeft + 9, kLowerInput);
        // The input through Rin to the inverting input.
        const double node = 66, feedback = 12;
        line(15, kUpperInput, 22, kUpperInput);
        resistor(22, 54, kUpperInput, L"Rin", kUpperInput + 14);
        line(54, kUpperInput, kLeft, kUpperInput);
        dot(node, kUpperInput);
        // Rf over the top from there to the output.
        line(node, kUpperInput, node, feedback);
        line(node, feedback, 92, feedback);
        resistor(92, 132, feedback, L"Rf", feedback + 14);
        line(132, feedback, kOutputNode, feedback);
        line(kOutputNode, feedback, kOutputNode, kApexY);
        // The non-inverting input to ground.
        line(kLeft, kLowerInput, node, kLowerInput);
        line(node, kLowerInput, node, 100);
        ground(node, 100);
        text(L"|G| = Rf/Rin", kOutputNode, 116);
    }
}
