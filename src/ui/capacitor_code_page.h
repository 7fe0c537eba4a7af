// 电容代码: a capacitor marking read as it is typed, and a value's code
// written, with the nearest E6 and E12 values and the best two capacitors of
// a series for it.
#pragma once

#include "own_page.h"

class wxChoice;
class wxTextCtrl;

// The page's controls: made by Build, null until then.
struct CapacitorPageControls
{
    wxStaticText* m_title = nullptr;
    wxStaticText* m_markingLabel = nullptr;
    wxTextCtrl* m_markingText = nullptr;
    wxStaticText* m_reading = nullptr;
    wxStaticText* m_valueLabel = nullptr;
    wxTextCtrl* m_valueText = nullptr;
    wxStaticText* m_code = nullptr;
    wxStaticText* m_nearest = nullptr;
    // Two capacitors of a series for the value: in parallel, in series.
    wxStaticText* m_pairsLabel = nullptr;
    wxChoice* m_pairsChoice = nullptr;
    wxStaticText* m_parallelPair = nullptr;
    wxStaticText* m_seriesPair = nullptr;
};

class CapacitorCodePage : public OwnPage, private CapacitorPageControls
{
public:
    using OwnPage::OwnPage;

    wxWindow* FirstControl() const override;
    std::vector<AccessibleControl> AccessibleControls() const override;

    // The controls as they stand, for the window tests and the monkey.
    const CapacitorPageControls& Controls() const { return *this; }

protected:
    void BuildControls() override;

private:
    // Both fields are read on every change, as the SMD page's are; what is
    // no marking gets its reason on the page, never a box.
    void OnMarkingText(wxCommandEvent& event);
    void OnValueText(wxCommandEvent& event);
    void OnPairsSeries(wxCommandEvent& event);
    void WriteValueLines();
};
