// LED限流电阻: the series resistor of a chain of LEDs, the standard value at
// or above it, its power and package, and the LEDs' power.
#pragma once

#include "own_page.h"

#include <array>
#include <optional>

class LedCircuit;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxTextCtrl;

// The page's controls: made by Build, null until then.
struct LedPageControls
{
    wxStaticText* m_title = nullptr;
    wxStaticText* m_supplyLabel = nullptr;
    wxTextCtrl* m_supplyText = nullptr;
    wxStaticText* m_colourLabel = nullptr;
    wxChoice* m_colourChoice = nullptr;
    wxStaticText* m_forwardLabel = nullptr;
    wxTextCtrl* m_forwardText = nullptr;
    wxStaticText* m_currentLabel = nullptr;
    wxTextCtrl* m_currentText = nullptr;
    wxCheckBox* m_lowCurrentCheck = nullptr;
    wxStaticText* m_countLabel = nullptr;
    wxTextCtrl* m_countText = nullptr;
    wxStaticText* m_seriesLabel = nullptr;
    wxChoice* m_seriesChoice = nullptr;
    wxButton* m_calculateButton = nullptr;
    LedCircuit* m_circuit = nullptr;
    // The exact resistance: a read-only field, so that its context menu
    // and the keyboard reach it.
    wxTextCtrl* m_exactText = nullptr;
    std::array<wxStaticText*, 3> m_results{};
};

class LedResistorPage : public OwnPage, private LedPageControls
{
public:
    using OwnPage::OwnPage;

    wxWindow* FirstControl() const override;
    std::vector<AccessibleControl> AccessibleControls() const override;

    // The controls as they stand, for the window tests and the monkey.
    const LedPageControls& Controls() const { return *this; }

protected:
    void BuildControls() override;

private:
    // Presets fill the fields; «计算» (or Enter) writes the results, or says
    // in the message box why not.
    void OnCalculate(wxCommandEvent& event);
    void OnColour(wxCommandEvent& event);
    void OnLowCurrent(wxCommandEvent& event);
    void OnChar(wxKeyEvent& event);
    // The exact value goes to the standard value page from its context menu.
    void OnExactMenu(wxContextMenuEvent& event);

    void Calculate();
    void ClearResults();

    // The exact resistance last computed, for the hand-over.
    std::optional<double> m_exactOhms;
};
