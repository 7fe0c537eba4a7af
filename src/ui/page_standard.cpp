// Page 7: standard resistor values, for a target and for a divider.
#include "MyCalculate.h"

#include "band_strip.h"
#include "controls.h"
#include "e_series.h"
#include "first_show.h"
#include "scale.h"
#include "series_choice.h"
#include "standard_page.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clntdata.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Fields of this page take a value as electronics people write it (4k7,
// 3V3): no key filter, the text is judged as a whole when a search runs.
wxTextCtrl* CreateValueField(wxWindow* parent, wxWindowID id, const wxString& text, int width,
                             const wxFont& font = wxNullFont)
{
    // wxTE_PROCESS_ENTER makes the Enter key arrive as a text-enter event of the field itself, so
    // a handler can act on it without a button being pressed.
    auto* field = MakeControl<wxTextCtrl>(Look{font, {}, {}}, parent, id, text, wxDefaultPosition,
                                          SizeLater(), wxTE_PROCESS_ENTER);
#ifdef __WXGTK__
    // A line of text and its frame, as at every other text size: the
    // theme's taller field would leave the divider list a row less.
    field->SetMinSize(wxSize(Scaled(parent, width), LineAndFrameHeight(field)));
#else
    // Only the width is fixed here, scaled from its standard-size value. A height of -1 leaves the
    // height to the control's own best size.
    field->SetMinSize(wxSize(Scaled(parent, width), -1));
#endif
    field->SetMaxLength(kValueFieldLength);
    return field;
}

// Windows measures a choice's arrow from the control as it stands, and
// from its stand-in size it cut «E192» to «E2» and the tolerance choice's
// first word short: a choice at least as wide as its longest item and its
// arrow need at the standard size.
template <int Width>
class WideChoice : public wxChoice
{
protected:
    // Takes the larger of the native width and the scaled Width. The -1 passed to IncTo can never
    // exceed the native height, so the height stays as the toolkit measured it. With Width 80 at
    // scale 1, a native 62 becomes 80 and a native 95 stays 95.
    wxSize DoGetBestSize() const override
    {
        wxSize size = wxChoice::DoGetBestSize();
        size.IncTo(wxSize(Scaled(GetParent(), Width), -1));
        return size;
    }
};
using SeriesChoice = WideChoice<80>;      // «E192»
using ToleranceChoice = WideChoice<90>;   // «±0.25%» in the smaller font

// Tells what an item of the series choice stands for, so that code never depends on its text or
// position. The control owns the object and deletes it with the item. The series counts only when
// kind is Series; items of other kinds carry E24 as a filler.
struct SeriesItem : wxClientData
{
    SeriesItem(SeriesItemKind k, ESeries s) : kind(k), series(s) {}
    SeriesItemKind kind;
    ESeries series;
};

// The cast is unchecked: i must be a valid index, and every item of the choice must have been
// added with a SeriesItem. An item appended as plain text would give a null pointer, which the
// callers here dereference.
const SeriesItem* ItemOf(const wxChoice* choice, int i)
{
    return static_cast<const SeriesItem*>(choice->GetClientObject(unsigned(i)));
}

// Returns the first match, or wxNOT_FOUND. The series is compared only for items of kind Series,
// so a search for the parts list can leave the argument out and its E24 default plays no part.
int FindItem(const wxChoice* choice, SeriesItemKind kind, ESeries series = ESeries::E24)
{
    for (unsigned i = 0; i < choice->GetCount(); ++i) {
        const SeriesItem* item = ItemOf(choice, int(i));
        if (item->kind == kind && (kind != SeriesItemKind::Series || item->series == series))
            return int(i);
    }
    return wxNOT_FOUND;
}

} // namespace

// Fills the choice with the standard series alone. The item that opens a file has to be appended
// after this call and before SetPartsListItem, which takes the last item to be that one and
// inserts in front of it.
wxChoice* MakeSeriesChoice(wxWindow* parent, wxWindowID id)
{
    auto* choice = MakeControl<SeriesChoice>(Look{}, parent, id, wxDefaultPosition, SizeLater(), wxArrayString(), 0);
    for (ESeries series : kAllSeries)
        choice->Append(SeriesName(series), new SeriesItem(SeriesItemKind::Series, series));
    // Drops the minimum size left from creation, so that the sizer goes by DoGetBestSize and its
    // guaranteed width.
    choice->SetMinSize(wxDefaultSize);
    SelectSeries(choice, ESeries::E24);
    return choice;
}

// An empty selection counts as a series, and ChosenSeries then answers E24, so callers need no
// separate case for it.
SeriesItemKind ChosenItemKind(const wxChoice* choice)
{
    const int i = choice->GetSelection();
    return i == wxNOT_FOUND ? SeriesItemKind::Series : ItemOf(choice, i)->kind;
}

// E24 is also the answer while the parts list or the file item is selected. A caller that must
// tell these from a real E24 asks ChosenItemKind first.
ESeries ChosenSeries(const wxChoice* choice)
{
    const int i = choice->GetSelection();
    if (i == wxNOT_FOUND || ItemOf(choice, i)->kind != SeriesItemKind::Series)
        return ESeries::E24;
    return ItemOf(choice, i)->series;
}

// A series that is not in the choice clears the selection, because FindItem's wxNOT_FOUND goes
// straight to SetSelection. Setting it from code sends no choice event.
void SelectSeries(wxChoice* choice, ESeries series)
{
    choice->SetSelection(FindItem(choice, SeriesItemKind::Series, series));
}

// Keeps at most one parts list item: an existing one is relabelled in place, otherwise one is
// inserted before the last item. With seven items, last is 6; the new item takes index 6 and the
// file item moves to 7. A selection of 6 is therefore moved to 7 to stay on the same item, while a
// selection of 2 needs no change.
void SetPartsListItem(wxChoice* choice, const wxString& label)
{
    const int i = FindItem(choice, SeriesItemKind::PartsList);
    if (i != wxNOT_FOUND) {
        choice->SetString(unsigned(i), label);
    } else {
        const int selection = choice->GetSelection();
        const int last = int(choice->GetCount()) - 1;
        choice->Insert(label, unsigned(last), new SeriesItem(SeriesItemKind::PartsList, ESeries::E24));
        if (selection >= last)
            choice->SetSelection(selection + 1);
    }
    // The choice is as wide as its longest item.
    choice->InvalidateBestSize();
    // The new best size takes effect only when the parent's sizer runs again. Without this call a
    // longer label would be cut until the next layout.
    choice->GetParent()->Layout();
}

// Leaves the selection alone and returns false when there is no parts list item yet, so the caller
// can select something else instead.
bool SelectPartsListItem(wxChoice* choice)
{
    const int i = FindItem(choice, SeriesItemKind::PartsList);
    if (i != wxNOT_FOUND)
        choice->SetSelection(i);
    return i != wxNOT_FOUND;
}

// Switches the label, field and unit as one group. The text in the field is kept, so a value typed
// earlier is still there when the group is enabled again.
void MyCalculate::EnableAdjustCurrent(bool enable)
{
    m_standardAdjustLabel->Enable(enable);
    m_standardAdjustText->Enable(enable);
    m_standardAdjustUnit->Enable(enable);
}

// Builds the rows from top to bottom between StartPage, which supplies the panel and its sizer,
// and FinishPage. Controls are created in reading order, which is also their Tab order, so moving
// a creation moves the keyboard path with it.
void MyCalculate::BuildStandardPage()
{
    wxBoxSizer* pageSizer;
    m_standardPanel = StartPage(PAGE_STANDARD, wxID_ANY, m_standardTitle, L"标准阻值选配", 15, 10, pageSizer);
    wxPanel* panel = m_standardPanel;
    const auto label = [panel](const wxString& text) { return CreateLabel(panel, text); };
    const auto button = [panel](wxWindowID id, const wxString& text) {
        return CreateButton(panel, id, text, wxNullFont);
    };

    // Series and target
    auto* targetRow = new wxBoxSizer(wxHORIZONTAL);
    m_standardSeriesLabel = label(L"阻值系列");
    targetRow->Add(m_standardSeriesLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    m_standardSeriesChoice = MakeSeriesChoice(panel, ID_STANDARD_SERIES_CHOICE);
    // Appended last on purpose: SetPartsListItem puts the parts list just before the final item.
    m_standardSeriesChoice->Append(kChoosePartsItem, new SeriesItem(SeriesItemKind::ChooseFile, ESeries::E24));
    targetRow->Add(m_standardSeriesChoice, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 15);
    m_standardTargetLabel = label(L"目标阻值");
    targetRow->Add(m_standardTargetLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    m_standardTargetText = CreateValueField(panel, ID_STANDARD_TARGET_TEXT, wxEmptyString, 110);
    targetRow->Add(m_standardTargetText, 0, wxALIGN_CENTER_VERTICAL);
    m_standardTargetUnit = label(L"Ω");
    targetRow->Add(m_standardTargetUnit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    m_standardFindButton = button(ID_STANDARD_FIND_BUTTON, L"查找");
    targetRow->Add(m_standardFindButton, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
    pageSizer->Add(targetRow, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    // The parts list in use, or why it is not, beside the title. A path too
    // long for the line loses its middle, never its file name.
    m_standardPartsNote = MakeStaticText(LabelLook(panel, SongFont(10, wxFONTWEIGHT_NORMAL)), panel,
                                         wxEmptyString, wxSize(200, -1),
                                         wxST_ELLIPSIZE_MIDDLE | wxST_NO_AUTORESIZE);
    // A window may belong to one sizer at a time, so the title leaves the page sizer before it
    // joins titleRow. Detach does not destroy it, and Prepend puts the new row back at the top.
    pageSizer->Detach(m_standardTitle);
    auto* titleRow = new wxBoxSizer(wxHORIZONTAL);
    titleRow->Add(m_standardTitle, 0, wxALIGN_CENTER_VERTICAL);
    // Proportion 1 gives the note all the width the title leaves.
    titleRow->Add(m_standardPartsNote, 1, wxALIGN_CENTER_VERTICAL | wxLEFT, 15);
    pageSizer->Prepend(titleRow, 0, wxALL | wxEXPAND, 10);

    // The members below, nearest and above
    auto* rows = new wxFlexGridSizer(3, 6, 4, 10);
    const wchar_t* const captions[] = {L"偏小", L"最接近", L"偏大"};
    const Look reading = LabelLook(panel);
    // The index ties each StandardRow to its caption: 0 is the value below, 1 the nearest, 2 the
    // one above. The captions array has three entries, so the row count cannot grow without it.
    for (size_t i = 0; i < m_standardRows.size(); ++i) {
        StandardRow& row = m_standardRows[i];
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
    auto* networks = new wxFlexGridSizer(3, 2, 2, 10);
    const wchar_t* const networkCaptions[] = {L"两只串联", L"两只并联", L"三只组合"};
    const Look networkLine = LabelLook(panel, SongFont(10, wxFONTWEIGHT_NORMAL));
    // Each pass fills one grid line, caption first. The captions never change and are not kept as
    // members; only the reading beside them is stored for later updates.
    for (size_t i = 0; i < m_standardNetworks.size(); ++i) {
        networks->Add(label(networkCaptions[i]), 0, wxALIGN_CENTER_VERTICAL);
        m_standardNetworks[i] = MakeReadingText(networkLine, panel, wxSize(300, -1));
        networks->Add(m_standardNetworks[i], 0, wxALIGN_CENTER_VERTICAL);
    }
    pageSizer->AddSpacer(6);
    pageSizer->Add(networks, 0, wxLEFT | wxRIGHT, 15);
    pageSizer->AddSpacer(8);

    // Divider resistors
    auto* modeRow = new wxBoxSizer(wxHORIZONTAL);
    // wxRB_GROUP starts a new group and makes this button the one selected at first, which is why
    // the adjust current is disabled further down.
    m_standardDividerRadio = MakeControl<wxRadioButton>(Look{}, panel, ID_STANDARD_DIVIDER_RADIO, L"分压电路",
                                                        wxDefaultPosition, SizeLater(), wxRB_GROUP);
    m_standardDividerRadio->SetMinSize(wxDefaultSize);
    modeRow->Add(m_standardDividerRadio, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    // Joins the group by being the next radio button created without wxRB_GROUP. Another group
    // started between the two would separate them.
    m_standardRegulatorRadio = MakeControl<wxRadioButton>(Look{}, panel, ID_STANDARD_REGULATOR_RADIO,
                                                          L"三端稳压", wxDefaultPosition, SizeLater(), 0);
    m_standardRegulatorRadio->SetMinSize(wxDefaultSize);
    modeRow->Add(m_standardRegulatorRadio, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 20);
    m_standardNearLabel = label(L"总阻值约");
    modeRow->Add(m_standardNearLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    m_standardNearText = CreateValueField(panel, ID_STANDARD_NEAR_TEXT, L"10k", 90);
    modeRow->Add(m_standardNearText, 0, wxALIGN_CENTER_VERTICAL);
    m_standardNearUnit = label(L"Ω");
    modeRow->Add(m_standardNearUnit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
    pageSizer->Add(modeRow, 0, wxLEFT | wxRIGHT, 10);

    auto* voltageRow = new wxBoxSizer(wxHORIZONTAL);
    // The control parameters are references to pointers, so each call stores what it creates in
    // the members passed to it. The closing spacer keeps one voltage group apart from the next.
    const auto addVoltage = [&](wxStaticText*& name, const wxString& nameText, wxTextCtrl*& field,
                                wxWindowID id, wxStaticText*& unit) {
        name = label(nameText);
        voltageRow->Add(name, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
        field = CreateValueField(panel, id, wxEmptyString, 80);
        voltageRow->Add(field, 0, wxALIGN_CENTER_VERTICAL);
        unit = label("V");
        voltageRow->Add(unit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
        voltageRow->AddSpacer(10);
    };
    addVoltage(m_standardInputLabel, L"U总", m_standardInputText, ID_STANDARD_INPUT_TEXT, m_standardInputUnit);
    addVoltage(m_standardOutputLabel, L"Ua", m_standardOutputText, ID_STANDARD_OUTPUT_TEXT, m_standardOutputUnit);
    m_standardPairsButton = button(ID_STANDARD_PAIRS_BUTTON, L"选配");
    voltageRow->Add(m_standardPairsButton, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 15);
    m_standardWorstCaseCheck = MakeControl<wxCheckBox>(Look{}, panel, ID_STANDARD_WORST_CHECK, L"按保证精度排序",
                                                       wxDefaultPosition, SizeLater(), 0);
    m_standardWorstCaseCheck->SetMinSize(wxDefaultSize);
    voltageRow->Add(m_standardWorstCaseCheck, 0, wxALIGN_CENTER_VERTICAL);
    pageSizer->AddSpacer(6);
    pageSizer->Add(voltageRow, 0, wxLEFT | wxRIGHT, 10);
    pageSizer->AddSpacer(6);

    // What the parts do on the bench, in the list's smaller font.
    const wxFont small = SongFont(10, wxFONTWEIGHT_NORMAL);
    const Look smallLabel = LabelLook(panel, small);
    auto* benchRow = new wxBoxSizer(wxHORIZONTAL);
    // The label parameter is a text here and hides the outer lambda of the same name, so
    // MakeStaticText is called directly, with the small look.
    const auto addLabel = [&](wxStaticText*& text, const wxString& label, int gap) {
        text = MakeStaticText(smallLabel, panel, label);
        benchRow->Add(text, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    };
    addLabel(m_standardToleranceLabel, L"元件精度", 5);
    m_standardToleranceChoice = MakeControl<ToleranceChoice>(Look{small, {}, {}}, panel, ID_STANDARD_TOLERANCE_CHOICE,
                                                      wxDefaultPosition, SizeLater(), wxArrayString(), 0);
    // The default must stay at index 0. After it, item n stands for kPartTolerances[n - 1], so
    // item 1 is the first tolerance of the array.
    m_standardToleranceChoice->Append(L"默认");
    for (double percent : kPartTolerances)
        m_standardToleranceChoice->Append(TolerancePercentText(percent));
    m_standardToleranceChoice->SetSelection(0);
    m_standardToleranceChoice->SetMinSize(wxDefaultSize);
    benchRow->Add(m_standardToleranceChoice, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    addLabel(m_standardAdjustLabel, L"调整端电流", 5);
    m_standardAdjustText = CreateValueField(panel, ID_STANDARD_ADJUST_TEXT, kDefaultAdjustMicroamps, 50, small);
    benchRow->Add(m_standardAdjustText, 0, wxALIGN_CENTER_VERTICAL);
    m_standardAdjustUnit = MakeStaticText(smallLabel, panel, L"μA");
    benchRow->Add(m_standardAdjustUnit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
    benchRow->AddSpacer(8);
    addLabel(m_standardRequiredLabel, L"要求精度 ±", 5);
    m_standardRequiredText = CreateValueField(panel, ID_STANDARD_REQUIRED_TEXT, wxEmptyString, 45, small);
    benchRow->Add(m_standardRequiredText, 0, wxALIGN_CENTER_VERTICAL);
    m_standardRequiredUnit = MakeStaticText(smallLabel, panel, L"%");
    benchRow->Add(m_standardRequiredUnit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    pageSizer->Add(benchRow, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    // The page starts as a divider.
    EnableAdjustCurrent(false);

    // A smaller font keeps a line with a leg of two parts within the page.
    m_standardPairList = MakeControl<wxListBox>(Look{small, {}, {}}, panel, ID_STANDARD_PAIR_LIST, wxDefaultPosition,
                                                SizeLater(), 0, nullptr, wxLB_SINGLE | wxLB_HSCROLL);
    // 60 is the least height, not the usual one. Of the items added to the page sizer here, only
    // the list has a proportion, so it takes the height that is left over.
    m_standardPairList->SetMinSize(wxSize(-1, Scaled(panel, 60)));
    pageSizer->Add(m_standardPairList, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
    // Three lines: a three-part row's details with a regulator's warning.
    m_standardDetailsText = MakeStaticText(smallLabel, panel, wxEmptyString, wxSize(300, 48), wxST_NO_AUTORESIZE);
    pageSizer->AddSpacer(3);
    pageSizer->Add(m_standardDetailsText, 0, wxEXPAND | wxLEFT | wxRIGHT, 12);
    pageSizer->AddSpacer(4);

    FinishPage(PAGE_STANDARD, panel, pageSizer);
}
