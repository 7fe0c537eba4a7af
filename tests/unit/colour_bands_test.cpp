#include "colour_bands.h"

#include "resistance_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The page's bands written out: a wrong colour table or band order shows
// here, whatever the code derives from them.
const std::vector<std::wstring> kDigitColours = {L"黑", L"棕", L"红", L"橙", L"黄", L"绿", L"蓝", L"紫", L"灰", L"白"};
const std::vector<std::wstring> kAllColours = {L"黑", L"棕", L"红", L"橙", L"黄", L"绿", L"蓝", L"紫", L"灰", L"白", L"银", L"金"};

TEST(ColourBandLayout, IsThePagesButtonOrder)
{
    const std::vector<std::wstring> bands[] = {
        kDigitColours, kDigitColours, kAllColours, kAllColours,
        {L"棕", L"红", L"橙", L"银", L"金", L"绿", L"蓝", L"紫", L"灰"},
    };
    for (int band = 1; band <= 5; ++band) {
        const ColourBandLayout layout = ColourBandColours(band);
        const std::vector<std::wstring> names(layout.names.begin(), layout.names.begin() + layout.count);
        EXPECT_EQ(names, bands[band - 1]) << "band " << band;
    }
    EXPECT_EQ(ColourBandColours(0).count, 0u);
    EXPECT_EQ(ColourBandColours(6).count, 0u);
}

TEST(BandOffersColour, ShowsWhatEachModeReads)
{
    struct Case
    {
        bool fiveBands;
        int band;
        std::vector<std::wstring> offered;
    };
    const std::vector<std::wstring> tolerances = {L"棕", L"红", L"绿", L"蓝", L"紫", L"灰", L"银", L"金"};
    const Case cases[] = {
        {false, 1, kDigitColours}, {false, 2, kDigitColours}, {false, 3, kAllColours},
        {false, 4, tolerances}, {false, 5, {}},
        {true, 1, kDigitColours}, {true, 2, kDigitColours}, {true, 3, kDigitColours},
        {true, 4, kAllColours}, {true, 5, tolerances},
        {false, 0, {}}, {true, 6, {}},
    };
    std::vector<std::wstring> names = kAllColours;
    names.insert(names.end(), {L"", L"粉", L"红 "});
    for (const Case& c : cases)
        for (const std::wstring& name : names) {
            const bool expected = std::find(c.offered.begin(), c.offered.end(), name) != c.offered.end();
            EXPECT_EQ(BandOffersColour(c.fiveBands, c.band, name), expected)
                << (c.fiveBands ? "five" : "four") << " bands, band " << c.band << " «" << wxString(name) << "»";
        }
}

struct BandCase
{
    bool fiveBands;
    std::array<const wchar_t*, 4> names;
    const wchar_t* reading;
};

class ColourBandResistanceTest : public testing::TestWithParam<BandCase> {};

TEST_P(ColourBandResistanceTest, Reads)
{
    const BandCase& c = GetParam();
    const std::array<wxString, 4> names = {c.names[0], c.names[1], c.names[2], c.names[3]};
    EXPECT_EQ(FormatResistance(ColourBandResistance(c.fiveBands, names)), wxString(c.reading));
}

INSTANTIATE_TEST_SUITE_P(Bands, ColourBandResistanceTest, testing::Values(
    BandCase{false, {L"棕", L"", L"", L""}, L"读数: 10.00Ω"},
    BandCase{false, {L"棕", L"黑", L"红", L"金"}, L"读数: 1000.00Ω"},
    BandCase{false, {L"黄", L"紫", L"红", L""}, L"读数: 4.70KΩ"},
    BandCase{false, {L"黄", L"紫", L"金", L""}, L"读数: 4.70Ω"},
    BandCase{false, {L"黄", L"紫", L"银", L""}, L"读数: 0.47Ω"},
    BandCase{false, {L"棕", L"黑", L"绿", L""}, L"读数: 1000.00KΩ"},
    BandCase{false, {L"棕", L"黑", L"蓝", L""}, L"读数: 10.00MΩ"},
    BandCase{false, {L"白", L"白", L"白", L""}, L"读数: 99000.00MΩ"},
    BandCase{false, {L"", L"", L"", L"紫"}, L"读数: 0.00Ω"},
    // Band 4 is the tolerance in four-band mode and never counts.
    BandCase{false, {L"棕", L"黑", L"黑", L"白"}, L"读数: 10.00Ω"},
    BandCase{true, {L"棕", L"黑", L"黑", L"红"}, L"读数: 10.00KΩ"},
    BandCase{true, {L"棕", L"黑", L"黑", L"银"}, L"读数: 1.00Ω"},
    BandCase{true, {L"棕", L"黑", L"黑", L"金"}, L"读数: 10.00Ω"},
    BandCase{true, {L"红", L"红", L"红", L"黑"}, L"读数: 222.00Ω"},
    BandCase{true, {L"白", L"白", L"白", L"白"}, L"读数: 999000.00MΩ"}));

TEST(ColourToleranceText, FormatsOrStaysSilent)
{
    EXPECT_EQ(ColourToleranceText(L"金"), wxString(L"误差:± 5.00 %"));
    EXPECT_EQ(ColourToleranceText(L"紫"), wxString(L"误差:± 0.10 %"));
    EXPECT_EQ(ColourToleranceText(L"灰"), wxString(L"误差:± 0.05 %"));
    EXPECT_EQ(ColourToleranceText(L"蓝"), wxString(L"误差:± 0.25 %"));
    EXPECT_EQ(ColourToleranceText(L"银"), wxString(L"误差:± 10.00 %"));
    EXPECT_TRUE(ColourToleranceText(L"橙").empty());
    EXPECT_TRUE(ColourToleranceText(L"").empty());
}

TEST(MultiplierFactor, BlackIsOneGoldAndSilverAreTheFactor)
{
    EXPECT_EQ(MultiplierFactor(0.0f), 1.0f);
    EXPECT_EQ(MultiplierFactor(0.1f), 0.1f);
    EXPECT_EQ(MultiplierFactor(0.01f), 0.01f);
    EXPECT_EQ(MultiplierFactor(1.0f), 10.0f);
    EXPECT_EQ(MultiplierFactor(9.0f), 1e9f);
}

} // namespace
