// Page 9: the series resistor of an LED chain.
#include "MyCalculate.h"

#include "controls.h"
#include "first_show.h"
#include "led_circuit.h"
#include "led_resistor.h"
#include "scale.h"
#include "series_choice.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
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

} // namespace

void MyCalculate::BuildLedPage()
{
    wxBoxSizer* pageSizer;
    m_ledPanel = StartPage(PAGE_LED, wxID_ANY, m_ledTitle, L"LED限流电阻", 15, 10, pageSizer);
    wxPanel* panel = m_ledPanel;
    const wxFont font = SongFont(15);

    auto* grid = new wxFlexGridSizer(3, 4, 10);
    const auto label = [&](wxStaticText*& name, const wxString& text) {
        name = CreateLabel(panel, text, font);
        grid->Add(name, 0, wxALIGN_CENTER_VERTICAL);
    };
    const auto field = [&](wxTextCtrl*& f, wxWindowID id, const wxString& text) {
        f = CreateNumberField(panel, id, text);
        f->SetWindowStyleFlag(f->GetWindowStyleFlag() | wxTE_PROCESS_ENTER);
        grid->Add(f, 0, wxALIGN_CENTER_VERTICAL);
    };
    const auto unit = [&](const wxString& text) { grid->Add(CreateLabel(panel, text, font), 0, wxALIGN_CENTER_VERTICAL); };
    const auto choice = [&](wxChoice*& c, wxWindowID id, const wxArrayString& items, int selected) {
        c = MakeControl<wxChoice>(Look{}, panel, id, wxDefaultPosition, SizeLater(), items, 0);
        c->SetMinSize(wxDefaultSize);
        c->SetSelection(selected);
        grid->Add(c, 0, wxALIGN_CENTER_VERTICAL);
    };

    label(m_ledSupplyLabel, L"电源电压");
    field(m_ledSupplyText, ID_LED_SUPPLY_TEXT, L"5");
    unit(L"V");

    label(m_ledColourLabel, L"LED颜色");
    wxArrayString colours;
    for (const LedColour& c : kLedColours)
        colours.Add(wxString(c.name) + L"  " + c.volts + L"V");
    choice(m_ledColourChoice, ID_LED_COLOUR_CHOICE, colours, 0);
    grid->AddSpacer(0);

    label(m_ledForwardLabel, L"正向压降");
    field(m_ledForwardText, ID_LED_FORWARD_TEXT, kLedColours[0].volts);
    unit(L"V");

    label(m_ledCurrentLabel, L"电流");
    field(m_ledCurrentText, ID_LED_CURRENT_TEXT, kUsualMilliamps);
    auto* currentUnit = new wxBoxSizer(wxHORIZONTAL);
    currentUnit->Add(CreateLabel(panel, L"mA", font), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 15);
    m_ledLowCurrentCheck = MakeControl<wxCheckBox>(Look{}, panel, ID_LED_LOW_CURRENT_CHECK, L"低电流",
                                                   wxDefaultPosition, SizeLater(), 0);
    m_ledLowCurrentCheck->SetMinSize(wxDefaultSize);
    currentUnit->Add(m_ledLowCurrentCheck, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(currentUnit, 0, wxALIGN_CENTER_VERTICAL);

    label(m_ledCountLabel, L"串联数量");
    field(m_ledCountText, ID_LED_COUNT_TEXT, L"1");
    unit(L"只");

    label(m_ledSeriesLabel, L"阻值系列");
    m_ledSeriesChoice = MakeSeriesChoice(panel, ID_LED_SERIES_CHOICE);
    grid->Add(m_ledSeriesChoice, 0, wxALIGN_CENTER_VERTICAL);
    m_ledCalculateButton = CreateButton(panel, ID_LED_CALCULATE_BUTTON, L"计算", font);
    grid->Add(m_ledCalculateButton, 0, wxALIGN_CENTER_VERTICAL);

    // The fields, and beside them the circuit they describe.
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(grid, 0, wxLEFT, 20);
    body->AddSpacer(10);
    m_ledCircuit = new LedCircuit(panel);
    body->Add(m_ledCircuit, 0, wxALIGN_TOP);
    pageSizer->Add(body, 0);

    // The results: the exact value can be handed to the standard value page.
    auto* results = new wxBoxSizer(wxVERTICAL);
    m_ledExactText = MakeControl<ResultField>(Look{}, panel, ID_LED_EXACT_TEXT, wxEmptyString, wxDefaultPosition,
                                             SizeLater(), wxTE_READONLY | wxBORDER_NONE);
    m_ledExactText->SetMinSize(wxSize(Scaled(panel, 300), -1));
    m_ledExactText->SetBackgroundColour(panel->GetBackgroundColour());
    results->Add(m_ledExactText, 0, wxEXPAND | wxBOTTOM, 4);
    for (wxStaticText*& line : m_ledResults) {
        line = MakeReadingText(LabelLook(panel), panel, wxSize(300, -1));
        results->Add(line, 0, wxBOTTOM, 4);
    }
    pageSizer->Add(results, 0, wxALL | wxEXPAND, 20);
    FinishPage(PAGE_LED, panel, pageSizer);
}
