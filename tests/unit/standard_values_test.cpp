#include "standard_values.h"

#include <wx/string.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

std::string Show(const StandardValue& v)
{
    return std::to_string(v.significand) + "e" + std::to_string(v.exponent);
}

// The double that the decimal significand × 10^exponent reads as.
double DecimalOhms(int significand, int exponent)
{
    char text[32];
    std::snprintf(text, sizeof text, "%de%d", significand, exponent);
    return std::strtod(text, nullptr);
}

struct Member
{
    StandardValue value;
    double ohms;
};

// Every member from 0.1 Ω to 1 GΩ, ascending, found without the code under
// test.
std::vector<Member> AllMembers(ESeries series)
{
    std::vector<Member> all;
    for (int exponent = -3; exponent <= 7; ++exponent)
        for (int significand : SeriesMembers(series))
            if (exponent < 7 || significand == 100)
                all.push_back({{significand, exponent}, DecimalOhms(significand, exponent)});
    return all;
}

// How far a member lies from the target by ratio, as the nearest value is
// chosen: always 1 or more.
double RatioDistance(double ohms, double target)
{
    return ohms >= target ? ohms / target : target / ohms;
}

struct OhmsCase
{
    StandardValue value;
    double ohms;
};

TEST(StandardValueOhms, IsTheDoubleNearestTheDecimalValue)
{
    const OhmsCase cases[] = {
        {{470, -2}, 4.7},    {{100, -3}, 0.1},   {{100, 7}, 1e9},     {{221, -3}, 0.221},
        {{487, -1}, 48.7},   {{999, 6}, 999e6},  {{330, 0}, 330},     {{976, -3}, 0.976},
        {{113, -2}, 1.13},   {{562, 3}, 562e3},  {{107, -1}, 10.7},   {{301, -2}, 3.01},
    };
    for (const OhmsCase& c : cases)
        EXPECT_EQ(c.value.Ohms(), c.ohms) << Show(c.value);
    for (ESeries series : kAllSeries)
        for (const Member& m : AllMembers(series))
            ASSERT_EQ(m.value.Ohms(), m.ohms) << SeriesName(series) << " " << Show(m.value);
}

struct NearestCase
{
    ESeries series;
    double target;
    StandardValue below, nearest, above;
};

class FindNearestTest : public testing::TestWithParam<NearestCase> {};

TEST_P(FindNearestTest, FindsTheNeighboursAndTheNearerByRatio)
{
    const NearestCase& c = GetParam();
    SCOPED_TRACE(wxString(SeriesName(c.series)).ToStdString() + ", target " + std::to_string(c.target));
    const NearestValues got = FindNearestValues(c.series, c.target);
    EXPECT_EQ(got.below, c.below) << Show(got.below);
    EXPECT_EQ(got.nearest, c.nearest) << Show(got.nearest);
    EXPECT_EQ(got.above, c.above) << Show(got.above);
}

constexpr ESeries E6 = ESeries::E6, E12 = ESeries::E12, E24 = ESeries::E24,
                  E48 = ESeries::E48, E96 = ESeries::E96, E192 = ESeries::E192;

INSTANTIATE_TEST_SUITE_P(Targets, FindNearestTest, testing::Values(
    // 4.8 / 4.7 = 1.021 against 5.1 / 4.8 = 1.063.
    NearestCase{E24, 4.8, {470, -2}, {470, -2}, {510, -2}},
    NearestCase{E96, 5000, {499, 1}, {499, 1}, {511, 1}},
    NearestCase{E48, 2.5e6, {249, 4}, {249, 4}, {261, 4}},
    // 4 / 3.3 = 1.21 against 4.7 / 4 = 1.175.
    NearestCase{E6, 4, {330, -2}, {470, -2}, {470, -2}},
    NearestCase{E6, 0.2, {150, -3}, {220, -3}, {220, -3}},
    NearestCase{E6, 0.11, {100, -3}, {100, -3}, {150, -3}},
    // 9.20 is in E192, not the 9.19 of the formula.
    NearestCase{E192, 919.5, {909, 0}, {920, 0}, {920, 0}},
    NearestCase{E192, 0.1005, {100, -3}, {101, -3}, {101, -3}},
    // Across a decade.
    NearestCase{E12, 95e3, {820, 2}, {100, 3}, {100, 3}},
    NearestCase{E24, 9.5, {910, -2}, {910, -2}, {100, -1}},
    NearestCase{E24, std::nextafter(1.0, 0.0), {910, -3}, {100, -2}, {100, -2}},
    NearestCase{E192, 9.999999, {988, -2}, {100, -1}, {100, -1}},
    // Members themselves, and the ends of the range.
    NearestCase{E12, 1000, {100, 1}, {100, 1}, {100, 1}},
    NearestCase{E192, 10, {100, -1}, {100, -1}, {100, -1}},
    NearestCase{E12, 47e3, {470, 2}, {470, 2}, {470, 2}},
    NearestCase{E6, 0.1, {100, -3}, {100, -3}, {100, -3}},
    NearestCase{E6, 1e9, {100, 7}, {100, 7}, {100, 7}},
    NearestCase{E24, 0.105, {100, -3}, {110, -3}, {110, -3}},
    NearestCase{E192, 9.99e8, {988, 6}, {100, 7}, {100, 7}},
    NearestCase{E6, 999e6, {680, 6}, {100, 7}, {100, 7}},
    // Outside the range: the end of the range it lies beyond.
    NearestCase{E24, 0.01, {100, -3}, {100, -3}, {100, -3}},
    NearestCase{E24, 0, {100, -3}, {100, -3}, {100, -3}},
    NearestCase{E24, 5e9, {100, 7}, {100, 7}, {100, 7}},
    NearestCase{E96, std::numeric_limits<double>::infinity(), {100, 7}, {100, 7}, {100, 7}},
    NearestCase{E96, std::numeric_limits<double>::quiet_NaN(), {100, -3}, {100, -3}, {100, -3}}));

// From the engine's bits alone, as the standard distributions differ between
// standard libraries.
double LogUniform(std::mt19937_64& rng, double low, double high)
{
    const double unit = double(rng() >> 11) * 0x1p-53;
    return std::exp(std::log(low) + (std::log(high) - std::log(low)) * unit);
}

class NearestPropertyTest : public testing::TestWithParam<ESeries> {};

TEST_P(NearestPropertyTest, AgreesWithASearchOfEveryMember)
{
    const std::vector<Member> all = AllMembers(GetParam());
    std::mt19937_64 rng(20240611 + int(GetParam()));
    for (int n = 0; n < 10000; ++n) {
        const double target = std::clamp(LogUniform(rng, 0.1, 1e9), 0.1, 1e9);
        const NearestValues got = FindNearestValues(GetParam(), target);

        const Member* below = nullptr;
        const Member* above = nullptr;
        for (const Member& m : all) {
            if (m.ohms <= target)
                below = &m;
            if (m.ohms >= target && !above)
                above = &m;
        }
        ASSERT_TRUE(below && above);
        const std::string what = "target " + std::to_string(target) + ": below " + Show(got.below) + ", nearest "
                               + Show(got.nearest) + ", above " + Show(got.above);
        ASSERT_EQ(got.below, below->value) << what;
        ASSERT_EQ(got.above, above->value) << what;
        ASSERT_LE(got.below.Ohms(), target) << what;
        ASSERT_GE(got.above.Ohms(), target) << what;

        ASSERT_TRUE(got.nearest == got.below || got.nearest == got.above) << what;
        const double best = RatioDistance(got.nearest.Ohms(), target);
        for (const Member& m : all)
            ASSERT_GE(RatioDistance(m.ohms, target), best) << what << ": " << Show(m.value) << " is nearer";
    }
}

TEST_P(NearestPropertyTest, EveryMemberIsItsOwnNearest)
{
    for (const Member& m : AllMembers(GetParam())) {
        const NearestValues got = FindNearestValues(GetParam(), m.ohms);
        ASSERT_EQ(got.below, m.value) << Show(m.value);
        ASSERT_EQ(got.nearest, m.value) << Show(m.value);
        ASSERT_EQ(got.above, m.value) << Show(m.value);
    }
}

// Ties are decided by the ratios as doubles: when above / target and
// target / below come out equal, the lower member is the nearest (and its
// deviation in per cent is the smaller). No two neighbours have a geometric
// mean that a double holds exactly, so the ties are the doubles next to the
// geometric mean where the two ratios round to the same value; about two
// neighbours in three have one.
TEST_P(NearestPropertyTest, ATieAtTheGeometricMeanGoesToTheLowerMember)
{
    const std::vector<Member> all = AllMembers(GetParam());
    int ties = 0;
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        const double b = all[i].ohms;
        const double a = all[i + 1].ohms;
        const std::string pair = Show(all[i].value) + " and " + Show(all[i + 1].value);
        double target = std::sqrt(a * b);
        for (int k = 0; k < 64; ++k)
            target = std::nextafter(target, 0.0);
        // 64 doubles below the geometric mean the lower member is nearer.
        EXPECT_EQ(FindNearestValues(GetParam(), target).nearest, all[i].value) << pair;
        for (int k = 0; k < 128; ++k, target = std::nextafter(target, a)) {
            if (a / target != target / b)
                continue;
            ++ties;
            const NearestValues got = FindNearestValues(GetParam(), target);
            EXPECT_EQ(got.below, all[i].value) << pair;
            EXPECT_EQ(got.above, all[i + 1].value) << pair;
            EXPECT_EQ(got.nearest, got.below) << "tie at " << target << " between " << pair;
            EXPECT_LT(std::fabs(DeviationPercent(b, target)), std::fabs(DeviationPercent(a, target))) << pair;
        }
        // 64 doubles above it the upper one is.
        EXPECT_EQ(FindNearestValues(GetParam(), target).nearest, all[i + 1].value) << pair;
    }
    EXPECT_GT(ties, int(all.size()) / 3);
}

INSTANTIATE_TEST_SUITE_P(AllSeries, NearestPropertyTest, testing::ValuesIn(kAllSeries),
                         [](const testing::TestParamInfo<ESeries>& info) {
                             return wxString(SeriesName(info.param)).ToStdString();
                         });

struct BetweenCase
{
    ESeries series;
    double low, high;
};

class BetweenTest : public testing::TestWithParam<BetweenCase> {};

TEST_P(BetweenTest, ListsTheMembersInTheRangeBothEndsIncluded)
{
    const BetweenCase& c = GetParam();
    std::vector<StandardValue> expected;
    for (const Member& m : AllMembers(c.series))
        if (m.ohms >= c.low && m.ohms <= c.high)
            expected.push_back(m.value);
    const std::vector<StandardValue> got = StandardValuesBetween(c.series, c.low, c.high);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], expected[i]) << i << ": " << Show(got[i]);
}

INSTANTIATE_TEST_SUITE_P(Ranges, BetweenTest, testing::Values(
    BetweenCase{E12, 1000, 10000}, BetweenCase{E24, 4.7, 4.7}, BetweenCase{E24, 4.71, 5.09},
    BetweenCase{E192, 0.1, 1e9}, BetweenCase{E6, 0.1, 0.1}, BetweenCase{E6, 1e9, 1e9},
    BetweenCase{E96, 9.0, 11.0}, BetweenCase{E48, 12345, 67890}, BetweenCase{E6, 0.1, 0.099},
    BetweenCase{E12, 5000, 1000}));

TEST(StandardValuesBetween, KeepsToTheRange)
{
    // Ten decades of members and 1 GΩ.
    for (ESeries series : kAllSeries) {
        const std::size_t perDecade = SeriesMembers(series).size();
        EXPECT_EQ(StandardValuesBetween(series, 0, 1e12).size(), 10 * perDecade + 1) << SeriesName(series);
        EXPECT_EQ(StandardValuesBetween(series, -1, std::numeric_limits<double>::infinity()).size(),
                  10 * perDecade + 1);
    }
    const std::vector<StandardValue> low = StandardValuesBetween(E6, 0.001, 0.2);
    ASSERT_EQ(low.size(), 2u);
    EXPECT_EQ(low[0], (StandardValue{100, -3}));
    EXPECT_EQ(low[1], (StandardValue{150, -3}));
    const std::vector<StandardValue> high = StandardValuesBetween(E6, 7e8, 1e10);
    ASSERT_EQ(high.size(), 1u);
    EXPECT_EQ(high[0], (StandardValue{100, 7}));
    EXPECT_TRUE(StandardValuesBetween(E6, 2e9, 3e9).empty());
    EXPECT_TRUE(StandardValuesBetween(E6, 0.01, 0.09).empty());
    EXPECT_TRUE(StandardValuesBetween(E6, std::numeric_limits<double>::quiet_NaN(), 1).empty());
}

} // namespace
