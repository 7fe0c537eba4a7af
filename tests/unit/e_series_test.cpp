#include "e_series.h"

#include "eia96.h"

#include <gtest/gtest.h>
#include <wx/string.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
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

class TwoDigitSeriesTest : public testing::TestWithParam<ESeries> {};

TEST_P(TwoDigitSeriesTest, EndsInZero)
{
    for (int m : SeriesMembers(GetParam()))
        EXPECT_EQ(m % 10, 0) << m;
}

INSTANTIATE_TEST_SUITE_P(E6ToE24, TwoDigitSeriesTest, testing::Values(ESeries::E6, ESeries::E12, ESeries::E24),
                         [](const testing::TestParamInfo<ESeries>& info) {
                             return wxString(SeriesName(info.param)).ToStdString();
                         });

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

TEST(SeriesList, NamesEverySeriesOnceInOrder)
{
    ASSERT_EQ(kAllSeries.size(), 6u);
    for (std::size_t i = 1; i < kAllSeries.size(); ++i)
        EXPECT_EQ(SeriesMembers(kAllSeries[i]).size(), 2 * SeriesMembers(kAllSeries[i - 1]).size());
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

TEST(E24, HoldsTheWellKnownValues)
{
    const std::vector<int>& e24 = SeriesMembers(ESeries::E24);
    for (int known : {100, 220, 270, 300, 330, 360, 390, 430, 470, 510, 820, 910})
        EXPECT_EQ(std::count(e24.begin(), e24.end(), known), 1) << known;
    // Not 10^(i/24) rounded: that would give 2.6, 2.9, 3.2, 3.5, 3.8, 4.2,
    // 4.6 and 8.3.
    for (int rounded : {260, 290, 320, 350, 380, 420, 460, 830})
        EXPECT_EQ(std::count(e24.begin(), e24.end(), rounded), 0) << rounded;
}

// Two digits of 10^(i/24), except the eight members the published table
// moved.
TEST(E24, Is10ToTheIOver24ExceptTheMovedMembers)
{
    const std::map<int, int> moved = {{10, 270}, {11, 300}, {12, 330}, {13, 360},
                                      {14, 390}, {15, 430}, {16, 470}, {22, 820}};
    const std::vector<int>& e24 = SeriesMembers(ESeries::E24);
    ASSERT_EQ(e24.size(), 24u);
    for (int i = 0; i < 24; ++i) {
        const auto m = moved.find(i);
        const int expected = m != moved.end() ? m->second : 10 * int(std::lround(10 * std::pow(10.0, i / 24.0)));
        EXPECT_EQ(e24[i], expected) << "member " << i;
    }
}

TEST(E96, IsTheEia96Table)
{
    const std::vector<int>& e96 = SeriesMembers(ESeries::E96);
    EXPECT_EQ(e96, std::vector<int>(eia96Values.begin(), eia96Values.end()));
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

TEST(E192, StaysWithinSixTenthsOfAPerCentOfTheGeometricSeries)
{
    const std::vector<int>& e192 = SeriesMembers(ESeries::E192);
    ASSERT_EQ(e192.size(), 192u);
    for (int i = 0; i < 192; ++i) {
        const double ideal = 100 * std::pow(10.0, i / 192.0);
        EXPECT_NEAR(e192[i] / ideal, 1.0, 0.006) << "member " << i << ": " << e192[i];
    }
}

} // namespace
