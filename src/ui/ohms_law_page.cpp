/*
 * Completes a set of four electrical quantities from those the user typed. OnFieldText keeps
 * m_typed, the order of typing, and clears the result lines; Calculate passes the four texts with
 * that order to OhmWordsOf and writes the computed quantities back in grey. Written values must
 * not enter m_typed, or the next calculation would take them for input. The resistance menu works
 * from the field's text alone and needs no calculation first.
 */
#include "ohms_law_page.h"

#include "controls.h"
#include "field_menu.h"
#include "first_show.h"
#include "hand_over.h"
#include "message_box.h"
#include "ohm_words.h"
#include "scale.h"
#include "series_choice.h"
#include "value_text.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

// In OhmQuantity's order: the same index picks the label, the field and the unit of a row.
const wchar_t* const kLabels[kOhmQuantityCount] = {L"电压", L"电流", L"电阻", L"功率"};

} // namespace

wxWindow* OhmsLawPage::FirstControl() const
{
    return m_fields[kOhmVolts];
}

void OhmsLawPage::BuildControls()
{
    wxBoxSizer* pageSizer = StartLayout(m_title, L"欧姆定律");
    wxPanel* panel = this;
    const wxFont font = SongFont(15);

    auto* grid = new wxFlexGridSizer(3, 10, 10);
    for (std::size_t q = 0; q < kOhmQuantityCount; ++q) {
        m_labels[q] = CreateLabel(panel, kLabels[q], font);
        grid->Add(m_labels[q], 0, wxALIGN_CENTER_VERTICAL);
        // A quantity as electronics people write it (20mA, 4k7): no key
        // filter, the text is judged whole when the page calculates.
        auto* field = MakeControl<wxTextCtrl>(Look{font, {}, {}}, panel, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                              SizeLater(), wxTE_PROCESS_ENTER);
        SetFieldMinSize(field, 160);
        field->SetMaxLength(kValueFieldLength);
        m_fields[q] = field;
        grid->Add(field, 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(CreateLabel(panel, kOhmUnits[q], font), 0, wxALIGN_CENTER_VERTICAL);
    }
    m_seriesLabel = CreateLabel(panel, L"阻值系列", font);
    grid->Add(m_seriesLabel, 0, wxALIGN_CENTER_VERTICAL);
    m_seriesChoice = MakeSeriesChoice(panel, wxID_ANY);
    grid->Add(m_seriesChoice, 0, wxALIGN_CENTER_VERTICAL);
    // Two spacers: one fills the third cell of the series row, the other the first cell of the
    // next row, which puts the button under the fields.
    grid->AddSpacer(0);
    grid->AddSpacer(0);
    m_calculateButton = CreateButton(panel, wxID_ANY, L"计算", font);
    grid->Add(m_calculateButton, 0, wxALIGN_CENTER_VERTICAL);
    pageSizer->Add(grid, 0, wxLEFT | wxRIGHT, 20);

    m_hint = MakeStaticText(LabelLook(panel, SongFont(10, wxFONTWEIGHT_NORMAL)), panel,
                            L"填写任意两个量（如12、20mA、4k7、0.25W），\n按计算或回车算出另外两个；灰色为算出的量",
                            wxDefaultSize);
    pageSizer->Add(m_hint, 0, wxALL, 20);

    auto* results = new wxBoxSizer(wxVERTICAL);
    for (wxStaticText** line : {&m_standardLine, &m_packagesLine}) {
        *line = MakeReadingText(LabelLook(panel), panel, wxSize(300, -1));
        results->Add(*line, 0, wxBOTTOM, 4);
    }
    pageSizer->Add(results, 0, wxLEFT | wxRIGHT | wxEXPAND, 20);
    FinishLayout(pageSizer);

    // The text event is connected after the fields are made, and it reports typing; Calculate
    // writes in a way that does not raise it.
    for (wxTextCtrl* field : m_fields) {
        Connect(field, wxEVT_TEXT, &OhmsLawPage::OnFieldText);
        Connect(field, wxEVT_TEXT_ENTER, &OhmsLawPage::OnCalculate);
    }
    Connect(m_calculateButton, wxEVT_BUTTON, &OhmsLawPage::OnCalculate);
    Connect(m_seriesChoice, wxEVT_CHOICE, &OhmsLawPage::OnSeries);
    Connect(m_fields[kOhmOhms], wxEVT_CONTEXT_MENU, &OhmsLawPage::OnResistanceMenu);
}

std::vector<AccessibleControl> OhmsLawPage::AccessibleControls() const
{
    return {
        {m_fields[kOhmVolts], L"电压，伏", L"可写作12、3.3或3V3"},
        {m_fields[kOhmAmperes], L"电流，安", L"可写作0.02、20m或20mA"},
        {m_fields[kOhmOhms], L"电阻，欧姆", L"可写作470、4.7k或4k7；菜单键或右键可按标准阻值选配"},
        {m_fields[kOhmWatts], L"功率，瓦", L"可写作0.25、250m或0.25W"},
        {m_seriesChoice, L"阻值系列", L"给出此系列中最接近的标准阻值"},
        {m_calculateButton, L"计算", L"由最后填写的两个量算出另外两个"},
        {m_standardLine, L"", L"最接近的标准阻值，及其电流或电压和功率"},
        {m_packagesLine, L"", L"功率和可用的封装"},
    };
}

// The null colour gives the field its default text colour back. The refresh redraws text that is
// already there in the new colour.
void OhmsLawPage::MarkWritten(OhmQuantity quantity, bool written)
{
    wxTextCtrl* field = m_fields[quantity];
    field->SetForegroundColour(written ? wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT) : wxNullColour);
    field->Refresh();
}

void OhmsLawPage::OnFieldText(wxCommandEvent& event)
{
    for (std::size_t q = 0; q < kOhmQuantityCount; ++q)
        if (m_fields[q] == event.GetEventObject()) {
            const auto quantity = OhmQuantity(q);
            // Removing the quantity before adding it moves it to the end without a duplicate.
            // After voltage and then current, typing in the voltage again turns {volts, amperes}
            // into {amperes, volts}. An emptied field is removed and not added back.
            m_typed.erase(std::remove(m_typed.begin(), m_typed.end(), quantity), m_typed.end());
            if (!m_fields[q]->IsEmpty())
                m_typed.push_back(quantity);
            MarkWritten(quantity, false);
        }
    ClearResults();
}

void OhmsLawPage::OnCalculate(wxCommandEvent&)
{
    Calculate();
}

// An empty line means there is no result to renew, so a change of series alone never brings up a
// message about unfilled fields.
void OhmsLawPage::OnSeries(wxCommandEvent&)
{
    // What is shown was found in the series chosen before.
    if (!m_standardLine->GetLabel().empty())
        Calculate();
}

void OhmsLawPage::ClearResults()
{
    m_standardLine->SetLabel(wxEmptyString);
    m_packagesLine->SetLabel(wxEmptyString);
    m_ohms = 0;
}

void OhmsLawPage::Calculate()
{
    OhmTexts texts;
    for (std::size_t q = 0; q < kOhmQuantityCount; ++q)
        texts[q] = m_fields[q]->GetValue();
    // The fields still hold values written by an earlier calculation, so the texts alone do not
    // tell input from output; m_typed does.
    const OhmWords words = OhmWordsOf(texts, m_typed, ChosenSeries(m_seriesChoice));
    if (!words.message.empty()) {
        // Nothing changes.
        ShowMessage(words.message);
        return;
    }
    // An empty entry leaves its field as the user wrote it. With 12 V and 20 mA given, the other
    // two are 12 / 0.02 = 600 ohms and 12 * 0.02 = 0.24 W.
    for (std::size_t q = 0; q < kOhmQuantityCount; ++q)
        if (!words.fields[q].empty()) {
            // ChangeValue sends no wxEVT_TEXT. SetValue would run OnFieldText, which would count
            // the result as typed and clear the lines.
            m_fields[q]->ChangeValue(words.fields[q]);
            MarkWritten(OhmQuantity(q), true);
        }
    m_standardLine->SetLabel(words.standard);
    m_packagesLine->SetLabel(words.packages);
    m_ohms = words.ohms;
    // The result lines have changed their length and are placed again.
    Layout();
}

void OhmsLawPage::OnResistanceMenu(wxContextMenuEvent& event)
{
    wxTextCtrl* field = m_fields[kOhmOhms];
    // Reads what the field holds now, so a typed 4k7 can be handed over before anything is
    // calculated. Text that cannot be read as a resistance rules the hand-over out.
    const ValueTextReading reading = ReadResistanceText(field->GetValue());
    const bool canHandOver = reading.error == ValueTextError::None;
    if (FieldMenuChoosesHandOver(field, event, canHandOver)) {
        HandOver handOver;
        handOver.target = reading.value;
        Host().HandOverToStandardPage(handOver);
    }
}
