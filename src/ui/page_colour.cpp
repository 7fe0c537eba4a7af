// Page 4: colour-band resistor reader.
#include "MyCalculate.h"

#include "controls.h"
#include "first_show.h"
#include "scale.h"

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// The resistor colours are fixed whatever the desktop theme: a black band
// is black and a white band white in a dark or high-contrast theme too. The
// values are what the standard light theme gives (Adwaita on GTK, the default
// Windows colours), so that nothing changes there.
struct BandPalette
{
    wxColour black, white, silver;
    wxColour lightText, darkText, buttonText;
};

BandPalette Palette()
{
#ifdef __WXMSW__
    return {wxColour(0, 0, 0), wxColour(255, 255, 255), wxColour(227, 227, 227),
            wxColour(255, 255, 225), wxColour(0, 0, 0), wxColour(0, 0, 0)};
#else
    return {wxColour(0, 0, 0), wxColour(255, 255, 255), wxColour(0xF1, 0xF0, 0xEE),
            wxColour(255, 255, 255), wxColour(0, 0, 0, 0xCC), wxColour(0x2E, 0x34, 0x36)};
#endif
}

// Look of a colour button; the same colour looks the same in every band.
struct ButtonLook
{
    const wchar_t* name;
    wxColour background;
    wxColour text;
    bool smallFont; // 9 pt "宋体"
};

ButtonLook LookOf(const wxString& name)
{
    const BandPalette p = Palette();
    const wxColour light = p.lightText;
    const wxColour dark = p.darkText;
    const ButtonLook looks[] = {
        {L"黑", p.black, light, true},
        {L"棕", wxColour(128, 64, 0), light, true},
        {L"红", wxColour(255, 0, 0), light, true},
        {L"橙", wxColour(255, 128, 0), p.buttonText, false},
        {L"黄", wxColour(255, 255, 0), dark, true},
        {L"绿", wxColour(0, 128, 0), light, false},
        {L"蓝", wxColour(0, 0, 250), light, false},
        {L"紫", wxColour(200, 0, 128), dark, false},
        {L"灰", wxColour(192, 192, 192), dark, false},
        {L"白", p.white, p.buttonText, false},
        {L"银", p.silver, dark, true},
        {L"金", wxColour(200, 200, 0), p.buttonText, false},
    };
    for (const ButtonLook& look : looks)
        if (name == look.name)
            return look;
    return looks[0];
}

// Buttons that a band mode hides leave an empty place, also when the page is
// laid out again, so the colours never shift between the rows.
constexpr int kKeepPlace = wxRESERVE_SPACE_EVEN_IF_HIDDEN;

const wchar_t* const kDigitColours[] = {L"黑", L"棕", L"红", L"橙", L"黄", L"绿", L"蓝", L"紫", L"灰", L"白", L"银", L"金"};
const wchar_t* const kToleranceBandColours[] = {L"棕", L"红", L"橙", L"银", L"金", L"绿", L"蓝", L"紫", L"灰"};

template <size_t N>
void CreateColourButtons(wxWindow* parent, int firstId, const wchar_t* const* names,
                         std::array<wxButton*, N>& buttons)
{
    for (size_t i = 0; i < N; ++i) {
        const ButtonLook look = LookOf(names[i]);
        const wxFont font = look.smallFont ? SongFont(9, wxFONTWEIGHT_NORMAL) : wxNullFont;
        buttons[i] = MakeControl<wxButton>(Look{font, look.text, look.background}, parent,
                                           firstId + int(i), names[i], wxDefaultPosition,
                                           Scaled(parent, wxSize(26, 26)), wxBORDER_NONE);
    }
}

wxStaticText* CreateBandDisplay(wxWindow* parent)
{
    const Look look{wxFont(14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, L"微软雅黑"),
                    Palette().darkText, Palette().white};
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
    m_colourPage = NewPagePanel(wxID_ANY);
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
    CreateColourButtons(panel, ID_BAND1_FIRST_BUTTON, kDigitColours, m_band1Buttons);
    addColumn(DigitBandColumn(m_bandTitle1, m_bandColour1, m_band1Buttons));

    m_bandTitle2 = CreateLabel(panel, L"第二环");
    m_bandColour2 = CreateBandDisplay(panel);
    CreateColourButtons(panel, ID_BAND2_FIRST_BUTTON, kDigitColours, m_band2Buttons);
    addColumn(DigitBandColumn(m_bandTitle2, m_bandColour2, m_band2Buttons));

    m_bandTitle3 = CreateLabel(panel, L"第三环");
    m_bandColour3 = CreateBandDisplay(panel);
    CreateColourButtons(panel, ID_BAND3_FIRST_BUTTON, kDigitColours, m_band3Buttons);
    addColumn(DigitBandColumn(m_bandTitle3, m_bandColour3, m_band3Buttons));

    m_bandTitle4 = CreateLabel(panel, L"第四环");
    m_bandColour4 = CreateBandDisplay(panel);
    CreateColourButtons(panel, ID_BAND4_FIRST_BUTTON, kDigitColours, m_band4Buttons);
    addColumn(DigitBandColumn(m_bandTitle4, m_bandColour4, m_band4Buttons));

    // Band 5 has no black: a blank in its place keeps band 5's colours level
    // with the same colours of the other bands.
    m_bandTitle5 = CreateLabel(panel, L"第五环");
    m_bandColour5 = CreateBandDisplay(panel);
    m_band5Blank = MakeStaticText(LabelLook(panel), panel, wxEmptyString, wxSize(26, 26));
    CreateColourButtons(panel, ID_BAND5_FIRST_BUTTON, kToleranceBandColours, m_band5Buttons);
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

    FinishPage(panel, pageSizer);
}
