// Colour-band reader page.
#include "myWin.h"

#include "colour_bands.h"
#include "resistance_text.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

// The page numbers its colour buttons; ColourButtonBand reads them back.
static_assert(ID_FIRST_COLOUR_BUTTON == kFirstColourButtonId && ID_LAST_COLOUR_BUTTON == kLastColourButtonId,
              "the colour page and the colour logic disagree on the button ids");

wxStaticText* myWin::BandDisplay(int band) const
{
    wxStaticText* const displays[] = {m_bandColour1, m_bandColour2, m_bandColour3, m_bandColour4, m_bandColour5};
    return displays[band - 1];
}

wxButton* myWin::BandButton(int band, int index) const
{
    switch (band) {
    case 1: return m_band1Buttons.at(index);
    case 2: return m_band2Buttons.at(index);
    case 3: return m_band3Buttons.at(index);
    case 4: return m_band4Buttons.at(index);
    default: return m_band5Buttons.at(index);
    }
}

void myWin::OnBandModeSelected(wxCommandEvent& event)
{
    if (event.GetId() == ID_RADIO_FOUR_BAND)
        EnterFourBandMode();
    else if (event.GetId() == ID_RADIO_FIVE_BAND)
        EnterFiveBandMode();
}

void myWin::OnColourButtonClick(wxCommandEvent& event)
{
    int band = 0, index = 0;
    if (!ColourButtonBand(event.GetId(), band, index))
        return;
    SelectBandColour(band, index);
    ShowColourBandValue();
    ShowColourBandTolerance();
}

void myWin::SelectBandColour(int band, int index)
{
    BandDisplay(band)->SetLabel(BandButton(band, index)->GetLabel());
}

void myWin::ShowColourBandValue()
{
    const std::array<wxString, 4> names = {m_bandColour1->GetLabel(), m_bandColour2->GetLabel(),
                                           m_bandColour3->GetLabel(), m_bandColour4->GetLabel()};
    const float value = ColourBandResistance(m_radioFiveBand->GetValue(), names);
    m_colourReading->SetLabel(FormatResistance(value));
}

void myWin::ShowColourBandTolerance()
{
    // Until the tolerance band holds a colour with a tolerance, the text
    // stays as it is.
    const auto show = [this](wxStaticText* band) {
        const wxString text = ColourToleranceText(band->GetLabel());
        if (!text.empty())
            m_colourTolerance->SetLabel(text);
    };
    if (m_radioFourBand->GetValue())
        show(m_bandColour4);
    if (m_radioFiveBand->GetValue())
        show(m_bandColour5);
}

namespace {

// Colours that a band offers in one mode and not in the other.
const wchar_t* const kNoToleranceColours[] = {L"黑", L"橙", L"黄", L"白"};
const wchar_t* const kFactorColours[] = {L"银", L"金"};

void ShowAll(std::initializer_list<wxWindow*> windows, bool show)
{
    for (wxWindow* w : windows)
        w->Show(show);
}

// Shows or hides the buttons of a band that carry the given colour names;
// the buttons' labels are their colours, whatever their order.
template <size_t N, size_t M>
void ShowColours(const std::array<wxButton*, N>& band, const wchar_t* const (&colours)[M], bool show)
{
    size_t found = 0;
    for (wxButton* b : band)
        for (const wchar_t* colour : colours)
            if (b->GetLabel() == colour) {
                b->Show(show);
                ++found;
            }
    wxASSERT_MSG(found == M, "a colour is missing from its band");
}

} // namespace

// Hidden controls keep their places: the page is not laid out again, so
// the columns do not shift between the modes.
void myWin::EnterFourBandMode()
{
    m_colourReading->SetLabel(L"读数:");
    m_colourTolerance->SetLabel(L"误差:");
    for (int band = 1; band <= 4; ++band)
        BandDisplay(band)->SetLabel(wxEmptyString);

    ShowAll({m_bandTitle5, m_bandColour5}, false);
    for (wxButton* b : m_band5Buttons)
        b->Show(false);
    // Band 4 is the tolerance band: only colours with a tolerance.
    ShowColours(m_band4Buttons, kNoToleranceColours, false);
    // Band 3 is the multiplier: silver and gold are factors.
    ShowColours(m_band3Buttons, kFactorColours, true);
}

void myWin::EnterFiveBandMode()
{
    m_colourReading->SetLabel(L"读数:");
    m_colourTolerance->SetLabel(L"误差:");
    for (int band = 1; band <= 5; ++band)
        BandDisplay(band)->SetLabel(wxEmptyString);

    ShowAll({m_bandTitle5, m_bandColour5}, true);
    for (wxButton* b : m_band5Buttons)
        b->Show(true);
    // Band 4 is the multiplier: all its colours again.
    ShowColours(m_band4Buttons, kNoToleranceColours, true);

    // Band 3 is a digit; band 5 has no orange tolerance.
    ShowColours(m_band3Buttons, kFactorColours, false);
    ShowColours(m_band5Buttons, {L"橙"}, false);
}
