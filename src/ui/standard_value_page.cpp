#include "standard_value_page.h"

#include "band_look.h"
#include "band_strip.h"
#include "beside_search.h"
#include "controls.h"
#include "first_show.h"
#include "hand_over.h"
#include "message_box.h"
#include "parts_choice.h"
#include "parts_memory.h"
#include "regulator.h"
#include "results_table.h"
#include "scale.h"
#include "standard_words.h"
#include "value_text.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/gauge.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <iterator>

namespace {

// A divider's total of 10 kΩ keeps its current small and its output stiff
// enough for an input pin; a regulator's R1 of 240 Ω draws the 5 mA the
// common adjustable regulators need at 1.25 V.
constexpr wchar_t kDividerNearOhms[] = L"10k";
constexpr wchar_t kRegulatorNearOhms[] = L"240";

} // namespace

StandardValuePage::StandardValuePage(wxWindow* book, PageHost& host) : OwnPage(book, host) {}

StandardValuePage::~StandardValuePage() = default;

bool StandardValuePage::Searching() const
{
    return m_beside && m_beside->Running();
}

wxWindow* StandardValuePage::FirstControl() const
{
    return m_targetText;
}

void StandardValuePage::BuildControls()
{
    wxBoxSizer* pageSizer = StartLayout(m_title, L"标准阻值选配");
    wxPanel* panel = this;
    const auto label = [panel](const wxString& text) { return CreateLabel(panel, text); };
    const auto button = [panel](const wxString& text) { return CreateButton(panel, wxID_ANY, text, wxNullFont); };

    // Series and target
    auto* targetRow = new wxBoxSizer(wxHORIZONTAL);
    m_seriesLabel = label(L"阻值系列");
    targetRow->Add(m_seriesLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    m_parts = std::make_unique<PartsChoice>(panel);
    m_seriesChoice = m_parts->Choice();
    m_partsNote = m_parts->Note();
    targetRow->Add(m_seriesChoice, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 15);
    m_targetLabel = label(L"目标阻值");
    targetRow->Add(m_targetLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    m_targetText = CreateValueField(panel, wxEmptyString, 110);
    targetRow->Add(m_targetText, 0, wxALIGN_CENTER_VERTICAL);
    m_targetUnit = label(L"Ω");
    targetRow->Add(m_targetUnit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    m_findButton = button(L"查找");
    targetRow->Add(m_findButton, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
    pageSizer->Add(targetRow, 0, wxLEFT | wxRIGHT | wxBOTTOM, 6);
    // The parts list in use, or why it is not, beside the title.
    pageSizer->Detach(m_title);
    auto* titleRow = new wxBoxSizer(wxHORIZONTAL);
    titleRow->Add(m_title, 0, wxALIGN_CENTER_VERTICAL);
    titleRow->Add(m_partsNote, 1, wxALIGN_CENTER_VERTICAL | wxLEFT, 15);
    AddSearchProgress(panel, titleRow, m_searchBar, m_cancelButton);
    // Closer under the title than the other pages: this one needs the room
    // for its tables.
    pageSizer->Prepend(titleRow, 0, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, 10);
    pageSizer->Insert(1, 0, 4);

    // The members below, nearest and above
    auto* rows = new wxFlexGridSizer(3, 6, 0, 10);
    const wchar_t* const captions[] = {L"偏小", L"最接近", L"偏大"};
    const Look reading = LabelLook(panel);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        StandardRow& row = m_rows[i];
        row.caption = label(captions[i]);
        row.value = MakeReadingText(reading, panel, wxSize(80, -1));
        row.deviation = MakeReadingText(reading, panel, wxSize(64, -1));
        row.bands = new BandStrip(panel, wxSize(72, 20));
        row.colours = MakeReadingText(reading, panel, wxSize(80, -1));
        row.code = MakeReadingText(reading, panel, wxSize(44, -1));
        for (wxWindow* w : {static_cast<wxWindow*>(row.caption), static_cast<wxWindow*>(row.value),
                            static_cast<wxWindow*>(row.deviation), static_cast<wxWindow*>(row.bands),
                            static_cast<wxWindow*>(row.colours), static_cast<wxWindow*>(row.code)})
            rows->Add(w, 0, wxALIGN_CENTER_VERTICAL);
    }
    pageSizer->Add(rows, 0, wxLEFT | wxRIGHT, 15);

    // The target made of two or three parts. A smaller font keeps a line of
    // three parts of 1000.00MΩ and more within the page.
    auto* networks = new wxFlexGridSizer(3, 2, 0, 10);
    const wchar_t* const networkCaptions[] = {L"两只串联", L"两只并联", L"三只组合"};
    const Look networkLine = LabelLook(panel, SongFont(10, wxFONTWEIGHT_NORMAL));
    for (size_t i = 0; i < m_networks.size(); ++i) {
        networks->Add(label(networkCaptions[i]), 0, wxALIGN_CENTER_VERTICAL);
        m_networks[i] = MakeReadingText(networkLine, panel, wxSize(300, -1));
        networks->Add(m_networks[i], 0, wxALIGN_CENTER_VERTICAL);
    }
    pageSizer->AddSpacer(4);
    pageSizer->Add(networks, 0, wxLEFT | wxRIGHT, 15);
    pageSizer->AddSpacer(4);

    // Divider resistors
    auto* modeRow = new wxBoxSizer(wxHORIZONTAL);
    m_dividerRadio = MakeControl<wxRadioButton>(Look{}, panel, wxID_ANY, L"分压电路", wxDefaultPosition, SizeLater(),
                                                wxRB_GROUP);
    m_dividerRadio->SetMinSize(wxDefaultSize);
    modeRow->Add(m_dividerRadio, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    m_regulatorRadio = MakeControl<wxRadioButton>(Look{}, panel, wxID_ANY, L"三端稳压", wxDefaultPosition,
                                                  SizeLater(), 0);
    m_regulatorRadio->SetMinSize(wxDefaultSize);
    modeRow->Add(m_regulatorRadio, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 20);
    m_nearLabel = label(L"总阻值约");
    modeRow->Add(m_nearLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    m_nearText = CreateValueField(panel, kDividerNearOhms, 90);
    modeRow->Add(m_nearText, 0, wxALIGN_CENTER_VERTICAL);
    m_nearUnit = label(L"Ω");
    modeRow->Add(m_nearUnit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
    pageSizer->Add(modeRow, 0, wxLEFT | wxRIGHT, 10);

    auto* voltageRow = new wxBoxSizer(wxHORIZONTAL);
    const auto addVoltage = [&](wxStaticText*& name, const wxString& nameText, wxTextCtrl*& field,
                                wxStaticText*& unit) {
        name = label(nameText);
        voltageRow->Add(name, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
        field = CreateValueField(panel, wxEmptyString, 80);
        voltageRow->Add(field, 0, wxALIGN_CENTER_VERTICAL);
        unit = label("V");
        voltageRow->Add(unit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
        voltageRow->AddSpacer(10);
    };
    addVoltage(m_inputLabel, L"U总", m_inputText, m_inputUnit);
    addVoltage(m_outputLabel, L"Ua", m_outputText, m_outputUnit);
    m_pairsButton = button(L"选配");
    voltageRow->Add(m_pairsButton, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 15);
    m_worstCaseCheck = MakeControl<wxCheckBox>(Look{}, panel, wxID_ANY, L"按保证精度排序", wxDefaultPosition,
                                               SizeLater(), 0);
    m_worstCaseCheck->SetMinSize(wxDefaultSize);
    voltageRow->Add(m_worstCaseCheck, 0, wxALIGN_CENTER_VERTICAL);
    pageSizer->AddSpacer(4);
    pageSizer->Add(voltageRow, 0, wxLEFT | wxRIGHT, 10);
    pageSizer->AddSpacer(4);

    // What the parts do on the bench, in the list's smaller font.
    const wxFont small = SongFont(10, wxFONTWEIGHT_NORMAL);
    const Look smallLabel = LabelLook(panel, small);
    auto* benchRow = new wxBoxSizer(wxHORIZONTAL);
    const auto addLabel = [&](wxStaticText*& text, const wxString& labelText, int gap) {
        text = MakeStaticText(smallLabel, panel, labelText);
        benchRow->Add(text, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    };
    addLabel(m_toleranceLabel, L"元件精度", 5);
    m_toleranceChoice = MakeToleranceChoice(panel, small);
    benchRow->Add(m_toleranceChoice, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    addLabel(m_adjustLabel, L"调整端电流", 5);
    m_adjustText = CreateValueField(panel, kDefaultAdjustMicroamps, 50, small);
    benchRow->Add(m_adjustText, 0, wxALIGN_CENTER_VERTICAL);
    m_adjustUnit = MakeStaticText(smallLabel, panel, L"μA");
    benchRow->Add(m_adjustUnit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
    benchRow->AddSpacer(8);
    addLabel(m_requiredLabel, L"要求精度 ±", 5);
    m_requiredText = CreateValueField(panel, wxEmptyString, 45, small);
    benchRow->Add(m_requiredText, 0, wxALIGN_CENTER_VERTICAL);
    m_requiredUnit = MakeStaticText(smallLabel, panel, L"%");
    benchRow->Add(m_requiredUnit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    pageSizer->Add(benchRow, 0, wxLEFT | wxRIGHT | wxBOTTOM, 4);
    // The page starts as a divider.
    EnableAdjustCurrent(false);

    // The answer to «要求精度», above the table, when asked: two lines at
    // most, wrapped to the page.
    m_warningText = MakeStaticText(smallLabel, panel, wxEmptyString);
    m_warningText->Hide();
    pageSizer->Add(m_warningText, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 4);
    m_guaranteeText = MakeStaticText(smallLabel, panel, wxEmptyString);
    m_guaranteeText->Hide();
    pageSizer->Add(m_guaranteeText, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 4);

    m_pairTable = new ResultsTable(panel, Look{small, {}, {}}, {kDividerColumns.begin(), kDividerColumns.end()});
    m_pairTable->KeepRowsVisible(2);
    pageSizer->Add(m_pairTable, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
    // The chosen row's parts, three rows at most, and beside them its worst
    // case.
    auto* detailsRow = new wxBoxSizer(wxHORIZONTAL);
    m_partTable = new ResultsTable(panel, Look{small, {}, {}},
                                   {kDividerPartColumns.begin(), kDividerPartColumns.end()});
    m_partTable->ChoosesFirstRow(false);
    m_partTable->ShowEveryRow(3);
    detailsRow->Add(m_partTable, 1, wxEXPAND);
    // As wide as its longest line, and high enough for its four; the parts
    // take the rest of the width.
    m_detailsText = MakeStaticText(smallLabel, panel, wxEmptyString, wxSize(100, -1), wxST_NO_AUTORESIZE);
    int widest = 0;
    for (const wchar_t* line : kWidestDetailsLines)
        widest = std::max(widest, m_detailsText->GetTextExtent(line).x);
    const int lines = int(std::size(kWidestDetailsLines)) + 1;
    m_detailsText->SetMinSize(wxSize(widest + Scaled(panel, 4), lines * m_detailsText->GetCharHeight()));
    detailsRow->Add(m_detailsText, 0, wxEXPAND | wxLEFT, 8);
    pageSizer->AddSpacer(2);
    pageSizer->Add(detailsRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    pageSizer->AddSpacer(3);

    FinishLayout(pageSizer);

    Connect(m_findButton, wxEVT_BUTTON, &StandardValuePage::OnFind);
    Connect(m_targetText, wxEVT_TEXT_ENTER, &StandardValuePage::OnFind);
    Connect(m_seriesChoice, wxEVT_CHOICE, &StandardValuePage::OnSeries);
    Connect(m_dividerRadio, wxEVT_RADIOBUTTON, &StandardValuePage::OnMode);
    Connect(m_regulatorRadio, wxEVT_RADIOBUTTON, &StandardValuePage::OnMode);
    Connect(m_pairsButton, wxEVT_BUTTON, &StandardValuePage::OnPairs);
    for (wxWindow* field : {m_nearText, m_inputText, m_outputText, m_adjustText, m_requiredText})
        Connect(field, wxEVT_TEXT_ENTER, &StandardValuePage::OnPairs);
    Connect(m_toleranceChoice, wxEVT_CHOICE, &StandardValuePage::OnBench);
    Connect(m_worstCaseCheck, wxEVT_CHECKBOX, &StandardValuePage::OnBench);
    m_pairTable->OnChosen([this] { ShowChosenDetails(m_pairTable, m_dividerDetails, m_partTable, m_detailsText); });
    m_beside = std::make_unique<BesideSearch>(this, m_searchBar, m_cancelButton);
    m_parts->OnReplaced([this] { SearchAgain(); });
}

std::vector<AccessibleControl> StandardValuePage::AccessibleControls() const
{
    // The divider fields are named by the quantity their label shows in
    // the current mode.
    std::vector<AccessibleControl> table = {
        {m_seriesChoice, L"阻值系列", L"标准阻值系列，E24为5%误差的常用系列；我的元件…读入自己的元件清单"},
        {m_partsNote, L"", L"所用的元件清单"},
        {m_targetText, L"目标阻值，欧姆", L"可写作4700、4.7k、4k7或R47"},
        {m_findButton, L"查找", L"查找与目标阻值最接近的标准阻值"},
        {m_dividerRadio, L"分压电路", L"为分压电路选配R1和R2"},
        {m_regulatorRadio, L"三端稳压", L"为三端稳压电路选配R1和R2"},
        {m_nearText, m_nearLabel->GetLabel() + L"，欧姆", L"选配结果的阻值保持在其一半到两倍之间"},
        {m_inputText, m_inputLabel->GetLabel() + L"，伏", L""},
        {m_outputText, m_outputLabel->GetLabel() + L"，伏", L""},
        {m_pairsButton, L"选配", L"选配分压电阻"},
        {m_worstCaseCheck, L"按保证精度排序", L"按元件误差下的最坏输出排序，而不是按标称输出"},
        {m_toleranceChoice, L"元件精度", L"计算输出范围所用的元件误差；默认为系列的精度（E24为5%等），元件清单则取其中最宽的"},
        {m_adjustText, L"调整端电流，微安", L"稳压器调整端流出的电流，典型值50微安，填0则不计"},
        {m_requiredText, L"要求精度，正负百分之", L"填写后给出能保证此精度的最粗系列及其组合，可不填"},
        {m_searchBar, L"正在查找", L"在大量元件中查找需要一点时间，可按Esc取消"},
        {m_cancelButton, L"取消", L"放弃这次查找，保留原来的结果"},
        {m_warningText, L"", L"调整端电流相对R1电流过大时的提示"},
        {m_guaranteeText, L"", L"能保证所要求精度的最粗系列及其组合"},
        {m_pairTable, L"分压电阻选配结果", L"每行为R1、R2、输出、误差、范围和电流；点击误差、范围或电流的表头排序，Ctrl+C复制所选一行"},
        {m_partTable, L"所选组合的元件", L"所选一行每只电阻的阻值、最高电压、功率和可用封装"},
        {m_detailsText, L"", L"所选组合的最坏偏差，稳压电路R1电流过小时的提示"},
    };
    // The result rows are read as the texts they show.
    const wchar_t* const rowNames[] = {L"偏小", L"最接近", L"偏大"};
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const wxString row = rowNames[i];
        const StandardRow& r = m_rows[i];
        table.push_back({r.value, L"", row + L"的标准阻值"});
        table.push_back({r.deviation, L"", row + L"的标准阻值与目标的偏差"});
        table.push_back({r.bands, row + L"的色环图", L"色环的颜色也以文字写在右侧"});
        table.push_back({r.colours, L"", row + L"的色环颜色"});
        table.push_back({r.code, L"", row + L"的贴片代码"});
    }
    const wchar_t* const networkNames[] = {L"两只串联", L"两只并联", L"三只组合"};
    for (size_t i = 0; i < m_networks.size(); ++i)
        table.push_back({m_networks[i], L"", wxString(networkNames[i]) + L"最接近目标阻值的组合"});
    return table;
}

void StandardValuePage::EnableAdjustCurrent(bool enable)
{
    m_adjustLabel->Enable(enable);
    m_adjustText->Enable(enable);
    m_adjustUnit->Enable(enable);
}

DividerKind StandardValuePage::ChosenKind() const
{
    return m_regulatorRadio->GetValue() ? DividerKind::Regulator : DividerKind::Divider;
}

BenchOptions StandardValuePage::ChosenBench() const
{
    BenchOptions bench;
    bench.tolerancePercent = ChosenTolerance(m_toleranceChoice);
    bench.adjustText = m_adjustText->GetValue();
    bench.byWorstCase = m_worstCaseCheck->GetValue();
    bench.requiredText = m_requiredText->GetValue();
    return bench;
}

void StandardValuePage::OnFind(wxCommandEvent&) { FindStandardValues(); }

void StandardValuePage::OnBench(wxCommandEvent&)
{
    // What is listed was found under the options before: find it again.
    if (m_pairTable->RowCount() > 0)
        FindDividerParts();
}

void StandardValuePage::OnPairs(wxCommandEvent&) { FindDividerParts(); }

void StandardValuePage::OnMode(wxCommandEvent&) { ShowMode(ChosenKind(), true); }

void StandardValuePage::OnSeries(wxCommandEvent&)
{
    if (m_parts->TakeChoice())
        SearchAgain();
}

void StandardValuePage::SearchAgain()
{
    // What is shown was found among the parts before: find it again.
    if (!m_rows[1].value->GetLabel().empty())
        FindStandardValues();
    else
        ClearStandardValues();
    if (m_pairTable->RowCount() > 0)
        FindDividerParts();
    Layout();
}

wxString StandardValuePage::PartsListPath() const
{
    return m_parts ? m_parts->Path() : RememberedPartsFile();
}

void StandardValuePage::UsePartsList(const wxString& path, const PartsList& list)
{
    Build();
    m_parts->Use(path, list);
    Layout();
}

void StandardValuePage::ClearStandardValues()
{
    for (StandardRow& row : m_rows) {
        for (wxStaticText* text : {row.value, row.deviation, row.colours, row.code})
            text->SetLabel(wxEmptyString);
        row.bands->SetBands({});
    }
    for (wxStaticText* text : m_networks)
        text->SetLabel(wxEmptyString);
}

namespace {

// The kinds of search that run beside the window, each overtaking its own.
enum SearchKind { kTargetSearch, kDividerSearch };

} // namespace

void StandardValuePage::FindStandardValues()
{
    const wxString target = m_targetText->GetValue();
    const PartSource parts = m_parts->InForce();
    if (parts.Values().size() > kSearchBesideAbove) {
        m_beside->Run<TargetAnswer>(
            kTargetSearch, [target, parts] { return AnswerTarget(target, parts); },
            [this](const TargetAnswer& answer) { ShowStandardValues(answer); });
        return;
    }
    ShowStandardValues(AnswerTarget(target, parts));
}

void StandardValuePage::ShowStandardValues(const TargetAnswer& answer)
{
    if (!answer.message.empty()) {
        // Results of an earlier target would pass for this one's.
        ClearStandardValues();
        ShowMessage(answer.message);
        return;
    }
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const MemberAnswer& member = answer.members[i];
        StandardRow& row = m_rows[i];
        row.value->SetLabel(member.value);
        row.deviation->SetLabel(member.deviation);
        row.bands->SetBands(BandColoursOf(member.bands));
        row.bands->SetToolTip(member.colours);
        row.colours->SetLabel(member.colours);
        row.code->SetLabel(member.code);
    }
    for (size_t i = 0; i < m_networks.size(); ++i)
        m_networks[i]->SetLabel(answer.networks[i]);
    Layout();
}

void StandardValuePage::FindDividerParts()
{
    const DividerKind kind = ChosenKind();
    const wxString input = m_inputText->GetValue(), output = m_outputText->GetValue(), nearOhms = m_nearText->GetValue();
    const PartSource parts = m_parts->InForce();
    const BenchOptions bench = ChosenBench();
    const auto answer = [=] { return AnswerDivider(kind, input, output, nearOhms, parts, bench); };
    if (parts.Values().size() > kSearchBesideAbove) {
        m_beside->Run<DividerAnswer>(kDividerSearch, answer,
                                     [this](const DividerAnswer& found) { ShowDividerParts(found); });
        return;
    }
    ShowDividerParts(answer());
}

void StandardValuePage::ShowDividerParts(const DividerAnswer& answer)
{
    ClearDividerList();
    if (!answer.message.empty()) {
        ShowMessage(answer.message);
        return;
    }
    m_warningText->Show(!answer.warning.empty());
    if (!answer.warning.empty())
        m_warningText->SetLabel(WrappedToWidth(m_warningText, answer.warning, m_pairTable->GetSize().GetWidth()));
    m_guaranteeText->Show(!answer.guarantee.empty());
    if (!answer.guarantee.empty())
        m_guaranteeText->SetLabel(WrappedToWidth(m_guaranteeText, answer.guarantee, m_pairTable->GetSize().GetWidth()));
    m_dividerDetails = answer.details;
    m_pairTable->SetRows(answer.rows);
    Layout();
}

void StandardValuePage::ClearDividerList()
{
    m_dividerDetails.clear();
    m_pairTable->ClearRows();
    if (m_guaranteeText->IsShown() || m_warningText->IsShown()) {
        m_guaranteeText->Hide();
        m_warningText->Hide();
        Layout();
    }
}

void StandardValuePage::ShowMode(DividerKind kind, bool resetFields)
{
    const bool regulator = kind == DividerKind::Regulator;
    m_regulatorRadio->SetValue(regulator);
    m_dividerRadio->SetValue(!regulator);
    m_inputLabel->SetLabel(regulator ? L"Ref" : L"U总");
    m_outputLabel->SetLabel(regulator ? L"Vout" : L"Ua");
    m_nearLabel->SetLabel(regulator ? L"R1约" : L"总阻值约");
    if (resetFields) {
        m_inputText->SetValue(regulator ? kUsualReferenceText : L"");
        m_outputText->Clear();
        m_nearText->SetValue(regulator ? kRegulatorNearOhms : kDividerNearOhms);
        // An answer still coming is for the other mode.
        m_beside->Cancel(kDividerSearch);
        ClearDividerList();
    }
    EnableAdjustCurrent(regulator);
    DescribeAgain({m_nearText, m_inputText, m_outputText});
    Layout();
}

void StandardValuePage::TakeHandOver(const HandOver& handOver)
{
    Build();
    if (handOver.target)
        m_targetText->SetValue(HandOverText(*handOver.target));
    if (handOver.divider) {
        // A field handed over empty leaves the page's own value (after a
        // change of mode, the mode's first values); the wanted output and
        // the list are the calculator page's or none.
        ShowMode(handOver.kind, ChosenKind() != handOver.kind);
        if (handOver.input)
            m_inputText->SetValue(HandOverText(*handOver.input));
        m_outputText->SetValue(handOver.output ? HandOverText(*handOver.output) : wxString());
        if (handOver.nearOhms)
            m_nearText->SetValue(HandOverText(*handOver.nearOhms));
        ClearDividerList();
    }
    // Each part searches at once when it has all it needs.
    if (handOver.target)
        FindStandardValues();
    if (handOver.divider && !m_inputText->IsEmpty() && !m_outputText->IsEmpty())
        FindDividerParts();
    if (!handOver.target)
        m_inputText->SetFocus();
}
