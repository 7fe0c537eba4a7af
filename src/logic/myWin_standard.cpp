// Standard value page, and what it takes over from a calculator field.
#include "myWin.h"

#include "band_look.h"
#include "band_strip.h"
#include "hand_over.h"
#include "parts_file.h"
#include "parts_memory.h"
#include "series_choice.h"
#include "standard_page.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/simplebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace {

std::vector<wxColour> BandColours(const std::vector<wxString>& names)
{
    std::vector<wxColour> colours;
    for (const wxString& name : names)
        colours.push_back(BandLookOf(name).background);
    return colours;
}

} // namespace

DividerKind myWin::StandardDividerKind() const
{
    return m_standardRegulatorRadio->GetValue() ? DividerKind::Regulator : DividerKind::Divider;
}

BenchOptions myWin::StandardBenchOptions() const
{
    BenchOptions bench;
    const int tolerance = m_standardToleranceChoice->GetSelection();
    bench.tolerancePercent = tolerance > 0 ? kPartTolerances[std::size_t(tolerance - 1)] : 0;
    bench.adjustText = m_standardAdjustText->GetValue();
    bench.byWorstCase = m_standardWorstCaseCheck->GetValue();
    bench.requiredText = m_standardRequiredText->GetValue();
    return bench;
}

void myWin::OnStandardFind(wxCommandEvent&) { FindStandardValues(); }

void myWin::OnStandardBench(wxCommandEvent&)
{
    // What is listed was found under the options before: find it again.
    if (m_standardPairList->GetCount() > 0)
        FindDividerParts();
}

void myWin::OnStandardRow(wxCommandEvent&) { ShowDividerDetails(); }

void myWin::OnStandardPairs(wxCommandEvent&) { FindDividerParts(); }

void myWin::OnStandardMode(wxCommandEvent&)
{
    ShowStandardMode(StandardDividerKind(), true);
}

void myWin::OnStandardSeries(wxCommandEvent&)
{
    switch (ChosenItemKind(m_standardSeriesChoice)) {
    case SeriesItemKind::Series:
        m_partsInForce = PartSource(ChosenSeries(m_standardSeriesChoice));
        m_standardPartsNote->SetLabel(wxEmptyString);
        m_standardPartsNote->UnsetToolTip();
        break;
    case SeriesItemKind::PartsList:
        ReadPartsAgain();
        break;
    case SeriesItemKind::ChooseFile:
        if (!ChoosePartsFile()) {
            // Cancelled or refused: what was in force stays.
            ShowPartsInForce();
            return;
        }
        break;
    }
    // What is shown was found in the series chosen before: find it again.
    if (!m_standardRows[1].value->GetLabel().empty())
        FindStandardValues();
    else
        ClearStandardValues();
    if (m_standardPairList->GetCount() > 0)
        FindDividerParts();
}

void myWin::ShowPartsInForce()
{
    if (!m_partsInForce.IsOwned() || !SelectPartsListItem(m_standardSeriesChoice))
        SelectSeries(m_standardSeriesChoice, m_partsInForce.Series());
}

bool myWin::ChoosePartsFile()
{
    wxFileDialog dialog(this, L"选择元件清单", m_partsPath.empty() ? wxString() : wxFileName(m_partsPath).GetPath(),
                        wxEmptyString, L"元件清单 (*.txt;*.csv;*.tsv)|*.txt;*.csv;*.tsv|所有文件 (*.*)|*.*",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // GTK's chooser knows a path only once it has been shown; a dialog
    // answered without showing (wxTEST_DIALOG) keeps the one set on it.
    wxString path = dialog.GetPath();
    if (path.empty())
        path = dialog.wxFileDialogBase::GetPath();
    const PartsListReading reading = ReadPartsFile(path);
    if (!reading.list) {
        ShowMessage(reading.message);
        return false;
    }
    UsePartsList(path, *reading.list);
    return true;
}

void myWin::ReadPartsAgain()
{
    const PartsListReading reading = ReadPartsFile(m_partsPath);
    if (!reading.list) {
        // No message box: the page says why, and E24 stands in.
        m_partsInForce = PartSource(ESeries::E24);
        ShowPartsInForce();
        m_standardPartsNote->SetLabel(reading.message + L"，改用E24");
        m_standardPartsNote->SetToolTip(m_partsPath);
        return;
    }
    const std::vector<double> before = m_partsInForce.IsOwned() ? m_partsInForce.Values() : std::vector<double>();
    UsePartsList(m_partsPath, *reading.list);
    if (!before.empty() && before != m_partsInForce.Values())
        m_standardPartsNote->SetLabel(L"清单已更改，重新读入：" + m_standardPartsNote->GetLabel());
}

void myWin::UsePartsList(const wxString& path, const PartsList& list)
{
    EnsurePageBuilt(PAGE_STANDARD);
    m_partsInForce = PartSource(list.parts);
    m_partsPath = path;
    RememberPartsFile(path);
    SetPartsListItem(m_standardSeriesChoice, PartsItemLabel(&list));
    SelectPartsListItem(m_standardSeriesChoice);
    m_standardPartsNote->SetLabel(PartsSummary(path, list));
    m_standardPartsNote->SetToolTip(path);
    m_standardPanel->Layout();
}

void myWin::StartWithPartsList(const wxString& path, const PartsList& list)
{
    UsePartsList(path, list);
    SelectPage(PAGE_STANDARD);
}

void myWin::ClearStandardValues()
{
    for (StandardRow& row : m_standardRows) {
        for (wxStaticText* text : {row.value, row.deviation, row.colours, row.code})
            text->SetLabel(wxEmptyString);
        row.bands->SetBands({});
    }
    for (wxStaticText* text : m_standardNetworks)
        text->SetLabel(wxEmptyString);
}

void myWin::FindStandardValues()
{
    const TargetAnswer answer = AnswerTarget(m_standardTargetText->GetValue(), m_partsInForce);
    if (!answer.message.empty()) {
        // Results of an earlier target would pass for this one's.
        ClearStandardValues();
        ShowMessage(answer.message);
        return;
    }
    for (size_t i = 0; i < m_standardRows.size(); ++i) {
        const MemberAnswer& member = answer.members[i];
        StandardRow& row = m_standardRows[i];
        row.value->SetLabel(member.value);
        row.deviation->SetLabel(member.deviation);
        row.bands->SetBands(BandColours(member.bands));
        row.bands->SetToolTip(member.colours);
        row.colours->SetLabel(member.colours);
        row.code->SetLabel(member.code);
    }
    for (size_t i = 0; i < m_standardNetworks.size(); ++i)
        m_standardNetworks[i]->SetLabel(answer.networks[i]);
    m_standardPanel->Layout();
}

void myWin::FindDividerParts()
{
    DividerAnswer answer;
    {
        // The fine series' worst cases may take a moment.
        wxBusyCursor busy;
        answer = AnswerDivider(StandardDividerKind(), m_standardInputText->GetValue(), m_standardOutputText->GetValue(),
                               m_standardNearText->GetValue(), m_partsInForce, StandardBenchOptions());
    }
    ClearDividerList();
    if (!answer.message.empty()) {
        ShowMessage(answer.message);
        return;
    }
    wxArrayString rows;
    for (const wxString& row : answer.rows)
        rows.Add(row);
    m_standardPairList->Append(rows);
    m_dividerDetails = answer.details;
    m_standardPairList->SetSelection(0);
    ShowDividerDetails();
}

void myWin::ClearDividerList()
{
    m_standardPairList->Clear();
    m_dividerDetails.clear();
    ShowDividerDetails();
}

void myWin::ShowDividerDetails()
{
    const int row = m_standardPairList->GetSelection();
    const wxString details = row >= 0 && std::size_t(row) < m_dividerDetails.size() ? m_dividerDetails[std::size_t(row)]
                                                                                   : wxString();
    m_standardDetailsText->SetLabel(details);
    m_standardDetailsText->Wrap(m_standardDetailsText->GetSize().GetWidth());
}

void myWin::ShowStandardMode(DividerKind kind, bool resetFields)
{
    const bool regulator = kind == DividerKind::Regulator;
    m_standardRegulatorRadio->SetValue(regulator);
    m_standardDividerRadio->SetValue(!regulator);
    m_standardInputLabel->SetLabel(regulator ? L"Ref" : L"U总");
    m_standardOutputLabel->SetLabel(regulator ? L"Vout" : L"Ua");
    m_standardNearLabel->SetLabel(regulator ? L"R1约" : L"总阻值约");
    if (resetFields) {
        // A regulator's R1 of 240 Ω draws the 5 mA the common adjustable
        // regulators need at 1.25 V; 10 kΩ keeps a divider's current small
        // and its output stiff enough for an input pin.
        m_standardInputText->SetValue(regulator ? L"1.25" : wxString());
        m_standardOutputText->Clear();
        m_standardNearText->SetValue(regulator ? L"240" : L"10k");
        ClearDividerList();
    }
    EnableAdjustCurrent(regulator);
    DescribeStandardFields();
    m_standardPanel->Layout();
}

void myWin::HandOverToStandardPage(const HandOver& handOver)
{
    SelectPage(PAGE_STANDARD);
    if (handOver.target)
        m_standardTargetText->SetValue(HandOverText(*handOver.target));
    if (handOver.divider) {
        // A field handed over empty leaves the page's own value (after a
        // change of mode, the mode's first values); the wanted output and
        // the list are the calculator page's or none.
        ShowStandardMode(handOver.kind, StandardDividerKind() != handOver.kind);
        if (handOver.input)
            m_standardInputText->SetValue(HandOverText(*handOver.input));
        m_standardOutputText->SetValue(handOver.output ? HandOverText(*handOver.output) : wxString());
        if (handOver.nearOhms)
            m_standardNearText->SetValue(HandOverText(*handOver.nearOhms));
        ClearDividerList();
    }
    // Each part searches at once when it has all it needs.
    if (handOver.target)
        FindStandardValues();
    if (handOver.divider && !m_standardInputText->IsEmpty() && !m_standardOutputText->IsEmpty())
        FindDividerParts();
    if (!handOver.target)
        m_standardInputText->SetFocus();
}
