// RC电路: a resistor and a capacitor of standard series picked together for
// a time constant or a low-pass or high-pass cutoff, the best first, each
// with the range its tolerances allow; the chosen one's charging curve or
// response.
#pragma once

#include "timing_parts.h"

#include <array>

class wxRadioButton;

// The page's controls: made by Build, null until then.
struct RcPageControls : TimingPageControls
{
    wxRadioButton* m_timeConstantRadio = nullptr;
    wxRadioButton* m_cutoffRadio = nullptr;
    wxStaticText* m_goalLabel = nullptr;
    wxTextCtrl* m_goalText = nullptr;
    wxStaticText* m_goalUnit = nullptr;
};

class RcCircuitPage : private RcPageControls, public TimingPage
{
public:
    RcCircuitPage(wxWindow* book, PageHost& host);

    wxWindow* FirstControl() const override;
    std::vector<AccessibleControl> AccessibleControls() const override;

    // The controls as they stand, for the window tests and the monkey.
    const RcPageControls& Controls() const { return *this; }
    RcMode ChosenMode() const { return RcMode(m_mode); }

protected:
    void BuildControls() override;
    int Mode() const override { return m_mode; }
    TimingAnswer Answer(const TimingPartsTexts& parts) const override;
    wxString PictureName() const override;

private:
    // The goal's label, unit and text follow the mode; each mode keeps its
    // own goal while the other is shown.
    void OnMode(wxCommandEvent& event);

    int m_mode = 0; // RcMode
    std::array<wxString, 2> m_goals = {kDefaultTimeConstant, kDefaultCutoff};
};
