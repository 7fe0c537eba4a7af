// 运放增益: an op-amp stage's two resistors from the standard series (or the
// user's parts), exact, with the gain their tolerance allows; the circuit
// drawn beside the fields.
#pragma once

#include "amplifier_words.h"
#include "own_page.h"

#include <memory>
#include <vector>

class BesideSearch;
class GainCircuit;
class PartsChoice;
class ResultsTable;
class wxButton;
class wxGauge;
class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxTextCtrl;

// The page's controls: made by Build, null until then.
struct AmplifierPageControls
{
    wxStaticText* m_title = nullptr;
    // The parts list in use, or why it is not.
    wxStaticText* m_partsNote = nullptr;
    // While a long search runs beside the window: a moving bar and «取消».
    wxGauge* m_searchBar = nullptr;
    wxButton* m_cancelButton = nullptr;
    wxRadioButton* m_nonInvertingRadio = nullptr;
    wxRadioButton* m_invertingRadio = nullptr;
    wxStaticText* m_gainLabel = nullptr;
    wxTextCtrl* m_gainText = nullptr;
    wxStaticText* m_gainUnit = nullptr;
    // «Rg约» or «Rin约», as the circuit has it.
    wxStaticText* m_nearLabel = nullptr;
    wxTextCtrl* m_nearText = nullptr;
    wxStaticText* m_nearUnit = nullptr;
    wxStaticText* m_seriesLabel = nullptr;
    wxChoice* m_seriesChoice = nullptr;
    wxButton* m_findButton = nullptr;
    GainCircuit* m_circuit = nullptr;
    wxStaticText* m_hint = nullptr;
    wxStaticText* m_toleranceLabel = nullptr;
    wxChoice* m_toleranceChoice = nullptr;
    wxCheckBox* m_worstCaseCheck = nullptr;
    wxStaticText* m_requiredLabel = nullptr;
    wxTextCtrl* m_requiredText = nullptr;
    wxStaticText* m_requiredUnit = nullptr;
    // Above the table: the answer to «要求精度», or the follower's word;
    // hidden when there is none.
    wxStaticText* m_noteText = nullptr;
    ResultsTable* m_resultTable = nullptr;
    // The chosen row's parts with their bands and codes; beside them its
    // input impedance and worst case.
    ResultsTable* m_partTable = nullptr;
    wxStaticText* m_detailsText = nullptr;
};

class AmplifierGainPage : public OwnPage, private AmplifierPageControls
{
public:
    AmplifierGainPage(wxWindow* book, PageHost& host);
    ~AmplifierGainPage() override;

    wxWindow* FirstControl() const override;
    std::vector<AccessibleControl> AccessibleControls() const override;

    // The controls as they stand, for the window tests and the monkey.
    const AmplifierPageControls& Controls() const { return *this; }
    AmplifierCircuit ChosenCircuit() const;
    GainOptions ChosenOptions() const;
    // Each row's Rf, in the order listed: what a row hands over.
    const std::vector<double>& RowRfOhms() const { return m_rfOhms; }
    // Whether a search runs beside the window.
    bool Searching() const;

protected:
    void BuildControls() override;

private:
    void OnFind(wxCommandEvent& event);
    void OnCircuit(wxCommandEvent& event);
    void OnSeries(wxCommandEvent& event);
    void OnOptions(wxCommandEvent& event);

    // The resistors for the fields, beside the window among thousands of
    // parts; a refusal, in its message box, changes nothing.
    void FindResistors();
    void ShowAnswer(const GainAnswer& answer);
    // Whether rows or the line above them answer the fields: what a change
    // of parts or options finds again.
    bool HasAnswer() const;
    void ShowNote(const wxString& note);
    // Labels, picture and names of the circuit chosen.
    void ShowCircuit();

    std::unique_ptr<PartsChoice> m_parts;
    // Of the rows listed, in the order the words gave them.
    std::vector<GainDetails> m_details;
    std::vector<double> m_rfOhms;
    std::unique_ptr<BesideSearch> m_beside;
};
