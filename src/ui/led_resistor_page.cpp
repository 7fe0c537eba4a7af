/*
 * Collects the data of an LED chain as text and shows the series resistor worked out from it.
 * BuildControls makes the controls and connects their events; until it has run, the control
 * pointers are null. The colour and low-current presets write into the fields and clear the
 * results, while the button or Enter leads to Calculate, which hands the raw texts to LedWordsOf
 * and shows either its message or its lines. m_exactOhms has a value only after a successful
 * calculation, and the context menu's hand-over depends on it.
 */
#include "led_resistor_page.h"

#include "controls.h"
#include "first_show.h"
#include "hand_over.h"
#include "led_circuit.h"
#include "led_words.h"
#include "message_box.h"
#include "scale.h"
#include "series_choice.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// A read-only field Tab stops at everywhere (wxMSW skips read-only fields),
// so that its context menu is in reach of the keyboard.
class ResultField : public wxTextCtrl
{
public:
    bool AcceptsFocusFromKeyboard() const override { return IsShown() && IsEnabled(); }
};

// Starts above wxWidgets' own ids, so that it cannot equal wxID_COPY, which shares the menu and
// the switch in OnExactMenu.
enum { ID_HAND_OVER = wxID_HIGHEST + 1 };

} // namespace

wxWindow* LedResistorPage::FirstControl() const
{
    return m_supplyText;
}

void LedResistorPage::BuildControls()
{
    wxBoxSizer* pageSizer = StartLayout(m_title, L"LED限流电阻");
    wxPanel* panel = this;
    const wxFont font = SongFont(15);

    // Three columns, filled from left to right in the order of the Add calls: a row that adds more
    // or fewer than three items shifts every cell after it.
    auto* grid = new wxFlexGridSizer(3, 4, 10);
    const auto label = [&](wxStaticText*& name, const wxString& text) {
        name = CreateLabel(panel, text, font);
        grid->Add(name, 0, wxALIGN_CENTER_VERTICAL);
    };
    const auto field = [&](wxTextCtrl*& f, const wxString& text) {
        f = CreateNumberField(panel, wxID_ANY, text);
        // Without this style the field sends no wxEVT_TEXT_ENTER, and Enter would not calculate.
        f->SetWindowStyleFlag(f->GetWindowStyleFlag() | wxTE_PROCESS_ENTER);
        grid->Add(f, 0, wxALIGN_CENTER_VERTICAL);
    };
    const auto unit = [&](const wxString& text) { grid->Add(CreateLabel(panel, text, font), 0, wxALIGN_CENTER_VERTICAL); };
    const auto choice = [&](wxChoice*& c, const wxArrayString& items, int selected) {
        c = MakeControl<wxChoice>(Look{}, panel, wxID_ANY, wxDefaultPosition, SizeLater(), items, 0);
        // The size given at creation also became the minimum size; the default size takes that
        // back, so that the natural size can be measured later.
        c->SetMinSize(wxDefaultSize);
        c->SetSelection(selected);
        grid->Add(c, 0, wxALIGN_CENTER_VERTICAL);
    };

    label(m_supplyLabel, L"电源电压");
    field(m_supplyText, L"5");
    unit(L"V");

    label(m_colourLabel, L"LED颜色");
    wxArrayString colours;
    // The list keeps the order of kLedColours, because OnColour uses the selected index directly
    // as an index into that table.
    for (const LedColour& c : kLedColours)
        colours.Add(wxString(c.name) + L"  " + c.volts + L"V");
    choice(m_colourChoice, colours, 0);
    grid->AddSpacer(0);

    label(m_forwardLabel, L"正向压降");
    // Matches the colour selected above: selecting an item from code sends no event, so OnColour
    // does not fill this in.
    field(m_forwardText, kLedColours[0].volts);
    unit(L"V");

    label(m_currentLabel, L"电流");
    field(m_currentText, kUsualMilliamps);
    // The unit and the check box share one sizer, and so one cell, to keep the row at three
    // columns.
    auto* currentUnit = new wxBoxSizer(wxHORIZONTAL);
    currentUnit->Add(CreateLabel(panel, L"mA", font), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 15);
    m_lowCurrentCheck = MakeControl<wxCheckBox>(Look{}, panel, wxID_ANY, L"低电流", wxDefaultPosition, SizeLater(), 0);
    m_lowCurrentCheck->SetMinSize(wxDefaultSize);
    currentUnit->Add(m_lowCurrentCheck, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(currentUnit, 0, wxALIGN_CENTER_VERTICAL);

    label(m_countLabel, L"串联数量");
    field(m_countText, L"1");
    unit(L"只");

    label(m_seriesLabel, L"阻值系列");
    m_seriesChoice = MakeSeriesChoice(panel, wxID_ANY);
    grid->Add(m_seriesChoice, 0, wxALIGN_CENTER_VERTICAL);
    m_calculateButton = CreateButton(panel, wxID_ANY, L"计算", font);
    grid->Add(m_calculateButton, 0, wxALIGN_CENTER_VERTICAL);

    // The fields, and beside them the circuit they describe.
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(grid, 0, wxLEFT, 20);
    body->AddSpacer(10);
    m_circuit = new LedCircuit(panel);
    body->Add(m_circuit, 0, wxALIGN_TOP);
    pageSizer->Add(body, 0);

    // The results: the exact value can be handed to the standard value page.
    auto* results = new wxBoxSizer(wxVERTICAL);
    m_exactText = MakeControl<ResultField>(Look{}, panel, wxID_ANY, wxEmptyString, wxDefaultPosition, SizeLater(),
                                           wxTE_READONLY | wxBORDER_NONE);
    // The width is fixed at 300 scaled units; -1 leaves the height to the control.
    m_exactText->SetMinSize(wxSize(Scaled(panel, 300), -1));
    m_exactText->SetBackgroundColour(panel->GetBackgroundColour());
    results->Add(m_exactText, 0, wxEXPAND | wxBOTTOM, 4);
    for (wxStaticText*& line : m_results) {
        line = MakeReadingText(LabelLook(panel), panel, wxSize(300, -1));
        results->Add(line, 0, wxBOTTOM, 4);
    }
    pageSizer->Add(results, 0, wxALL | wxEXPAND, 20);
    FinishLayout(pageSizer);

    Connect(m_calculateButton, wxEVT_BUTTON, &LedResistorPage::OnCalculate);
    for (wxWindow* f : {m_supplyText, m_forwardText, m_currentText, m_countText}) {
        Connect(f, wxEVT_TEXT_ENTER, &LedResistorPage::OnCalculate);
        Connect(f, wxEVT_CHAR, &LedResistorPage::OnChar);
    }
    Connect(m_colourChoice, wxEVT_CHOICE, &LedResistorPage::OnColour);
    Connect(m_lowCurrentCheck, wxEVT_CHECKBOX, &LedResistorPage::OnLowCurrent);
    Connect(m_exactText, wxEVT_CONTEXT_MENU, &LedResistorPage::OnExactMenu);
}

// Reads the control pointers as they are now, so it is of use only after BuildControls;
// OwnPage::Build asks in that order.
std::vector<AccessibleControl> LedResistorPage::AccessibleControls() const
{
    return {
        {m_circuit, L"LED限流电路图", L"LED限流电路图：电源U经限流电阻R接串联的n只LED，回到电源负极"},
        {m_supplyText, L"电源电压，伏", L""},
        {m_colourChoice, L"LED颜色", L"选择颜色即填入其典型正向压降"},
        {m_forwardText, L"正向压降，伏", L"每只LED的正向压降"},
        {m_currentText, L"电流，毫安", L""},
        {m_lowCurrentCheck, L"低电流", L"电流改为5毫安"},
        {m_countText, L"串联数量", L"串联的LED只数，1到100"},
        {m_seriesChoice, L"阻值系列", L"选用此系列中不小于精确值的阻值"},
        {m_calculateButton, L"计算", L"计算限流电阻"},
        {m_exactText, L"精确阻值", L"菜单键或右键可按标准阻值选配"},
        {m_results[0], L"", L"选用的标准阻值和实际电流"},
        {m_results[1], L"", L"电阻功耗和可用的封装"},
        {m_results[2], L"", L"LED功耗和效率"},
    };
}

// A key event that is not skipped ends here and types nothing. It arrives before the key changes
// the field, so the filter is given the text as it was before the key.
void LedResistorPage::OnChar(wxKeyEvent& event)
{
    const auto* field = dynamic_cast<wxTextCtrl*>(event.GetEventObject());
    if (!field) {
        event.Skip();
        return;
    }
    // Enter reaches the field's own handler; the rest as on the calculator pages.
    if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER)
        event.Skip();
    else
        FilterNumberFieldKey(event, field->GetValue());
}

void LedResistorPage::OnColour(wxCommandEvent&)
{
    // Without a selection this is wxNOT_FOUND (-1), which the range check keeps away from the
    // table.
    const int i = m_colourChoice->GetSelection();
    if (i >= 0 && i < int(kLedColours.size()))
        m_forwardText->ChangeValue(kLedColours[size_t(i)].volts);
    ClearResults();
}

void LedResistorPage::OnLowCurrent(wxCommandEvent&)
{
    // Clearing the box puts the usual current back, not a value typed before it was ticked.
    m_currentText->ChangeValue(m_lowCurrentCheck->GetValue() ? kLowCurrentMilliamps : kUsualMilliamps);
    ClearResults();
}

void LedResistorPage::OnCalculate(wxCommandEvent&)
{
    Calculate();
}

// Empties the shown lines and the stored resistance together, so that the menu cannot hand over a
// value that is no longer on the page.
void LedResistorPage::ClearResults()
{
    m_exactText->Clear();
    for (wxStaticText* line : m_results)
        line->SetLabel(wxEmptyString);
    m_exactOhms.reset();
}

void LedResistorPage::Calculate()
{
    const LedWords words = LedWordsOf(m_supplyText->GetValue(), m_forwardText->GetValue(), m_currentText->GetValue(),
                                      m_countText->GetValue(), ChosenSeries(m_seriesChoice));
    // The old results go before the message box opens, since the box holds up this method until it
    // is closed.
    if (!words.message.empty()) {
        ClearResults();
        ShowMessage(words.message);
        return;
    }
    // The first line is the exact value and the next three fill m_results, shifted by one:
    // m_results[0] takes lines[1] and m_results[2] takes lines[3].
    m_exactText->ChangeValue(words.lines[0]);
    for (size_t i = 0; i < m_results.size(); ++i)
        m_results[i]->SetLabel(words.lines[i + 1]);
    m_exactOhms = words.exactOhms;
    // The new labels differ in length from the old ones, so the sizers have to place them again.
    Layout();
}

// The menu opens at the field's lower left corner wherever the mouse is, so it appears in the same
// place when called from the keyboard. Closing it without a choice returns wxID_NONE, which falls
// to the default case.
void LedResistorPage::OnExactMenu(wxContextMenuEvent&)
{
    wxMenu menu;
    menu.Append(ID_HAND_OVER, L"按标准阻值选配");
    menu.Enable(ID_HAND_OVER, m_exactOhms.has_value());
    menu.AppendSeparator();
    menu.Append(wxID_COPY, L"复制(&C)");
    menu.Enable(wxID_COPY, !m_exactText->IsEmpty());
    switch (m_exactText->GetPopupMenuSelectionFromUser(menu, wxPoint(0, m_exactText->GetSize().y))) {
    case ID_HAND_OVER:
        if (m_exactOhms) {
            HandOver handOver;
            handOver.target = *m_exactOhms;
            Host().HandOverToStandardPage(handOver);
        }
        break;
    case wxID_COPY:
        // Copy takes only the selected text, so the whole value is selected first.
        m_exactText->SelectAll();
        m_exactText->Copy();
        break;
    default:
        break;
    }
}
