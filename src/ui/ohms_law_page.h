// 欧姆定律: any two of voltage, current, resistance and power give the other
// two, the nearest standard resistor and the packages that carry the power.
#pragma once

#include "ohms_law.h"
#include "own_page.h"

#include <array>
#include <vector>

class wxButton;
class wxChoice;
class wxTextCtrl;

// The page's controls: made by Build, null until then.
struct OhmPageControls
{
    wxStaticText* m_title = nullptr;
    // Voltage, current, resistance, power (OhmQuantity's order).
    std::array<wxStaticText*, kOhmQuantityCount> m_labels{};
    std::array<wxTextCtrl*, kOhmQuantityCount> m_fields{};
    wxStaticText* m_seriesLabel = nullptr;
    wxChoice* m_seriesChoice = nullptr;
    wxButton* m_calculateButton = nullptr;
    wxStaticText* m_hint = nullptr;
    wxStaticText* m_standardLine = nullptr;
    wxStaticText* m_packagesLine = nullptr;
};

class OhmsLawPage : public OwnPage, private OhmPageControls
{
public:
    using OwnPage::OwnPage;

    wxWindow* FirstControl() const override;
    std::vector<AccessibleControl> AccessibleControls() const override;

    // The controls as they stand, for the window tests and the monkey.
    const OhmPageControls& Controls() const { return *this; }

protected:
    void BuildControls() override;

private:
    // A field typed in becomes the latest given; one emptied is none.
    void OnFieldText(wxCommandEvent& event);
    void OnCalculate(wxCommandEvent& event);
    void OnSeries(wxCommandEvent& event);
    // The resistance's context menu hands it to the standard value page.
    void OnResistanceMenu(wxContextMenuEvent& event);

    void Calculate();
    void ClearResults();
    // Written by the program: drawn in the theme's grey text until typed in.
    void MarkWritten(OhmQuantity quantity, bool written);

    // The quantities typed in, the last typed last.
    std::vector<OhmQuantity> m_typed;
    // The resistance last computed or given, for the hand-over.
    double m_ohms = 0;
};
