#include "e_series.h"

#include <gtest/gtest.h>
#include <wx/string.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace {

struct SeriesCase
{
    ESeries series;
    std::size_t length;
    const wchar_t* name;
    double tolerance;
    int digits;
};

class SeriesTest : public testing::TestWithParam<SeriesCase> {};

TEST_P(SeriesTest, HasItsLengthNameToleranceAndDigits)
{
    const SeriesCase& c = GetParam();
    EXPECT_EQ(SeriesMembers(c.series).size(), c.length);
    EXPECT_STREQ(SeriesName(c.series), c.name);
    EXPECT_EQ(SeriesTolerance(c.series), c.tolerance);
    EXPECT_EQ(SeriesDigits(c.series), c.digits);
}

TEST_P(SeriesTest, IsAStrictlyAscendingDecadeOfThreeDigitSignificands)
{
    const std::vector<int>& members = SeriesMembers(GetParam().series);
    ASSERT_FALSE(members.empty());
    EXPECT_EQ(members.front(), 100);
    EXPECT_LE(members.back(), 999);
    for (std::size_t i = 1; i < members.size(); ++i)
        EXPECT_LT(members[i - 1], members[i]) << "member " << i;
}

// Each member lies within half a step of its place 10^(i/n) in the
// geometric series; so do the members the tables moved most (3.3 is 4.4 %
// above 10^(12/24)).
TEST_P(SeriesTest, StaysNearTheGeometricSeries)
{
    const std::vector<int>& members = SeriesMembers(GetParam().series);
    const double n = double(members.size());
    const double halfStep = std::pow(10.0, 0.5 / n);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const double ideal = 100 * std::pow(10.0, double(i) / n);
        EXPECT_LT(std::max(members[i] / ideal, ideal / members[i]), halfStep) << "member " << i << ": " << members[i];
    }
}

INSTANTIATE_TEST_SUITE_P(AllSeries, SeriesTest, testing::Values(
    SeriesCase{ESeries::E6, 6, L"E6", 20, 2},
    SeriesCase{ESeries::E12, 12, L"E12", 10, 2}, SeriesCase{ESeries::E24, 24, L"E24", 5, 2},
    SeriesCase{ESeries::E48, 48, L"E48", 2, 3}, SeriesCase{ESeries::E96, 96, L"E96", 1, 3},
    SeriesCase{ESeries::E192, 192, L"E192", 0.5, 3}),
    [](const testing::TestParamInfo<SeriesCase>& info) { return wxString(info.param.name).ToStdString(); });

// E6 first, each series twice as long as the one before it, E192 last: every
// series once, in order, each named after its length.
TEST(SeriesList, NamesEverySeriesOnceInOrder)
{
    std::size_t expected = 6;
    for (const ESeries series : kAllSeries) {
        const std::size_t length = SeriesMembers(series).size();
        EXPECT_EQ(length, expected) << SeriesName(series);
        EXPECT_EQ(wxString(SeriesName(series)), wxString::Format("E%zu", length));
        expected *= 2;
    }
    EXPECT_EQ(SeriesName(kAllSeries.back()), std::wstring(L"E192"));
}

std::vector<int> EverySecond(const std::vector<int>& members)
{
    std::vector<int> kept;
    for (std::size_t i = 0; i < members.size(); i += 2)
        kept.push_back(members[i]);
    return kept;
}

// Each series is every second member of the next finer one, from E6 up to
// E192, except that E24 and E48 are not nested (two and three digits).
TEST(SeriesNesting, EachSeriesIsEverySecondMemberOfTheFinerOne)
{
    const std::pair<ESeries, ESeries> pairs[] = {
        {ESeries::E6, ESeries::E12},  {ESeries::E12, ESeries::E24},
        {ESeries::E48, ESeries::E96}, {ESeries::E96, ESeries::E192},
    };
    for (const auto& [coarse, fine] : pairs)
        EXPECT_EQ(SeriesMembers(coarse), EverySecond(SeriesMembers(fine)))
            << SeriesName(coarse) << " in " << SeriesName(fine);
}

// E24 and E96 as IEC 60063 lists them (E24 is not 10^(i/24) rounded: 2.7
// to 4.7 and 8.2 are moved). E6 and E12 follow from E24 and E48 from E96 by
// the nesting above, E192 from the rounding rule below.
TEST(PublishedLists, E24AndE96)
{
    const std::vector<int> e24 = {
        100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300,
        330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910,
    };
    const std::vector<int> e96 = {
        100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
        147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
        215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
        316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
        464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
        681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976,
    };
    EXPECT_EQ(SeriesMembers(ESeries::E24), e24);
    EXPECT_EQ(SeriesMembers(ESeries::E96), e96);
}

// Three digits of 10^(i/n) for E48, E96 and E192, except one member of
// E192: 9.20, where 10^(185/192) = 9.1948 rounds to 9.19.
TEST(ThreeDigitSeries, Are10ToTheIOverNRoundedExcept920)
{
    for (ESeries series : {ESeries::E48, ESeries::E96, ESeries::E192}) {
        const std::vector<int>& members = SeriesMembers(series);
        const int n = int(members.size());
        for (int i = 0; i < n; ++i) {
            const int rounded = int(std::lround(100 * std::pow(10.0, double(i) / n)));
            const int expected = series == ESeries::E192 && i == 185 ? 920 : rounded;
            EXPECT_EQ(members[i], expected) << SeriesName(series) << " member " << i;
        }
    }
}

} // namespace
