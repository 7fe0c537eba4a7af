// 555定时器: the 555's timing parts from standard series, for a monostable
// pulse or an astable's frequency and duty (with or without a diode across
// R2), the best first, each with the range its tolerances allow; the chosen
// one's output waveform.
#pragma once

#include "timing_parts.h"

#include <array>

class wxCheckBox;
class wxRadioButton;

// The page's controls: made by Build, null until then.
struct TimerPageControls : TimingPageControls
{
    wxRadioButton* m_monostableRadio = nullptr;
    wxRadioButton* m_astableRadio = nullptr;
    wxCheckBox* m_diodeCheck = nullptr;
    wxStaticText* m_goalLabel = nullptr;
    wxTextCtrl* m_goalText = nullptr;
    wxStaticText* m_goalUnit = nullptr;
    wxStaticText* m_dutyLabel = nullptr;
    wxTextCtrl* m_dutyText = nullptr;
    wxStaticText* m_dutyUnit = nullptr;
};

class TimerPage : private TimerPageControls, public TimingPage
{
public:
    TimerPage(wxWindow* book, PageHost& host);

    wxWindow* FirstControl() const override;
    std::vector<AccessibleControl> AccessibleControls() const override;

    // The controls as they stand, for the window tests and the monkey.
    const TimerPageControls& Controls() const { return *this; }
    TimerMode ChosenMode() const { return TimerMode(m_mode); }

protected:
    void BuildControls() override;
    int Mode() const override { return m_mode; }
    TimingAnswer Answer(const TimingPartsTexts& parts) const override;
    wxString PictureName() const override;

private:
    // The goal's label, unit and text follow the mode, each mode keeping its
    // own; the duty and the diode are the astable's.
    void OnMode(wxCommandEvent& event);
    // What is listed was found with or without the diode: found again.
    void OnDiode(wxCommandEvent& event);
    void ShowTimerMode();

    int m_mode = 1; // TimerMode: the astable at start
    std::array<wxString, 2> m_goals = {kDefaultPulse, kDefaultAstableHertz};
};
