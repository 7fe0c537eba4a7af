// Colour-band reader page.
#include "myWin.h"

#include "colour_bands.h"
#include "resistance_text.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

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
    if (!ColourButtonBand(event.GetId() - ID_FIRST_COLOUR_BUTTON, band, index))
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

void ShowAll(std::initializer_list<wxWindow*> windows, bool show)
{
    for (wxWindow* w : windows)
        w->Show(show);
}

// Shows the buttons of a band whose colours the band offers in the mode
// and hides the others; the buttons' labels are their colours.
template <size_t N>
void ShowOfferedColours(const std::array<wxButton*, N>& buttons, bool fiveBands, int band)
{
    for (wxButton* b : buttons)
        b->Show(BandOffersColour(fiveBands, band, b->GetLabel()));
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
    ShowOfferedColours(m_band5Buttons, false, 5);
    // Band 4 is the tolerance band: only colours with a tolerance.
    ShowOfferedColours(m_band4Buttons, false, 4);
    // Band 3 is the multiplier: silver and gold are factors.
    ShowOfferedColours(m_band3Buttons, false, 3);
}

void myWin::EnterFiveBandMode()
{
    m_colourReading->SetLabel(L"读数:");
    m_colourTolerance->SetLabel(L"误差:");
    for (int band = 1; band <= 5; ++band)
        BandDisplay(band)->SetLabel(wxEmptyString);

    ShowAll({m_bandTitle5, m_bandColour5}, true);
    // Band 4 is the multiplier: all its colours again.
    ShowOfferedColours(m_band4Buttons, true, 4);
    // Band 3 is a digit; band 5 has no orange tolerance.
    ShowOfferedColours(m_band3Buttons, true, 3);
    ShowOfferedColours(m_band5Buttons, true, 5);
}
