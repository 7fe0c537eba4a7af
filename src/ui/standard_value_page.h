// 标准阻值选配: the nearest standard values to a target, the target made of
// two or three parts, and a divider's or regulator's resistors with the
// range their tolerance allows.
#pragma once

#include "own_page.h"
#include "part_source.h"
#include "standard_value_target.h"
#include "standard_words.h"

#include <array>
#include <memory>
#include <vector>

class BandStrip;
class BesideSearch;
class PartsChoice;
class ResultsTable;
class wxGauge;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxTextCtrl;


// The page's controls: made by Build, null until then.
struct StandardPageControls
{
    wxStaticText* m_title = nullptr;
    wxStaticText* m_seriesLabel = nullptr;
    wxChoice* m_seriesChoice = nullptr;
    wxStaticText* m_targetLabel = nullptr;
    wxTextCtrl* m_targetText = nullptr;
    wxStaticText* m_targetUnit = nullptr;
    wxButton* m_findButton = nullptr;
    // The parts list in use, or why it is not.
    wxStaticText* m_partsNote = nullptr;
    // While a long search runs beside the window: a moving bar and «取消».
    wxGauge* m_searchBar = nullptr;
    wxButton* m_cancelButton = nullptr;
    // One row each for the member below the target, the nearest and the one
    // above: what it is, its value, deviation, bands and SMD code.
    struct StandardRow
    {
        wxStaticText* caption = nullptr;
        wxStaticText* value = nullptr;
        wxStaticText* deviation = nullptr;
        BandStrip* bands = nullptr;
        wxStaticText* colours = nullptr;
        wxStaticText* code = nullptr;
    };
    std::array<StandardRow, 3> m_rows{};
    // The target made of two parts in series, two in parallel, three.
    std::array<wxStaticText*, 3> m_networks{};
    wxRadioButton* m_dividerRadio = nullptr;
    wxRadioButton* m_regulatorRadio = nullptr;
    wxStaticText* m_nearLabel = nullptr;
    wxTextCtrl* m_nearText = nullptr;
    wxStaticText* m_nearUnit = nullptr;
    wxStaticText* m_inputLabel = nullptr;
    wxTextCtrl* m_inputText = nullptr;
    wxStaticText* m_inputUnit = nullptr;
    wxStaticText* m_outputLabel = nullptr;
    wxTextCtrl* m_outputText = nullptr;
    wxStaticText* m_outputUnit = nullptr;
    wxButton* m_pairsButton = nullptr;
    // What the parts do on the bench: their tolerance, the regulator's
    // adjustment current, the accuracy asked for, the ranking.
    wxCheckBox* m_worstCaseCheck = nullptr;
    wxStaticText* m_toleranceLabel = nullptr;
    wxChoice* m_toleranceChoice = nullptr;
    wxStaticText* m_adjustLabel = nullptr;
    wxTextCtrl* m_adjustText = nullptr;
    wxStaticText* m_adjustUnit = nullptr;
    wxStaticText* m_requiredLabel = nullptr;
    wxTextCtrl* m_requiredText = nullptr;
    wxStaticText* m_requiredUnit = nullptr;
    // Above the table, each hidden when it has nothing to say: that the
    // regulator's output depends on I_ADJ more than on the parts, and the
    // answer to «要求精度».
    wxStaticText* m_warningText = nullptr;
    wxStaticText* m_guaranteeText = nullptr;
    ResultsTable* m_pairTable = nullptr;
    // The chosen row's parts, each with its most voltage, power and package;
    // beside them its worst case and the regulator's minimum-load word.
    ResultsTable* m_partTable = nullptr;
    wxStaticText* m_detailsText = nullptr;
};

class StandardValuePage : public OwnPage, public StandardValueTarget, private StandardPageControls
{
public:
    StandardValuePage(wxWindow* book, PageHost& host);
    ~StandardValuePage() override;

    wxWindow* FirstControl() const override;
    std::vector<AccessibleControl> AccessibleControls() const override;

    void TakeHandOver(const HandOver& handOver) override;
    void UsePartsList(const wxString& path, const PartsList& list) override;
    wxString PartsListPath() const override;

    // The controls as they stand, for the window tests and the monkey.
    const StandardPageControls& Controls() const { return *this; }
    // Whether a search runs beside the window.
    bool Searching() const;

protected:
    void BuildControls() override;

private:
    void OnFind(wxCommandEvent& event);
    void OnPairs(wxCommandEvent& event);
    void OnMode(wxCommandEvent& event);
    void OnSeries(wxCommandEvent& event);
    void OnBench(wxCommandEvent& event);

    // The target's nearest members and the divider's parts, from the
    // fields; a refusal clears the old results.
    void FindStandardValues();
    void FindDividerParts();
    void ShowStandardValues(const TargetAnswer& answer);
    void ShowDividerParts(const DividerAnswer& answer);
    // No rows, and so no details.
    void ClearDividerList();
    void ClearStandardValues();
    // Labels and accessible names of the divider part; with resetFields
    // the fields take the mode's defaults.
    void ShowMode(DividerKind kind, bool resetFields);
    // The adjustment current's field and labels: the regulator's alone.
    void EnableAdjustCurrent(bool enable);
    // The parts changed: what is shown is found again among them.
    void SearchAgain();
    DividerKind ChosenKind() const;
    BenchOptions ChosenBench() const;

    // What the searches use: the series choice's.
    std::unique_ptr<PartsChoice> m_parts;
    // The details of each divider row, in the order the engine gave them.
    std::vector<DividerDetails> m_dividerDetails;
    std::unique_ptr<BesideSearch> m_beside;
};
