// The resistor colours look the same in every desktop theme. A run in the
// standard light theme records every colour button and band display as the
// screen shows it (VOLTARO_THEME_ROLE=record); runs in a dark and a
// high-contrast theme compare the screen with that record (=compare). The
// file is VOLTARO_THEME_SAMPLES. The standard value page's drawn bands are
// checked against the colour table in every theme.
#include "gui_support.h"
#include "screen_grab.h"

#include "band_look.h"
#include "band_strip.h"
#include "gain_circuit.h"
#include "timing_parts.h"

#include <wx/choice.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The inside of a control as drawn on the screen; the frame around a band
// display belongs to the theme.
wxImage Inside(wxWindow* control)
{
    return GrabScreen(control->GetScreenRect().Deflate(3));
}

std::string Encode(const wxImage& image)
{
    std::ostringstream out;
    out << image.GetWidth() << 'x' << image.GetHeight() << ' ';
    const unsigned char* p = image.GetData();
    for (int i = 0; i < image.GetWidth() * image.GetHeight() * 3; ++i)
        out << "0123456789abcdef"[p[i] >> 4] << "0123456789abcdef"[p[i] & 15];
    return out.str();
}

double RelativeLuminance(const unsigned char* rgb)
{
    const auto linear = [](unsigned char c) {
        const double s = c / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(rgb[0]) + 0.7152 * linear(rgb[1]) + 0.0722 * linear(rgb[2]);
}

// The background is the commonest colour; the text's strongest pixel gives
// the contrast (as the web's contrast ratio, 1 to 21).
struct Reading
{
    wxColour background;
    double contrast = 1;
};

Reading Read(const wxImage& image)
{
    std::map<unsigned long, int> counts;
    const unsigned char* p = image.GetData();
    const int pixels = image.GetWidth() * image.GetHeight();
    for (int i = 0; i < pixels; ++i)
        ++counts[(unsigned long)p[3 * i] << 16 | p[3 * i + 1] << 8 | p[3 * i + 2]];
    unsigned long common = 0;
    int most = 0;
    for (const auto& [rgb, n] : counts)
        if (n > most)
            most = n, common = rgb;
    const unsigned char bg[3] = {(unsigned char)(common >> 16), (unsigned char)(common >> 8), (unsigned char)common};
    Reading reading;
    reading.background = wxColour(bg[0], bg[1], bg[2]);
    const double lb = RelativeLuminance(bg);
    for (int i = 0; i < pixels; ++i) {
        const double l = RelativeLuminance(p + 3 * i);
        reading.contrast = std::max(reading.contrast, (std::max(l, lb) + 0.05) / (std::min(l, lb) + 0.05));
    }
    return reading;
}

class ThemeColours : public WindowTest
{
protected:
    std::vector<wxButton*> Buttons(int band)
    {
        switch (band) {
        case 1: return {win->m_band1Buttons.begin(), win->m_band1Buttons.end()};
        case 2: return {win->m_band2Buttons.begin(), win->m_band2Buttons.end()};
        case 3: return {win->m_band3Buttons.begin(), win->m_band3Buttons.end()};
        case 4: return {win->m_band4Buttons.begin(), win->m_band4Buttons.end()};
        default: return {win->m_band5Buttons.begin(), win->m_band5Buttons.end()};
        }
    }

    wxStaticText* Display(int band)
    {
        wxStaticText* d[] = {win->m_bandColour1, win->m_bandColour2, win->m_bandColour3,
                             win->m_bandColour4, win->m_bandColour5};
        return d[band - 1];
    }

    // Every shown colour button and band display, by mode, band and colour.
    std::map<std::string, wxImage> Screen()
    {
        std::map<std::string, wxImage> shown;
        ChooseMenu(ID_MENU_COLOUR);
        for (wxRadioButton* mode : {win->m_radioFourBand, win->m_radioFiveBand}) {
            Click(mode);
            EXPECT_TRUE(WaitFor([mode] { return mode->GetValue(); }));
            const std::string modeName = mode == win->m_radioFourBand ? "four" : "five";
            for (int band = 1; band <= 5; ++band) {
                wxButton* first = nullptr;
                for (wxButton* b : Buttons(band)) {
                    if (!b->IsShown())
                        continue;
                    first = first ? first : b;
                    shown[modeName + " band " + std::to_string(band) + " " +
                          b->GetLabel().utf8_string()] = wxImage();
                }
                if (!first)
                    continue;
                // The display shows its colour's name once one is chosen.
                Click(first);
                wxStaticText* display = Display(band);
                EXPECT_TRUE(WaitFor([&] { return display->GetLabel() == first->GetLabel(); }));
                shown[modeName + " display " + std::to_string(band)] = wxImage();
            }
            // The focus ring and the hover look are the theme's: away with them.
            mode->SetFocus();
            wxUIActionSimulator().MouseMove(mode->GetScreenPosition());
            // Newly shown buttons are drawn a moment later.
            const auto grab = [&] {
                bool allDrawn = true;
                for (auto& [key, image] : shown) {
                    if (key.rfind(modeName, 0) != 0)
                        continue;
                    const int band = key[key.find_first_of("12345")] - '0';
                    if (key.find("display") != std::string::npos) {
                        image = Inside(Display(band));
                    } else {
                        const wxString label = wxString::FromUTF8(key.substr(key.rfind(' ') + 1));
                        for (wxButton* b : Buttons(band))
                            if (b->GetLabel() == label)
                                image = Inside(b);
                    }
                    allDrawn = allDrawn && Read(image).contrast > 1;
                }
                return allDrawn;
            };
            WaitFor(grab);
            Settle(100);
            grab();
        }
        return shown;
    }
};

TEST_F(ThemeColours, ResistorColoursDoNotFollowTheTheme)
{
    const char* file = std::getenv("VOLTARO_THEME_SAMPLES");
    const char* roleText = std::getenv("VOLTARO_THEME_ROLE");
    if (!file || !roleText)
        GTEST_SKIP() << "run through CTest: it sets VOLTARO_THEME_SAMPLES and VOLTARO_THEME_ROLE";
    const std::string role = roleText;
    const auto shown = Screen();

    for (const auto& [key, image] : shown) {
        ASSERT_TRUE(image.IsOk()) << key;
        EXPECT_GE(Read(image).contrast, 3.0) << key << ": its text does not stand out" << Read(image).background.GetAsString(wxC2S_HTML_SYNTAX).utf8_string() << image.GetWidth() << "x" << image.GetHeight();
    }

    if (role == "record") {
        // The reference theme itself: black is black, white white, and
        // silver is not grey.
        EXPECT_EQ(Read(shown.at("five band 1 黑")).background, wxColour(0, 0, 0));
        EXPECT_EQ(Read(shown.at("five band 1 白")).background, wxColour(255, 255, 255));
        EXPECT_NE(Read(shown.at("five band 4 银")).background, Read(shown.at("five band 4 灰")).background);
        EXPECT_EQ(Read(shown.at("five display 1")).background, wxColour(255, 255, 255));
        std::ofstream out(file);
        for (const auto& [key, image] : shown)
            out << key << '\t' << Encode(image) << '\n';
        ASSERT_TRUE(out.good()) << file;
        return;
    }

    ASSERT_EQ(role, "compare");
    std::ifstream in(file);
    ASSERT_TRUE(in.good()) << "no record from the light theme in " << file;
    std::map<std::string, std::string> recorded;
    for (std::string line; std::getline(in, line);)
        recorded[line.substr(0, line.find('\t'))] = line.substr(line.find('\t') + 1);
    EXPECT_EQ(recorded.size(), shown.size());
    for (const auto& [key, image] : shown) {
        ASSERT_EQ(recorded.count(key), 1u) << key;
        EXPECT_TRUE(recorded.at(key) == Encode(image))
            << key << " is drawn otherwise than in the light theme; its background is "
            << Read(image).background.GetAsString(wxC2S_HTML_SYNTAX).utf8_string();
    }
}

// The colours of the bands drawn along the middle of a resistor strip, left
// to right: the runs of one colour at least two pixels wide, less the wire
// at both ends and the body, whose colour is the first after the wire.
std::vector<wxColour> DrawnBands(const wxImage& strip)
{
    std::vector<std::pair<wxColour, int>> runs;
    const int y = strip.GetHeight() / 2;
    for (int x = 0; x < strip.GetWidth(); ++x) {
        const wxColour c(strip.GetRed(x, y), strip.GetGreen(x, y), strip.GetBlue(x, y));
        if (runs.empty() || runs.back().first != c)
            runs.push_back({c, 0});
        ++runs.back().second;
    }
    runs.erase(std::remove_if(runs.begin(), runs.end(), [](const auto& run) { return run.second < 2; }),
               runs.end());
    if (runs.size() < 3)
        return {};
    std::vector<wxColour> bands;
    const wxColour body = runs[1].first;
    for (size_t i = 2; i + 1 < runs.size(); ++i)
        if (runs[i].first != body)
            bands.push_back(runs[i].first);
    return bands;
}

std::string Names(const std::vector<wxColour>& colours)
{
    std::string names;
    for (const wxColour& c : colours)
        names += c.GetAsString(wxC2S_HTML_SYNTAX).utf8_string() + " ";
    return names;
}

TEST_F(ThemeColours, StandardPageDrawsTheNearestValuesBands)
{
    const struct
    {
        int seriesDowns; // from E24
        const char* target;
        std::vector<const wchar_t*> bands;
    } searches[] = {
        // E24: 3.9 kΩ, orange white, ×100 red, 5 % gold.
        {0, "3k8", {L"橙", L"白", L"红", L"金"}},
        // E96: 3.83 kΩ, orange grey orange, ×10 brown, 1 % brown.
        {2, "3793.10", {L"橙", L"灰", L"橙", L"棕", L"棕"}},
    };
    ChooseMenu(kStandardMenuItem);
    for (const auto& search : searches) {
        wxChoice* choice = win->Standard().m_seriesChoice;
        choice->SetFocus();
        ASSERT_TRUE(WaitFor([choice] { return wxWindow::FindFocus() == choice; }));
        for (int i = 0; i < search.seriesDowns; ++i) {
            const int before = choice->GetSelection();
            Key(WXK_DOWN);
            ASSERT_TRUE(WaitFor([&] { return choice->GetSelection() == before + 1; }));
        }
        Erase(win->Standard().m_targetText);
        Type(win->Standard().m_targetText, search.target, search.target);
        Key(WXK_RETURN);
        std::vector<wxColour> expected;
        wxString names;
        for (const wchar_t* name : search.bands) {
            expected.push_back(BandLookOf(name).background);
            names += name;
        }
        BandStrip* strip = win->Standard().m_rows[1].bands;
        ASSERT_TRUE(WaitFor([&] { return win->Standard().m_rows[1].colours->GetLabel() == names; }))
            << win->Standard().m_rows[1].colours->GetLabel();
        // No pointer over the strip: its tooltip would cover it.
        wxUIActionSimulator().MouseMove(win->Standard().m_title->GetScreenPosition());
        // The strip is drawn a moment after its bands are set.
        std::vector<wxColour> drawn;
        WaitFor([&] { return (drawn = DrawnBands(GrabScreen(strip->GetScreenRect()))) == expected; });
        EXPECT_EQ(Names(drawn), Names(expected)) << search.target;
    }
}

// The op-amp page's circuits are drawn on the page's own background in its
// text colour, and so stay readable in every theme.
TEST_F(ThemeColours, AmplifierCircuitsAreDrawnInThePagesColours)
{
    ChooseMenu(kAmplifierMenuItem);
    GainCircuit* circuit = win->Amplifier().m_circuit;
    const wxColour page = circuit->GetParent()->GetBackgroundColour();
    for (wxRadioButton* radio : {win->Amplifier().m_invertingRadio, win->Amplifier().m_nonInvertingRadio}) {
        Click(radio);
        ASSERT_TRUE(WaitFor([radio] { return radio->GetValue(); }));
        wxUIActionSimulator().MouseMove(win->Amplifier().m_title->GetScreenPosition());
        Reading reading;
        WaitFor([&] { return (reading = Read(GrabScreen(circuit->GetScreenRect()))).contrast > 4.5; });
        const std::string what = circuit->Name().utf8_string() + " on " + page.GetAsString().utf8_string();
        EXPECT_NEAR(reading.background.Red(), page.Red(), 2) << what;
        EXPECT_NEAR(reading.background.Green(), page.Green(), 2) << what;
        EXPECT_NEAR(reading.background.Blue(), page.Blue(), 2) << what;
        EXPECT_GT(reading.contrast, 4.5) << what;
    }
}

} // namespace

namespace {

// Relative luminance (sRGB), 0 for black to 1 for white.
double Luminance(const wxColour& c)
{
    const auto channel = [](unsigned char v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.Red()) + 0.7152 * channel(c.Green()) + 0.0722 * channel(c.Blue());
}

double Contrast(const wxColour& a, const wxColour& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The quantities Ohm's law writes are drawn lighter than those typed, and
// stay readable on the field in every theme.
TEST_F(ThemeColours, OhmsLawWrittenQuantitiesAreLighterAndReadable)
{
    ChooseMenu(kOhmMenuItem);
    wxTextCtrl* volts = win->Ohm().m_fields[kOhmVolts];
    wxTextCtrl* amperes = win->Ohm().m_fields[kOhmAmperes];
    Type(volts, "12", "12");
    Type(win->Ohm().m_fields[kOhmOhms], "470", "470");
    Key(WXK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return amperes->GetValue() == L"25.53mA"; }));
    const wxColour field = amperes->GetBackgroundColour();
    const wxColour written = amperes->GetForegroundColour();
    const wxColour typed = volts->GetForegroundColour();
    EXPECT_NE(written, typed);
    EXPECT_LT(Contrast(written, field), Contrast(typed, field));
    EXPECT_GE(Contrast(written, field), 2.0) << written.GetAsString().utf8_string() << " on "
                                             << field.GetAsString().utf8_string();
}

} // namespace

namespace {

// The RC and 555 pages' pictures are drawn on the page's own face in its
// text colour, in every theme: the picture's commonest colour is the page's
// as the screen shows it beside the picture, its curve stands out from it,
// and the RC's tolerance band is shaded between the two.
TEST_F(ThemeColours, TimingPicturesTakeThePagesColours)
{
    const struct
    {
        int menuItem;
        bool rc;
    } pages[] = {{kRcMenuItem, true}, {kTimerMenuItem, false}};
    for (const auto& page : pages) {
        ChooseMenu(page.menuItem);
        const TimingPageControls& c =
            page.rc ? static_cast<const TimingPageControls&>(win->Rc()) : win->Timer();
        Click(c.m_searchButton);
        ASSERT_TRUE(WaitFor([&c] { return c.m_picture->Figures().has_value(); }));
        // No pointer over the picture or the table.
        wxUIActionSimulator().MouseMove(c.m_title->GetScreenPosition());
        Settle(300);
        const wxRect shown = c.m_picture->GetScreenRect();
        const Reading picture = Read(GrabScreen(shown));
        // The page beside the picture, between it and the details.
        const wxColour face = Read(GrabScreen(wxRect(shown.GetLeft() - 6, shown.GetTop() + 2, 4, 4))).background;
        EXPECT_EQ(picture.background, face) << (page.rc ? "RC" : "555") << ": the picture is drawn on "
                                            << picture.background.GetAsString(wxC2S_HTML_SYNTAX).utf8_string()
                                            << ", the page is " << face.GetAsString(wxC2S_HTML_SYNTAX).utf8_string();
        EXPECT_GE(picture.contrast, 4.5) << (page.rc ? "RC" : "555");
        if (!page.rc)
            continue;
        // The band: pixels between the face and the ink, many of them.
        const wxImage image = GrabScreen(shown);
        const double faceLight = RelativeLuminance(std::array<unsigned char, 3>{face.Red(), face.Green(), face.Blue()}.data());
        int shaded = 0;
        const unsigned char* p = image.GetData();
        for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i) {
            const double l = RelativeLuminance(p + 3 * i);
            const double contrast = (std::max(l, faceLight) + 0.05) / (std::min(l, faceLight) + 0.05);
            shaded += contrast > 1.1 && contrast < 2.5;
        }
        EXPECT_GT(shaded, image.GetWidth() * image.GetHeight() / 50) << "no shaded band";
    }
}

} // namespace

