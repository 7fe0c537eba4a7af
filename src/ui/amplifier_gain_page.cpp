#include "amplifier_gain_page.h"

#include "beside_search.h"
#include "controls.h"
#include "first_show.h"
#include "gain_circuit.h"
#include "hand_over.h"
#include "message_box.h"
#include "parts_choice.h"
#include "results_table.h"
#include "scale.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gauge.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// An Rg or Rin of 10 kΩ keeps the feedback network's current small and,
// inverted, the input impedance usual for a line input.
constexpr wchar_t kNearOhms[] = L"10k";

} // namespace

AmplifierGainPage::AmplifierGainPage(wxWindow* book, PageHost& host) : OwnPage(book, host) {}

AmplifierGainPage::~AmplifierGainPage() = default;

bool AmplifierGainPage::Searching() const
{
    return m_beside && m_beside->Running();
}

wxWindow* AmplifierGainPage::FirstControl() const
{
    return m_gainText;
}

void AmplifierGainPage::BuildControls()
{
    wxBoxSizer* pageSizer = StartLayout(m_title, L"运放增益");
    wxPanel* panel = this;
    const auto label = [panel](const wxString& text) { return CreateLabel(panel, text); };

    // The circuit.
    auto* circuitRow = new wxBoxSizer(wxHORIZONTAL);
    const auto radio = [&](wxRadioButton*& button, const wxString& text, long style) {
        button = MakeControl<wxRadioButton>(Look{}, panel, wxID_ANY, text, wxDefaultPosition, SizeLater(), style);
        button->SetMinSize(wxDefaultSize);
        circuitRow->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 20);
    };
    radio(m_nonInvertingRadio, L"同相放大", wxRB_GROUP);
    radio(m_invertingRadio, L"反相放大", 0);

    // The goal and the parts under it, and beside them the circuit they
    // describe.
    auto* grid = new wxFlexGridSizer(3, 8, 5);
    const auto row = [&](wxStaticText*& name, const wxString& nameText, wxTextCtrl*& field, const wxString& text,
                         wxStaticText*& unit, const wxString& unitText) {
        name = label(nameText);
        grid->Add(name, 0, wxALIGN_CENTER_VERTICAL);
        field = CreateValueField(panel, text, 100);
        grid->Add(field, 0, wxALIGN_CENTER_VERTICAL);
        unit = label(unitText);
        grid->Add(unit, 0, wxALIGN_CENTER_VERTICAL);
    };
    row(m_gainLabel, L"增益", m_gainText, wxEmptyString, m_gainUnit, L"倍");
    row(m_nearLabel, NearLabel(AmplifierCircuit::NonInverting), m_nearText, kNearOhms, m_nearUnit, L"Ω");
    m_seriesLabel = label(L"阻值系列");
    grid->Add(m_seriesLabel, 0, wxALIGN_CENTER_VERTICAL);
    m_parts = std::make_unique<PartsChoice>(panel);
    m_seriesChoice = m_parts->Choice();
    m_partsNote = m_parts->Note();
    grid->Add(m_seriesChoice, 0, wxALIGN_CENTER_VERTICAL);
    m_findButton = CreateButton(panel, wxID_ANY, L"选配", wxNullFont);
    grid->Add(m_findButton, 0, wxALIGN_CENTER_VERTICAL);
    auto* fields = new wxBoxSizer(wxVERTICAL);
    fields->Add(circuitRow, 0, wxBOTTOM, 8);
    fields->Add(grid, 0);
    const wxFont small = SongFont(10, wxFONTWEIGHT_NORMAL);
    const Look smallLabel = LabelLook(panel, small);
    m_hint = MakeStaticText(smallLabel, panel, L"增益可写作4.7或20dB；\n所选阻值在约值的一半到两倍之间");
    fields->Add(m_hint, 0, wxTOP, 8);
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(fields, 0, wxALIGN_TOP);
    body->AddStretchSpacer(1);
    m_circuit = new GainCircuit(panel);
    body->Add(m_circuit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 10);
    pageSizer->Add(body, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);

    // The parts list in use, or why it is not, beside the title.
    pageSizer->Detach(m_title);
    auto* titleRow = new wxBoxSizer(wxHORIZONTAL);
    titleRow->Add(m_title, 0, wxALIGN_CENTER_VERTICAL);
    titleRow->Add(m_partsNote, 1, wxALIGN_CENTER_VERTICAL | wxLEFT, 15);
    AddSearchProgress(panel, titleRow, m_searchBar, m_cancelButton);
    pageSizer->Prepend(titleRow, 0, wxALL | wxEXPAND, 10);

    // What the parts do on the bench, in the table's smaller font.
    auto* benchRow = new wxBoxSizer(wxHORIZONTAL);
    const auto addLabel = [&](wxStaticText*& text, const wxString& labelText, int gap) {
        text = MakeStaticText(smallLabel, panel, labelText);
        benchRow->Add(text, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    };
    addLabel(m_toleranceLabel, L"元件精度", 5);
    m_toleranceChoice = MakeToleranceChoice(panel, small);
    benchRow->Add(m_toleranceChoice, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    m_worstCaseCheck = MakeControl<wxCheckBox>(Look{small, {}, {}}, panel, wxID_ANY, L"按保证精度排序",
                                               wxDefaultPosition, SizeLater(), 0);
    m_worstCaseCheck->SetMinSize(wxDefaultSize);
    benchRow->Add(m_worstCaseCheck, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    addLabel(m_requiredLabel, L"要求精度 ±", 5);
    m_requiredText = CreateValueField(panel, wxEmptyString, 45, small);
    benchRow->Add(m_requiredText, 0, wxALIGN_CENTER_VERTICAL);
    m_requiredUnit = MakeStaticText(smallLabel, panel, L"%");
    benchRow->Add(m_requiredUnit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    pageSizer->AddSpacer(8);
    pageSizer->Add(benchRow, 0, wxLEFT | wxRIGHT, 10);
    pageSizer->AddSpacer(6);

    // The answer to «要求精度», or the follower's word, above the table:
    // two lines at most, wrapped to the page.
    m_noteText = MakeStaticText(smallLabel, panel, wxEmptyString);
    m_noteText->Hide();
    auto* noteBox = new wxBoxSizer(wxVERTICAL);
    noteBox->Add(m_noteText, 0, wxEXPAND | wxBOTTOM, 4);
    pageSizer->Add(noteBox, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);

    m_resultTable = new ResultsTable(panel, Look{small, {}, {}}, {kGainColumns.begin(), kGainColumns.end()});
    m_resultTable->KeepRowsVisible(2);
    pageSizer->Add(m_resultTable, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
    // The chosen row's parts, three at most, and beside them its input
    // impedance and worst case.
    auto* detailsRow = new wxBoxSizer(wxHORIZONTAL);
    m_partTable = new ResultsTable(panel, Look{small, {}, {}}, {kGainPartColumns.begin(), kGainPartColumns.end()});
    m_partTable->ChoosesFirstRow(false);
    m_partTable->ShowEveryRow(3);
    detailsRow->Add(m_partTable, 3, wxEXPAND);
    m_detailsText = MakeStaticText(smallLabel, panel, wxEmptyString, wxSize(140, -1), wxST_NO_AUTORESIZE);
    detailsRow->Add(m_detailsText, 2, wxEXPAND | wxLEFT, 8);
    pageSizer->AddSpacer(2);
    pageSizer->Add(detailsRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    pageSizer->AddSpacer(3);

    FinishLayout(pageSizer);

    for (wxRadioButton* button : {m_nonInvertingRadio, m_invertingRadio})
        Connect(button, wxEVT_RADIOBUTTON, &AmplifierGainPage::OnCircuit);
    for (wxTextCtrl* field : {m_gainText, m_nearText, m_requiredText})
        Connect(field, wxEVT_TEXT_ENTER, &AmplifierGainPage::OnFind);
    Connect(m_findButton, wxEVT_BUTTON, &AmplifierGainPage::OnFind);
    Connect(m_seriesChoice, wxEVT_CHOICE, &AmplifierGainPage::OnSeries);
    Connect(m_toleranceChoice, wxEVT_CHOICE, &AmplifierGainPage::OnOptions);
    Connect(m_worstCaseCheck, wxEVT_CHECKBOX, &AmplifierGainPage::OnOptions);
    m_beside = std::make_unique<BesideSearch>(this, m_searchBar, m_cancelButton);
    m_resultTable->OnChosen([this] { ShowChosenDetails(m_resultTable, m_details, m_partTable, m_detailsText); });
    // A row's Rf, a part or two, as the standard value page's target.
    m_resultTable->OfferHandOver([this](std::size_t row) {
        if (row >= m_rfOhms.size())
            return;
        HandOver handOver;
        handOver.target = m_rfOhms[row];
        Host().HandOverToStandardPage(handOver);
    });
    m_parts->OnReplaced([this] {
        if (HasAnswer())
            FindResistors();
    });
}

std::vector<AccessibleControl> AmplifierGainPage::AccessibleControls() const
{
    return {
        {m_nonInvertingRadio, L"同相放大", L"增益G = 1 + Rf/Rg，输入接运放同相输入端"},
        {m_invertingRadio, L"反相放大", L"增益|G| = Rf/Rin，输入经Rin接运放反相输入端"},
        {m_gainText, L"增益，倍", L"可写作10、4.7或20dB；反相放大填增益的绝对值"},
        {m_nearText, m_nearLabel->GetLabel() + L"，欧姆",
         ChosenCircuit() == AmplifierCircuit::NonInverting ? L"Rg为反相输入端的接地电阻，选配结果保持在此值的一半到两倍之间"
                                                           : L"Rin为输入电阻，即输入阻抗，选配结果保持在此值的一半到两倍之间"},
        {m_seriesChoice, L"阻值系列", L"标准阻值系列，E24为5%误差的常用系列；我的元件…读入自己的元件清单"},
        {m_partsNote, L"", L"所用的元件清单"},
        {m_searchBar, L"正在查找", L"在大量元件中查找需要一点时间，可按Esc取消"},
        {m_cancelButton, L"取消", L"放弃这次查找，保留原来的结果"},
        {m_findButton, L"选配", L"选配Rf和接地电阻或输入电阻"},
        {m_circuit, m_circuit->Name(), m_circuit->Description()},
        {m_toleranceChoice, L"元件精度", L"计算增益范围所用的元件误差；默认为系列的精度（E24为5%等），元件清单则取其中最宽的"},
        {m_worstCaseCheck, L"按保证精度排序", L"按元件误差下的最坏增益排序，而不是按标称增益"},
        {m_requiredText, L"要求精度，正负百分之", L"填写后给出能保证此精度的最粗系列及其组合，可不填"},
        {m_noteText, L"", L"能保证所要求精度的最粗系列及其组合"},
        {m_resultTable, L"运放电阻选配结果",
         L"每行为Rf、接地电阻或输入电阻、增益、误差和范围；点击误差或范围的表头排序，Ctrl+C复制所选一行，菜单中可按标准阻值选配Rf"},
        {m_partTable, L"所选组合的元件", L"所选一行每只电阻的阻值、色环和贴片代码"},
        {m_detailsText, L"", L"所选组合的输入阻抗和最坏偏差"},
    };
}

AmplifierCircuit AmplifierGainPage::ChosenCircuit() const
{
    return m_invertingRadio->GetValue() ? AmplifierCircuit::Inverting : AmplifierCircuit::NonInverting;
}

GainOptions AmplifierGainPage::ChosenOptions() const
{
    GainOptions options;
    options.tolerancePercent = ChosenTolerance(m_toleranceChoice);
    options.byWorstCase = m_worstCaseCheck->GetValue();
    options.requiredText = m_requiredText->GetValue();
    return options;
}

bool AmplifierGainPage::HasAnswer() const
{
    return m_resultTable->RowCount() > 0 || m_noteText->IsShown();
}

void AmplifierGainPage::OnFind(wxCommandEvent&)
{
    FindResistors();
}

void AmplifierGainPage::OnCircuit(wxCommandEvent&)
{
    ShowCircuit();
}

void AmplifierGainPage::OnSeries(wxCommandEvent&)
{
    // What is listed was found among the parts before: find it again.
    if (m_parts->TakeChoice() && HasAnswer())
        FindResistors();
    Layout();
}

void AmplifierGainPage::OnOptions(wxCommandEvent&)
{
    // What is listed was found under the options before: find it again.
    if (HasAnswer())
        FindResistors();
}

void AmplifierGainPage::ShowCircuit()
{
    const AmplifierCircuit circuit = ChosenCircuit();
    m_nearLabel->SetLabel(NearLabel(circuit));
    m_resultTable->RenameColumn(1, GroundLegName(circuit));
    m_circuit->SetCircuit(circuit);
    // The rows, and an answer still coming, are the other circuit's.
    m_beside->Cancel();
    m_details.clear();
    m_rfOhms.clear();
    m_resultTable->ClearRows();
    ShowNote(wxEmptyString);
    DescribeAgain({m_nearText, m_circuit});
    Layout();
}

void AmplifierGainPage::FindResistors()
{
    const AmplifierCircuit circuit = ChosenCircuit();
    const wxString gain = m_gainText->GetValue(), nearOhms = m_nearText->GetValue();
    const PartSource parts = m_parts->InForce();
    const GainOptions options = ChosenOptions();
    const auto answer = [=] { return AnswerGain(circuit, gain, nearOhms, parts, options); };
    if (parts.Values().size() > kSearchBesideAbove) {
        m_beside->Run<GainAnswer>(0, answer, [this](const GainAnswer& found) { ShowAnswer(found); });
        return;
    }
    ShowAnswer(answer());
}

void AmplifierGainPage::ShowAnswer(const GainAnswer& answer)
{
    if (!answer.message.empty()) {
        // Nothing changes.
        ShowMessage(answer.message);
        return;
    }
    m_details = answer.details;
    m_rfOhms = answer.rfOhms;
    ShowNote(answer.note);
    m_resultTable->SetRows(answer.rows);
    Layout();
}

void AmplifierGainPage::ShowNote(const wxString& note)
{
    if (note.empty()) {
        if (m_noteText->IsShown()) {
            m_noteText->SetLabel(wxEmptyString);
            m_noteText->Hide();
            Layout();
        }
        return;
    }
    m_noteText->SetLabel(WrappedToWidth(m_noteText, note, m_resultTable->GetSize().GetWidth()));
    m_noteText->Show();
    Layout();
}

