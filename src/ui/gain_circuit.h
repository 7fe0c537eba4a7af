// The op-amp gain page's circuit: the non-inverting or the inverting stage,
// its op-amp, Rf, Rg or Rin, input and output and the gain's formula, drawn
// at any text size and scale in the page's own colours.
#pragma once

#include "amplifier_gain.h"

#include <wx/string.h>
#include <wx/window.h>

class GainCircuit : public wxWindow
{
public:
    explicit GainCircuit(wxWindow* parent);

    void SetCircuit(AmplifierCircuit circuit);
    AmplifierCircuit Circuit() const { return m_circuit; }

    // What a screen reader says for the drawing shown.
    wxString Name() const;
    wxString Description() const;

    // A picture: it never takes the keyboard focus.
    bool AcceptsFocus() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);

    AmplifierCircuit m_circuit = AmplifierCircuit::NonInverting;
};
