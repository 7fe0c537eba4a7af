// The pictures: what each picture control shows (on the screen, pixel for
// pixel) is the picture as the toolkit decodes the XPM data, at 1x on an
// ordinary screen and the separately drawn 2x picture on a screen scaled to
// 200 %; pages that are not shown yet do not decode theirs.
#include "gui_support.h"

#include "pictures.h"
#include "screen_grab.h"

#include <wx/iconbndl.h>
#include <wx/image.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "about_qr.xpm"
#include "about_qr_2x.xpm"
#include "app_icon.xpm"
#include "app_icon_2x.xpm"
#include "node_voltage.xpm"
#include "node_voltage_2x.xpm"
#include "parallel_resistance.xpm"
#include "parallel_resistance_2x.xpm"
#include "regulator.xpm"
#include "regulator_2x.xpm"
#include "series_divider.xpm"
#include "series_divider_2x.xpm"

namespace {

using Xpm = const char* const*;

// Opens up the picture controls of the window under test.
struct PictureControls : WindowUnderTest
{
    using Member = wxStaticBitmap* MyCalculate::*;
    static constexpr Member series = &PictureControls::m_seriesBitmap;
    static constexpr Member parallel = &PictureControls::m_parallelBitmap;
    static constexpr Member regulator = &PictureControls::m_regulatorBitmap;
    static constexpr Member node = &PictureControls::m_nodeBitmap;
    static constexpr Member about = &PictureControls::m_aboutQrBitmap;
};

struct PagePicture
{
    const char* name;
    int menuId;
    PictureControls::Member control;
    Xpm xpm1x;
    Xpm xpm2x;
};

const PagePicture kPages[] = {
    {"series", ID_MENU_SERIES, PictureControls::series, series_divider_xpm, series_divider_2x_xpm},
    {"parallel", ID_MENU_PARALLEL, PictureControls::parallel, parallel_resistance_xpm, parallel_resistance_2x_xpm},
    {"regulator", ID_MENU_REGULATOR, PictureControls::regulator, regulator_xpm, regulator_2x_xpm},
    {"node", ID_MENU_NODE, PictureControls::node, node_voltage_xpm, node_voltage_2x_xpm},
    {"about", ID_MENU_ABOUT, PictureControls::about, about_qr_xpm, about_qr_2x_xpm},
};

// Empty when the two images are the same pixel for pixel (colour and mask),
// else what differs.
std::string Difference(const wxImage& actual, const wxImage& expected)
{
    if (!actual.IsOk() || !expected.IsOk())
        return actual.IsOk() ? "no expected picture" : "no picture";
    if (actual.GetSize() != expected.GetSize())
        return "size " + std::to_string(actual.GetWidth()) + " x " + std::to_string(actual.GetHeight()) +
               " instead of " + std::to_string(expected.GetWidth()) + " x " +
               std::to_string(expected.GetHeight());
    if (actual.HasMask() != expected.HasMask())
        return expected.HasMask() ? "transparency lost" : "transparency added";
    if (actual.HasAlpha() != expected.HasAlpha())
        return "alpha channel differs";
    long differing = 0;
    const int w = expected.GetWidth(), h = expected.GetHeight();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool maskedA = actual.HasMask() && actual.IsTransparent(x, y);
            const bool maskedE = expected.HasMask() && expected.IsTransparent(x, y);
            if (maskedA != maskedE ||
                (!maskedE && (actual.GetRed(x, y) != expected.GetRed(x, y) ||
                              actual.GetGreen(x, y) != expected.GetGreen(x, y) ||
                              actual.GetBlue(x, y) != expected.GetBlue(x, y))) ||
                (expected.HasAlpha() && actual.GetAlpha(x, y) != expected.GetAlpha(x, y)))
                ++differing;
        }
    return differing ? std::to_string(differing) + " of " + std::to_string(w * h) + " pixels differ"
                     : std::string();
}

// Empty when the screen shows picture (in device pixels) centred in the
// control, as the toolkit draws it (one pixel of rounding either way).
std::string ScreenDifference(wxStaticBitmap* control, const wxImage& picture)
{
    const double scale = control->GetDPIScaleFactor();
    const wxRect logical = control->GetScreenRect();
    const wxRect device(wxRound(logical.x * scale), wxRound(logical.y * scale),
                        wxRound(logical.width * scale), wxRound(logical.height * scale));
    const int left = (device.width - picture.GetWidth()) / 2;
    const int top = (device.height - picture.GetHeight()) / 2;
    std::string best = "nothing grabbed";
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const wxRect area(device.x + left + dx, device.y + top + dy, picture.GetWidth(),
                              picture.GetHeight());
            const std::string difference = Difference(GrabScreen(area), picture);
            if (difference.empty())
                return difference;
            best = difference;
        }
    return best;
}

using PictureTest = WindowTest;

// The program's reader gives what the toolkit's reader gives, for every
// picture at both sizes (icon with transparency, one and two characters per
// pixel).
TEST_F(PictureTest, ReaderMatchesTheToolkitsXpmReader)
{
    const std::pair<const char*, Xpm> all[] = {
        {"series_divider", series_divider_xpm}, {"series_divider_2x", series_divider_2x_xpm},
        {"parallel_resistance", parallel_resistance_xpm}, {"parallel_resistance_2x", parallel_resistance_2x_xpm},
        {"regulator", regulator_xpm}, {"regulator_2x", regulator_2x_xpm},
        {"node_voltage", node_voltage_xpm}, {"node_voltage_2x", node_voltage_2x_xpm},
        {"about_qr", about_qr_xpm}, {"about_qr_2x", about_qr_2x_xpm},
        {"app_icon", app_icon_xpm}, {"app_icon_2x", app_icon_2x_xpm},
    };
    for (const auto& [name, xpm] : all) {
        const wxImage toolkit(xpm);
        ASSERT_TRUE(toolkit.IsOk()) << name;
        EXPECT_EQ(Difference(ReadXpm(xpm), toolkit), "") << name;
    }
    EXPECT_TRUE(wxImage(app_icon_xpm).HasMask()) << "the icon lost its transparent surroundings";
}

// Data the quick reader does not take (named colours, three characters per
// pixel, transparency beside magenta) still reads as the toolkit reads it.
TEST_F(PictureTest, ReaderHandsOtherXpmDataToTheToolkit)
{
    static const char* const named[] = {"2 1 2 1", "a c black", "b c gray50", "ab"};
    static const char* const wide[] = {"2 1 2 3", "aaa c #102030", "bbb c #405060", "aaabbb"};
    static const char* const magenta[] = {"3 1 3 1", "a c None", "b c #FF00FF", "c c #00FF00", "abc"};
    for (Xpm xpm : {named, wide, magenta}) {
        const wxImage toolkit(xpm);
        ASSERT_TRUE(toolkit.IsOk()) << xpm[0];
        EXPECT_EQ(Difference(ReadXpm(xpm), toolkit), "") << xpm[0];
    }
    const wxImage image = ReadXpm(magenta);
    EXPECT_TRUE(image.IsTransparent(0, 0));
    EXPECT_FALSE(image.IsTransparent(1, 0));
    EXPECT_FALSE(image.IsTransparent(2, 0));
}

// The bundles hand out the drawn 1x and 2x pictures themselves and make other
// sizes (fractional scales) from them.
TEST_F(PictureTest, BundlesGiveTheDrawnSizesAndMakeOthers)
{
    for (const PagePicture& page : kPages) {
        const wxImage picture1x(page.xpm1x), picture2x(page.xpm2x);
        const Picture id = page.control == PictureControls::series      ? Picture::SeriesDivider
                           : page.control == PictureControls::parallel  ? Picture::ParallelResistance
                           : page.control == PictureControls::regulator ? Picture::Regulator
                           : page.control == PictureControls::node      ? Picture::NodeVoltage
                                                                        : Picture::AboutQr;
        const wxBitmapBundle bundle = PictureBundle(id);
        EXPECT_EQ(bundle.GetDefaultSize(), picture1x.GetSize()) << page.name;
        EXPECT_EQ(bundle.GetPreferredBitmapSizeAtScale(1.0), picture1x.GetSize()) << page.name;
        EXPECT_EQ(bundle.GetPreferredBitmapSizeAtScale(2.0), picture2x.GetSize()) << page.name;
        EXPECT_EQ(Difference(bundle.GetBitmap(picture1x.GetSize()).ConvertToImage(), picture1x), "") << page.name;
        EXPECT_EQ(Difference(bundle.GetBitmap(picture2x.GetSize()).ConvertToImage(), picture2x), "") << page.name;
        for (const double scale : {1.5, 3.0}) {
            const wxSize size(wxRound(picture1x.GetWidth() * scale), wxRound(picture1x.GetHeight() * scale));
            EXPECT_EQ(bundle.GetBitmap(size).GetSize(), size) << page.name << " at " << scale;
        }
    }
}

// Only the page shown at start has its picture while the window opens: the
// other pages are built when first shown.
TEST_F(PictureTest, OnlyThePageShownAtStartHasItsPictureAtStart)
{
    EXPECT_TRUE((win->*PictureControls::series)->GetBitmap().IsOk());
    for (const PagePicture& page : kPages) {
        if (page.menuId != ID_MENU_SERIES) {
            EXPECT_EQ(win->*page.control, nullptr) << page.name << " built before its page was shown";
        }
    }
}

struct Visit
{
    const char* name;
    std::vector<int> before; // pages chosen first, in this order
    int page;                // index into kPages
};

// Each page's picture, shown first straight away or after other pages.
const Visit kVisits[] = {
    {"series at start", {}, 0},
    {"series after the others", {ID_MENU_ABOUT, ID_MENU_COLOUR, ID_MENU_NODE, ID_MENU_SERIES}, 0},
    {"parallel first", {}, 1},
    {"parallel after regulator and SMD", {ID_MENU_REGULATOR, ID_MENU_SMD}, 1},
    {"regulator first", {}, 2},
    {"regulator after node and about", {ID_MENU_NODE, ID_MENU_ABOUT}, 2},
    {"node first", {}, 3},
    {"node after colour and parallel", {ID_MENU_COLOUR, ID_MENU_PARALLEL}, 3},
    {"about first", {}, 4},
    {"about after every other page", {ID_MENU_SERIES, ID_MENU_PARALLEL, ID_MENU_REGULATOR, ID_MENU_NODE, ID_MENU_COLOUR, ID_MENU_SMD}, 4},
};

std::string TestName(const char* text)
{
    std::string name = text;
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

// Names the case in test listings.
void PrintTo(const Visit& visit, std::ostream* out)
{
    *out << TestName(visit.name);
}

class PagePictureTest : public WindowTest, public testing::WithParamInterface<Visit>
{
};

TEST_P(PagePictureTest, ShowsTheXpmPicturePixelForPixel)
{
    if (win->GetDPIScaleFactor() != 1.0)
        GTEST_SKIP() << "for an unscaled screen";
    const Visit& visit = GetParam();
    const PagePicture& page = kPages[visit.page];
    for (int id : visit.before)
        ChooseMenu(id);
    ChooseMenu(page.menuId);
    wxStaticBitmap* control = win->*page.control;
    ASSERT_TRUE(control->IsShownOnScreen());

    const wxImage expected(page.xpm1x);
    EXPECT_EQ(Difference(control->GetBitmap().ConvertToImage(), expected), "");
    std::string onScreen;
    EXPECT_TRUE(WaitFor([&] { return (onScreen = ScreenDifference(control, expected)).empty(); }))
        << "on the screen: " << onScreen;
    // The control's room in the layout holds the picture.
    EXPECT_GE(control->GetSize().x, expected.GetWidth());
    EXPECT_GE(control->GetSize().y, expected.GetHeight());
}

INSTANTIATE_TEST_SUITE_P(Pages, PagePictureTest, testing::ValuesIn(kVisits),
                         [](const testing::TestParamInfo<Visit>& info) { return TestName(info.param.name); });

TEST_F(PictureTest, WindowIconIsTheXpmIcon)
{
    if (win->GetDPIScaleFactor() != 1.0)
        GTEST_SKIP() << "for an unscaled screen";
    const wxIconBundle icons = win->GetIcons();
    ASSERT_EQ(icons.GetIconCount(), 1u);
    const wxIcon icon = icons.GetIconByIndex(0);
    EXPECT_EQ(Difference(wxBitmap(icon).ConvertToImage(), wxImage(app_icon_xpm)), "");
}

// ---------------------------------------------------------------- 2x ------
// Run with GDK_SCALE=2.

class PagePictureAtScale2Test : public WindowTest, public testing::WithParamInterface<int>
{
};

TEST_P(PagePictureAtScale2Test, DrawsTheTwiceSizedPicture)
{
    ASSERT_EQ(win->GetDPIScaleFactor(), 2.0) << "run with GDK_SCALE=2";
    const PagePicture& page = kPages[GetParam()];
    ChooseMenu(page.menuId);
    wxStaticBitmap* control = win->*page.control;
    ASSERT_TRUE(control->IsShownOnScreen());

    const wxImage picture2x(page.xpm2x);
    const wxImage picture1x(page.xpm1x);
    ASSERT_EQ(picture2x.GetSize(), picture1x.GetSize() * 2) << page.name;
    // A rescaled 1x picture would not pass for the 2x one.
    EXPECT_NE(Difference(picture1x.Scale(picture2x.GetWidth(), picture2x.GetHeight(), wxIMAGE_QUALITY_HIGH),
                         picture2x), "") << page.name;

    EXPECT_EQ(Difference(control->GetBitmap().ConvertToImage(), picture2x), "") << page.name;
    std::string onScreen;
    EXPECT_TRUE(WaitFor([&] { return (onScreen = ScreenDifference(control, picture2x)).empty(); }))
        << page.name << " on the screen: " << onScreen;
    // It takes the same room in the layout as at 1x.
    EXPECT_EQ(control->GetBestSize(), picture1x.GetSize()) << page.name;
}

INSTANTIATE_TEST_SUITE_P(Pages, PagePictureAtScale2Test, testing::Range(0, 5),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(kPages[info.param].name);
                         });

TEST_F(PictureTest, AtScale2TheWindowIconComesAtBothSizes)
{
    ASSERT_EQ(win->GetDPIScaleFactor(), 2.0) << "run with GDK_SCALE=2";
    const wxIconBundle icons = win->GetIcons();
    ASSERT_EQ(icons.GetIconCount(), 2u);
    EXPECT_EQ(Difference(wxBitmap(icons.GetIcon(wxSize(32, 32), wxIconBundle::FALLBACK_NONE)).ConvertToImage(),
                         wxImage(app_icon_xpm)), "");
    EXPECT_EQ(Difference(wxBitmap(icons.GetIcon(wxSize(64, 64), wxIconBundle::FALLBACK_NONE)).ConvertToImage(),
                         wxImage(app_icon_2x_xpm)), "");
}

// ------------------------------------------------------ larger text ------
// Run with GDK_DPI_SCALE=1.25 or 1.5 and VOLTARO_EXPECT_TEXT_SCALE the same:
// the pictures grow with the text, made from the 2x pictures, never enlarged
// from the 1x ones.

class PagePictureAtTextScaleTest : public WindowTest, public testing::WithParamInterface<int>
{
};

TEST_P(PagePictureAtTextScaleTest, DrawsTheTwiceSizedPictureScaledDown)
{
    const char* given = std::getenv("VOLTARO_EXPECT_TEXT_SCALE");
    ASSERT_NE(given, nullptr) << "run with GDK_DPI_SCALE and VOLTARO_EXPECT_TEXT_SCALE";
    const double scale = std::atof(given);
    const PagePicture& page = kPages[GetParam()];
    ChooseMenu(page.menuId);
    wxStaticBitmap* control = win->*page.control;
    ASSERT_TRUE(control->IsShownOnScreen());

    const wxImage picture1x(page.xpm1x), picture2x(page.xpm2x);
    const wxSize size(wxRound(picture1x.GetWidth() * scale), wxRound(picture1x.GetHeight() * scale));
    const wxImage expected = picture2x.Scale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
    EXPECT_NE(Difference(picture1x.Scale(size.x, size.y, wxIMAGE_QUALITY_HIGH), expected), "") << page.name;

    EXPECT_EQ(Difference(control->GetBitmap().ConvertToImage(), expected), "") << page.name;
    std::string onScreen;
    EXPECT_TRUE(WaitFor([&] { return (onScreen = ScreenDifference(control, expected)).empty(); }))
        << page.name << " on the screen: " << onScreen;
    EXPECT_EQ(control->GetBestSize(), size) << page.name;
}

INSTANTIATE_TEST_SUITE_P(Pages, PagePictureAtTextScaleTest, testing::Range(0, 5),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(kPages[info.param].name);
                         });

} // namespace
