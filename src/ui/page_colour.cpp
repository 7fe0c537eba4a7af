// Page 4: colour-band resistor reader.
#include "MyCalculate.h"

#include "band_look.h"
#include "colour_bands.h"
#include "controls.h"
#include "first_show.h"
#include "scale.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// Buttons that a band mode hides leave an empty place, also when the page is
// laid out again, so the colours never shift between the rows.
constexpr int kKeepPlace = wxRESERVE_SPACE_EVEN_IF_HIDDEN;

// The page's ids follow the bands' colours: each band's buttons take
// consecutive ids from its first.
static_assert(ID_BAND1_FIRST_BUTTON == ID_FIRST_COLOUR_BUTTON + ColourBandStart(1)
                  && ID_BAND2_FIRST_BUTTON == ID_FIRST_COLOUR_BUTTON + ColourBandStart(2)
                  && ID_BAND3_FIRST_BUTTON == ID_FIRST_COLOUR_BUTTON + ColourBandStart(3)
                  && ID_BAND4_FIRST_BUTTON == ID_FIRST_COLOUR_BUTTON + ColourBandStart(4)
                  && ID_BAND5_FIRST_BUTTON == ID_FIRST_COLOUR_BUTTON + ColourBandStart(5),
              "a band's first button id is not where the colours before it end");
static_assert(ID_LAST_COLOUR_BUTTON - ID_FIRST_COLOUR_BUTTON + 1 == ColourBandStart(6),
              "every colour of the bands has its button id");

// The buttons of band 1 to 5, one for each colour the band offers.
template <int Band, size_t N>
void CreateColourButtons(wxWindow* parent, int firstId, std::array<wxButton*, N>& buttons)
{
    constexpr ColourBandLayout layout = ColourBandColours(Band);
    static_assert(layout.count == N, "a band has as many buttons as colours");
    for (size_t i = 0; i < N; ++i) {
        const wchar_t* name = layout.names[i];
        const ButtonLook look = BandLookOf(name);
        const wxFont font = look.smallFont ? SongFont(9, wxFONTWEIGHT_NORMAL) : wxNullFont;
        buttons[i] = MakeControl<wxButton>(Look{font, look.text, look.background}, parent,
                                           firstId + int(i), name, wxDefaultPosition,
                                           Scaled(parent, wxSize(26, 26)), wxBORDER_NONE);
    }
}

wxStaticText* CreateBandDisplay(wxWindow* parent)
{
    const Look look{wxFont(14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, L"微软雅黑"),
                    BandDisplayText(), BandDisplayBackground()};
    return MakeStaticText(look, parent, wxEmptyString, wxSize(28, 28),
                          wxALIGN_CENTRE_HORIZONTAL | wxBORDER_SUNKEN);
}

// Title, display and buttons of one of bands 1 to 4; the multiplier bands
// close with a border all round their last button.
template <size_t N>
wxBoxSizer* DigitBandColumn(wxStaticText* title, wxStaticText* display, const std::array<wxButton*, N>& buttons)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(title, 0, wxALIGN_CENTER_HORIZONTAL, 10);
    column->Add(display, 0, wxALIGN_CENTER, 1);
    for (size_t i = 0; i < N; ++i) {
        const bool closing = N == 12 && i == N - 1;
        const int sides = closing ? wxALL : wxLEFT | wxRIGHT | wxTOP;
        column->Add(buttons[i], 0, wxALIGN_CENTER_HORIZONTAL | sides | kKeepPlace, i == 0 ? 8 : 5);
    }
    return column;
}

} // namespace

void MyCalculate::BuildColourPage()
{
    m_colourPage = NewPagePanel(PAGE_COLOUR, wxID_ANY);
    wxPanel* panel = m_colourPage;

    auto* pageSizer = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    m_colourTitle = CreateLabel(panel, L"色环电阻阻值计算", SongFont(14));
    left->Add(m_colourTitle, 0, wxEXPAND | wxALL, 5);

    auto* inner = new wxBoxSizer(wxVERTICAL);
    auto* modeRow = new wxBoxSizer(wxHORIZONTAL);
    m_modeBlank = MakeStaticText(LabelLook(panel), panel, wxEmptyString, wxSize(22, 22));
    modeRow->Add(m_modeBlank, 0, wxLEFT | wxRIGHT, 5);
    const Look modeLook{SongFont(11, wxFONTWEIGHT_NORMAL), {}, {}};
    m_radioFourBand = MakeControl<wxRadioButton>(modeLook, panel, ID_RADIO_FOUR_BAND, L"四环电阻",
                                                 wxDefaultPosition, SizeLater(), 0);
    m_radioFourBand->SetMinSize(wxDefaultSize);
    modeRow->Add(m_radioFourBand, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
    m_radioFiveBand = MakeControl<wxRadioButton>(modeLook, panel, ID_RADIO_FIVE_BAND, L"五环电阻",
                                                 wxDefaultPosition, SizeLater(), 0);
    m_radioFiveBand->SetMinSize(wxDefaultSize);
    modeRow->Add(m_radioFiveBand, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
    inner->Add(modeRow, 0, 0, 5);

    auto* bandRow = new wxBoxSizer(wxHORIZONTAL);
    const auto addColumn = [bandRow](wxBoxSizer* column) { bandRow->Add(column, 0, wxLEFT | wxRIGHT, 10); };

    m_bandTitle1 = CreateLabel(panel, L"第一环");
    m_bandColour1 = CreateBandDisplay(panel);
    CreateColourButtons<1>(panel, ID_BAND1_FIRST_BUTTON, m_band1Buttons);
    addColumn(DigitBandColumn(m_bandTitle1, m_bandColour1, m_band1Buttons));

    m_bandTitle2 = CreateLabel(panel, L"第二环");
    m_bandColour2 = CreateBandDisplay(panel);
    CreateColourButtons<2>(panel, ID_BAND2_FIRST_BUTTON, m_band2Buttons);
    addColumn(DigitBandColumn(m_bandTitle2, m_bandColour2, m_band2Buttons));

    m_bandTitle3 = CreateLabel(panel, L"第三环");
    m_bandColour3 = CreateBandDisplay(panel);
    CreateColourButtons<3>(panel, ID_BAND3_FIRST_BUTTON, m_band3Buttons);
    addColumn(DigitBandColumn(m_bandTitle3, m_bandColour3, m_band3Buttons));

    m_bandTitle4 = CreateLabel(panel, L"第四环");
    m_bandColour4 = CreateBandDisplay(panel);
    CreateColourButtons<4>(panel, ID_BAND4_FIRST_BUTTON, m_band4Buttons);
    addColumn(DigitBandColumn(m_bandTitle4, m_bandColour4, m_band4Buttons));

    // Band 5 has no black: a blank in its place keeps band 5's colours level
    // with the same colours of the other bands.
    m_bandTitle5 = CreateLabel(panel, L"第五环");
    m_bandColour5 = CreateBandDisplay(panel);
    m_band5Blank = MakeStaticText(LabelLook(panel), panel, wxEmptyString, wxSize(26, 26));
    CreateColourButtons<5>(panel, ID_BAND5_FIRST_BUTTON, m_band5Buttons);
    auto* column5 = new wxBoxSizer(wxVERTICAL);
    column5->Add(m_bandTitle5, 0, wxALIGN_CENTER_HORIZONTAL | kKeepPlace, 10);
    column5->Add(m_bandColour5, 0, wxALIGN_CENTER | kKeepPlace, 1);
    column5->Add(m_band5Blank, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    for (size_t i = 0; i < m_band5Buttons.size(); ++i) {
        const int sides = i == 0 ? wxLEFT | wxRIGHT
                        : i + 1 == m_band5Buttons.size() ? wxALL : wxLEFT | wxRIGHT | wxTOP;
        column5->Add(m_band5Buttons[i], 0, wxALIGN_CENTER_HORIZONTAL | sides | kKeepPlace, 5);
    }
    addColumn(column5);

    inner->Add(bandRow, 0, wxLEFT, 10);
    left->Add(inner, 1, wxEXPAND, 5);
    pageSizer->Add(left, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);

    auto* right = new wxBoxSizer(wxVERTICAL);
    for (wxStaticText*& blank : m_readingBlanks) {
        blank = CreateLabel(panel, wxEmptyString);
        right->Add(blank, 0, wxALL, 5);
    }
    const auto createResult = [panel]() {
        const Look look{SongFont(12, wxFONTWEIGHT_NORMAL), wxColour(255, 0, 0), wxNullColour};
        return MakeReadingText(look, panel, wxSize(120, -1));
    };
    m_colourReading = createResult();
    right->Add(m_colourReading, 0, wxALL, 10);
    m_colourTolerance = createResult();
    right->Add(m_colourTolerance, 0, wxALL, 10);
    pageSizer->Add(right, 1, wxEXPAND, 5);

    FinishPage(PAGE_COLOUR, panel, pageSizer);
}
