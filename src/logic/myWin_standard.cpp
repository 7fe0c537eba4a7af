// Standard value page, and the calculator fields' hand-over to it.
#include "myWin.h"

#include "band_look.h"
#include "band_strip.h"
#include "hand_over.h"
#include "standard_page.h"

#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/simplebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The series the choice offers, in its order.
const ESeries kOfferedSeries[] = {ESeries::E6, ESeries::E12, ESeries::E24, ESeries::E48,
                                  ESeries::E96, ESeries::E192};

std::vector<wxColour> BandColours(const std::vector<wxString>& names)
{
    std::vector<wxColour> colours;
    for (const wxString& name : names)
        colours.push_back(BandLookOf(name).background);
    return colours;
}

} // namespace

ESeries myWin::SelectedSeries() const
{
    const int i = m_standardSeriesChoice->GetSelection();
    return i >= 0 && i < int(WXSIZEOF(kOfferedSeries)) ? kOfferedSeries[i] : ESeries::E24;
}

DividerKind myWin::StandardDividerKind() const
{
    return m_standardRegulatorRadio->GetValue() ? DividerKind::Regulator : DividerKind::Divider;
}

void myWin::OnStandardFind(wxCommandEvent&) { FindStandardValues(); }

void myWin::OnStandardPairs(wxCommandEvent&) { FindDividerParts(); }

void myWin::OnStandardMode(wxCommandEvent&)
{
    ShowStandardMode(StandardDividerKind(), true);
}

void myWin::OnStandardSeries(wxCommandEvent&)
{
    // What is shown was found in the series chosen before: find it again.
    if (!m_standardRows[1].value->GetLabel().empty())
        FindStandardValues();
    else
        ClearStandardValues();
    if (m_standardPairList->GetCount() > 0)
        FindDividerParts();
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
    const TargetAnswer answer = AnswerTarget(m_standardTargetText->GetValue(), SelectedSeries());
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
    const DividerAnswer answer = AnswerDivider(StandardDividerKind(), m_standardInputText->GetValue(),
                                               m_standardOutputText->GetValue(),
                                               m_standardNearText->GetValue(), SelectedSeries());
    m_standardPairList->Clear();
    if (!answer.message.empty()) {
        ShowMessage(answer.message);
        return;
    }
    wxArrayString rows;
    for (const wxString& row : answer.rows)
        rows.Add(row);
    m_standardPairList->Append(rows);
    m_standardPairList->SetSelection(0);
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
        m_standardPairList->Clear();
    }
    DescribeStandardFields();
    m_standardPanel->Layout();
}

void myWin::SelectPage(int page)
{
    m_book->SetSelection(page);
    FirstControl(page)->SetFocus();
    SetPageTitle(page);
}

void myWin::HandOverToStandardPage(const HandOver& handOver)
{
    SelectPage(PAGE_STANDARD);
    if (!handOver.target.empty())
        m_standardTargetText->SetValue(handOver.target);
    if (handOver.divider) {
        ShowStandardMode(handOver.kind, true);
        m_standardInputText->SetValue(handOver.input);
        m_standardOutputText->SetValue(handOver.output);
        if (!handOver.nearOhms.empty())
            m_standardNearText->SetValue(handOver.nearOhms);
    }
    // Each part searches at once when it has all it needs.
    if (!handOver.target.empty())
        FindStandardValues();
    if (handOver.divider && !handOver.input.empty() && !handOver.output.empty())
        FindDividerParts();
    if (handOver.target.empty())
        m_standardInputText->SetFocus();
}

void myWin::OnFieldContextMenu(wxContextMenuEvent& event)
{
    auto* field = dynamic_cast<wxTextCtrl*>(event.GetEventObject());
    if (!field) {
        event.Skip();
        return;
    }
    const std::pair<HandOverPage, Fields> pages[] = {
        {HandOverPage::Series, SeriesFields()}, {HandOverPage::Parallel, ParallelFields()},
        {HandOverPage::Regulator, RegulatorFields()}, {HandOverPage::Node, NodeFields()},
    };
    std::optional<HandOver> handOver;
    bool found = false;
    for (const auto& [page, fields] : pages)
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (fields[i] == field) {
                handOver = HandOverFrom(page, i, ReadTexts(fields));
                found = true;
            }
    if (!found) {
        event.Skip();
        return;
    }

    // The field's own editing commands stay, under the new first item.
    wxMenu menu;
    menu.Append(ID_MENU_HAND_OVER, L"按标准阻值选配");
    menu.Enable(ID_MENU_HAND_OVER, handOver.has_value());
    menu.AppendSeparator();
    menu.Append(ID_MENU_FIELD_CUT, L"剪切(&T)");
    menu.Append(ID_MENU_FIELD_COPY, L"复制(&C)");
    menu.Append(ID_MENU_FIELD_PASTE, L"粘贴(&P)");
    menu.Append(ID_MENU_FIELD_DELETE, L"删除(&D)");
    menu.AppendSeparator();
    menu.Append(ID_MENU_FIELD_SELECT_ALL, L"全选(&A)");
    menu.Enable(ID_MENU_FIELD_CUT, field->CanCut());
    menu.Enable(ID_MENU_FIELD_COPY, field->CanCopy());
    menu.Enable(ID_MENU_FIELD_PASTE, field->CanPaste());
    long from = 0, to = 0;
    field->GetSelection(&from, &to);
    menu.Enable(ID_MENU_FIELD_DELETE, from != to);
    menu.Enable(ID_MENU_FIELD_SELECT_ALL, !field->IsEmpty());

    // From the keyboard the menu opens at the field, not at the mouse.
    wxPoint at = event.GetPosition();
    at = at == wxDefaultPosition ? wxPoint(0, field->GetSize().y) : field->ScreenToClient(at);
    switch (field->GetPopupMenuSelectionFromUser(menu, at)) {
    case ID_MENU_HAND_OVER:
        if (handOver)
            HandOverToStandardPage(*handOver);
        break;
    // Pasted text reaches the field unfiltered, as the toolkit's own menu
    // would paste it.
    case ID_MENU_FIELD_CUT: field->Cut(); break;
    case ID_MENU_FIELD_COPY: field->Copy(); break;
    case ID_MENU_FIELD_PASTE: field->Paste(); break;
    case ID_MENU_FIELD_DELETE: field->Remove(from, to); break;
    case ID_MENU_FIELD_SELECT_ALL: field->SelectAll(); break;
    default: break;
    }
}
