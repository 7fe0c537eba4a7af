// The RC and 555 searches against trying every resistor (every pair) with
// every capacitor of the ranges (tests/physics/timing_brute_force), for
// every resistor series with every capacitor series and for a list of the
// user's own; what each solution carries; and what a query refuses.
#include "timing_brute_force.h"
#include "timing_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <tuple>
#include <vector>

namespace {

// Lists of different lengths, the page's included.
constexpr std::size_t kCounts[] = {kTimingSolutions, 1, 12};

double LogUniform(std::mt19937_64& random, double low, double high)
{
    return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(random));
}

std::vector<double> Within(const std::vector<double>& values, double least, double most)
{
    std::vector<double> within;
    for (double v : values)
        if (v >= least && v <= most)
            within.push_back(v);
    return within;
}

// The extreme parts of the ranges, for goals at their ends.
struct Corners
{
    double rLeast, rMost, cLeast, cMost;
};

Corners CornersOf(const ResistorChoice& r, const CapacitorChoice& c, double leastOhms)
{
    const std::vector<double> ohms = Within(r.parts.Values(), std::max(r.leastOhms, leastOhms), r.mostOhms);
    const std::vector<double> pfs = Within(CapacitorSeriesValues(c.series), c.leastPicofarads, c.mostPicofarads);
    return {ohms.front(), ohms.back(), pfs.front(), pfs.back()};
}

bool RcGoalTaken(RcCircuit circuit, double goal)
{
    return circuit == RcCircuit::Cutoff ? goal >= kLeastTimingHertz && goal <= kMostTimingHertz
                                        : goal >= kLeastTimingSeconds && goal <= kMostTimingSeconds;
}

// Random goals across what the corner parts reach and a little beyond, and
// goals at the edges: the limits, the corner parts' own values (that of the
// largest resistor with the largest capacitor only they meet).
std::vector<double> RcGoals(RcCircuit circuit, const Corners& k, std::mt19937_64& random, int randomCount)
{
    const double a = RcValue(circuit, k.rLeast, k.cLeast), b = RcValue(circuit, k.rMost, k.cMost);
    std::vector<double> goals = {a, b, RcValue(circuit, k.rLeast, k.cMost), RcValue(circuit, k.rMost, k.cLeast)};
    if (circuit == RcCircuit::Cutoff)
        goals.insert(goals.end(), {kLeastTimingHertz, kMostTimingHertz});
    else
        goals.insert(goals.end(), {kLeastTimingSeconds, kMostTimingSeconds});
    for (int i = 0; i < randomCount; ++i)
        goals.push_back(LogUniform(random, std::min(a, b) / 3, std::max(a, b) * 3));
    goals.erase(std::remove_if(goals.begin(), goals.end(), [&](double g) { return !RcGoalTaken(circuit, g); }),
                goals.end());
    return goals;
}

std::vector<AstableGoal> AstableGoals(const Corners& k, std::mt19937_64& random, int randomCount)
{
    std::vector<AstableGoal> goals;
    for (const bool diode : {false, true}) {
        const double fLeast = AstableHertz(k.rMost, k.rMost, k.cMost, diode);
        const double fMost = AstableHertz(kLeast555Ohms, k.rLeast, k.cLeast, diode);
        const auto duty = [&]() {
            return std::uniform_real_distribution<double>(diode ? 2 : 51, 98)(random);
        };
        const auto frequency = [&]() {
            return std::clamp(LogUniform(random, fLeast / 3, fMost * 3), kLeastTimingHertz, kMostTimingHertz);
        };
        const double edgeDuties[] = {diode ? 1 : 50.1, 99};
        for (double d : edgeDuties) {
            goals.push_back({frequency(), d, diode});
            goals.push_back({std::max(fLeast, kLeastTimingHertz), d, diode}); // only the largest C and R meet it
        }
        goals.push_back({kLeastTimingHertz, duty(), diode});
        goals.push_back({kMostTimingHertz, duty(), diode});
        goals.push_back({std::min(fMost, kMostTimingHertz), duty(), diode});
        for (int i = 0; i < randomCount; ++i)
            goals.push_back({frequency(), duty(), diode});
    }
    return goals;
}

std::string DescribeRc(RcCircuit circuit, double goal, std::size_t count)
{
    return "circuit " + std::to_string(int(circuit)) + ", goal " + std::to_string(goal) + ", count " +
           std::to_string(count);
}

std::string DescribeAstable(const AstableGoal& g, std::size_t count)
{
    return std::to_string(g.hertz) + " Hz, " + std::to_string(g.dutyPercent) + " %" + (g.diode ? ", diode" : "") +
           ", count " + std::to_string(count);
}

void ExpectRcAsTryingEverything(const ResistorChoice& r, const CapacitorChoice& c, std::mt19937_64& random,
                                int randomCount)
{
    std::size_t query = 0;
    for (const RcCircuit circuit : {RcCircuit::TimeConstant, RcCircuit::Cutoff, RcCircuit::Monostable}) {
        const Corners corners = CornersOf(r, c, circuit == RcCircuit::Monostable ? kLeast555Ohms : 0);
        for (double goal : RcGoals(circuit, corners, random, randomCount)) {
            const std::size_t count = kCounts[query++ % std::size(kCounts)];
            const RcResult result = BestRc(circuit, goal, r, c, count);
            ASSERT_EQ(result.status, TimingStatus::Ok) << DescribeRc(circuit, goal, count);
            EXPECT_EQ(PicksOf(result), TryEveryRc(circuit, goal, r, c, count)) << DescribeRc(circuit, goal, count);
        }
    }
}

void ExpectAstableAsTryingEverything(const ResistorChoice& r, const CapacitorChoice& c, std::mt19937_64& random,
                                     int randomCount)
{
    std::size_t query = 0;
    for (const AstableGoal& goal : AstableGoals(CornersOf(r, c, 0), random, randomCount)) {
        const std::size_t count = kCounts[query++ % std::size(kCounts)];
        const AstableResult result = BestAstable(goal, r, c, count);
        ASSERT_EQ(result.status, TimingStatus::Ok) << DescribeAstable(goal, count);
        EXPECT_EQ(PicksOf(result), TryEveryAstable(goal, r, c, count)) << DescribeAstable(goal, count);
    }
}

class TimingOfEverySeries : public testing::TestWithParam<std::tuple<ESeries, CapacitorSeries>>
{
protected:
    ESeries Resistors() const { return std::get<0>(GetParam()); }
    CapacitorSeries Capacitors() const { return std::get<1>(GetParam()); }
    std::mt19937_64 m_random{20270117 + 16 * unsigned(Resistors()) + unsigned(Capacitors())};
};

// The default ranges, the resistors' from 100 Ω so that the monostable's
// 1 kΩ shows.
TEST_P(TimingOfEverySeries, RcAsTryingEveryPart)
{
    ResistorChoice r;
    r.parts = PartSource(Resistors());
    r.leastOhms = 100;
    CapacitorChoice c;
    c.series = Capacitors();
    ExpectRcAsTryingEverything(r, c, m_random, 8);
}

// Trying every R1 with every R2 and every C takes the square of the
// resistors: the finer series get narrower ranges (every combination
// within them is still tried), R2 from below the 1 kΩ that R1 keeps.
TEST_P(TimingOfEverySeries, AstableAsTryingEveryPart)
{
    struct Range
    {
        double least, most;
    };
    const Range ohms[] = {{100, 1e6}, {100, 1e6}, {470, 470e3}, {680, 100e3}, {820, 22e3}, {910, 10e3}};
    const Range pfs[] = {{100, 1e9}, {100, 1e9}, {1e3, 10e6}, {1e3, 1e6}};
    ResistorChoice r;
    r.parts = PartSource(Resistors());
    r.leastOhms = ohms[int(Resistors())].least;
    r.mostOhms = ohms[int(Resistors())].most;
    CapacitorChoice c;
    c.series = Capacitors();
    c.leastPicofarads = pfs[int(Capacitors())].least;
    c.mostPicofarads = pfs[int(Capacitors())].most;
    ExpectAstableAsTryingEverything(r, c, m_random, 4);
}

INSTANTIATE_TEST_SUITE_P(Series, TimingOfEverySeries,
                         testing::Combine(testing::ValuesIn(kAllSeries), testing::ValuesIn(kCapacitorSeries)));

// A random list of values with three significant digits and tolerances of
// their own, within random ranges.
TEST(TimingOfOwnParts, AsTryingEveryPart)
{
    std::mt19937_64 random(20270118);
    for (int list = 0; list < 4; ++list) {
        std::vector<double> values;
        for (int i = 0; i < 120; ++i) {
            const double v = LogUniform(random, 10, 1e7);
            const double scale = std::pow(10.0, 2 - std::floor(std::log10(v)));
            values.push_back(std::round(v * scale) / scale);
        }
        std::sort(values.begin(), values.end());
        values.erase(std::unique(values.begin(), values.end()), values.end());
        std::vector<OwnedPart> owned;
        double loosest = 0;
        for (double v : values) {
            owned.push_back({v, double(1 + random() % 10)});
            loosest = std::max(loosest, owned.back().tolerance);
        }
        ResistorChoice r;
        r.parts = PartSource(owned);
        r.leastOhms = LogUniform(random, 10, 3e3);
        r.mostOhms = r.leastOhms * LogUniform(random, 100, 3000);
        CapacitorChoice c;
        c.series = kCapacitorSeries[std::size_t(list)];
        c.leastPicofarads = LogUniform(random, 10, 1e5);
        c.mostPicofarads = c.leastPicofarads * LogUniform(random, 1e3, 1e5);
        ExpectRcAsTryingEverything(r, c, random, 6);
        ExpectAstableAsTryingEverything(r, c, random, 2);
        EXPECT_EQ(BestRc(RcCircuit::TimeConstant, 1e-3, r, c).resistorTolerancePercent, loosest);
    }
}

// What a solution carries, worked out here from its parts by the textbook
// expressions, with the series' own tolerances: E24 resistors 5 %, E12
// capacitors 10 %.
TEST(TimingSolutions, CarryTheirFiguresAndRanges)
{
    ResistorChoice r;
    r.parts = PartSource(ESeries::E24);
    CapacitorChoice c;
    c.series = CapacitorSeries::E12;
    const double pi = std::acos(-1.0);
    const auto near = [](double value, double expected) { return std::fabs(value / expected - 1) < 1e-13; };

    const RcResult cutoff = BestRc(RcCircuit::Cutoff, 1e3, r, c);
    ASSERT_EQ(cutoff.status, TimingStatus::Ok);
    EXPECT_EQ(cutoff.resistorTolerancePercent, 5);
    EXPECT_EQ(cutoff.capacitorTolerancePercent, 10);
    ASSERT_EQ(cutoff.solutions.size(), kTimingSolutions);
    for (const RcSolution& s : cutoff.solutions) {
        const double farads = s.picofarads * 1e-12;
        const double f = 1 / (2 * pi * s.ohms * farads);
        EXPECT_TRUE(near(s.value, f)) << s.value;
        EXPECT_NEAR(s.errorPercent, (f / 1e3 - 1) * 100, 1e-9);
        EXPECT_TRUE(near(s.range.low, 1 / (2 * pi * s.ohms * 1.05 * farads * 1.1)));
        EXPECT_TRUE(near(s.range.high, 1 / (2 * pi * s.ohms * 0.95 * farads * 0.9)));
    }

    c.tolerancePercent = 2;
    const AstableGoal goal{440, 30, true};
    const AstableResult astable = BestAstable(goal, r, c);
    ASSERT_EQ(astable.status, TimingStatus::Ok);
    EXPECT_EQ(astable.capacitorTolerancePercent, 2);
    ASSERT_EQ(astable.solutions.size(), kTimingSolutions);
    for (const AstableSolution& s : astable.solutions) {
        const double farads = s.picofarads * 1e-12, ln2 = std::log(2.0);
        const double high = ln2 * s.r1 * farads, low = ln2 * s.r2 * farads;
        EXPECT_TRUE(near(s.highSeconds, high));
        EXPECT_TRUE(near(s.lowSeconds, low));
        EXPECT_TRUE(near(s.hertz, 1 / (high + low)));
        EXPECT_TRUE(near(s.dutyPercent, 100 * high / (high + low)));
        EXPECT_NEAR(s.hertzErrorPercent, (s.hertz / 440 - 1) * 100, 1e-9);
        EXPECT_NEAR(s.dutyErrorPercent, (s.dutyPercent / 30 - 1) * 100, 1e-9);
        EXPECT_GE(s.r1, kLeast555Ohms);
        // f is lowest with every part high; D lowest with R1 low and R2 high.
        EXPECT_TRUE(near(s.hertzRange.low, 1 / (ln2 * (s.r1 + s.r2) * 1.05 * farads * 1.02)));
        EXPECT_TRUE(near(s.dutyPercentRange.low, 100 * 0.95 * s.r1 / (0.95 * s.r1 + 1.05 * s.r2)));
        EXPECT_TRUE(near(s.dutyPercentRange.high, 100 * 1.05 * s.r1 / (1.05 * s.r1 + 0.95 * s.r2)));
    }
}

// A query's inputs as a page gives them.
struct Query
{
    enum class Kind { TimeConstant, Cutoff, Monostable, Astable } kind = Kind::TimeConstant;
    double goal = 1e-3; // τ, f or t
    double duty = 60;
    bool diode = false;
    ResistorChoice resistors;
    CapacitorChoice capacitors;

    TimingStatus Status() const
    {
        switch (kind) {
        case Kind::TimeConstant: return BestRc(RcCircuit::TimeConstant, goal, resistors, capacitors).status;
        case Kind::Cutoff: return BestRc(RcCircuit::Cutoff, goal, resistors, capacitors).status;
        case Kind::Monostable: return BestRc(RcCircuit::Monostable, goal, resistors, capacitors).status;
        case Kind::Astable: break;
        }
        return BestAstable({goal, duty, diode}, resistors, capacitors).status;
    }
};

TEST(TimingQueries, RefuseWhatTheyCannotTake)
{
    using Kind = Query::Kind;
    using S = TimingStatus;
    const double nan = std::nan(""), inf = HUGE_VAL;
    const auto astable = [](double hertz, double duty, bool diode) {
        return [=](Query& q) {
            q.kind = Kind::Astable;
            q.goal = hertz;
            q.duty = duty;
            q.diode = diode;
        };
    };
    const auto rc = [](Kind kind, double goal) {
        return [=](Query& q) {
            q.kind = kind;
            q.goal = goal;
        };
    };
    struct Case
    {
        const char* what;
        std::function<void(Query&)> change;
        TimingStatus expected;
    };
    const Case cases[] = {
        {"the defaults", [](Query&) {}, S::Ok},
        {"τ of 1 ns", rc(Kind::TimeConstant, 1e-9), S::Ok},
        {"t of 10⁴ s", rc(Kind::Monostable, 1e4), S::Ok},
        {"f of 1 mHz", rc(Kind::Cutoff, 1e-3), S::Ok},
        {"f of 10 MHz", astable(1e7, 60, false), S::Ok},
        {"a duty just above 50 %", astable(1e3, 50.0001, false), S::Ok},
        {"a duty just above 0 % with the diode", astable(1e3, 1e-6, true), S::Ok},
        {"R from 100 Ω to 1 kΩ, the 555's R1 at 1 kΩ", [](Query& q) { q.kind = Kind::Astable; q.resistors.leastOhms = 100; q.resistors.mostOhms = 1e3; }, S::Ok},

        {"τ not a number", rc(Kind::TimeConstant, nan), S::NotFinite},
        {"f infinite", astable(inf, 60, false), S::NotFinite},
        {"the duty not a number", astable(1e3, nan, true), S::NotFinite},
        {"R's high end infinite", [&](Query& q) { q.resistors.mostOhms = inf; }, S::NotFinite},
        {"C's low end not a number", [&](Query& q) { q.capacitors.leastPicofarads = nan; }, S::NotFinite},
        {"R's tolerance not a number", [&](Query& q) { q.resistors.tolerancePercent = nan; }, S::NotFinite},
        {"C's tolerance infinite", [&](Query& q) { q.capacitors.tolerancePercent = inf; }, S::NotFinite},

        {"R backwards", [](Query& q) { q.resistors.leastOhms = 2e3; q.resistors.mostOhms = 1.5e3; }, S::ResistorRangeBackwards},
        {"R below 0.1 Ω", [](Query& q) { q.resistors.leastOhms = 0.05; }, S::ResistorRangeOutside},
        {"R above 1 GΩ", [](Query& q) { q.resistors.mostOhms = 2e9; }, S::ResistorRangeOutside},
        {"R backwards above 1 GΩ", [](Query& q) { q.resistors.leastOhms = 2e9; }, S::ResistorRangeOutside},
        {"C backwards", [](Query& q) { q.capacitors.leastPicofarads = 1e6; q.capacitors.mostPicofarads = 1e5; }, S::CapacitorRangeBackwards},
        {"C below 1 pF", [](Query& q) { q.capacitors.leastPicofarads = 0.5; }, S::CapacitorRangeOutside},
        {"C above 10 mF", [](Query& q) { q.capacitors.mostPicofarads = 2e10; }, S::CapacitorRangeOutside},

        {"R's tolerance negative", [](Query& q) { q.resistors.tolerancePercent = -1; }, S::ResistorToleranceOutOfRange},
        {"R's tolerance 100 %", [](Query& q) { q.resistors.tolerancePercent = 100; }, S::ResistorToleranceOutOfRange},
        {"a list with a part of 100 %", [](Query& q) { q.resistors.parts = PartSource({{1e3, 5}, {1e4, 100}}); }, S::ResistorToleranceOutOfRange},
        {"C's tolerance 150 %", [](Query& q) { q.capacitors.tolerancePercent = 150; }, S::CapacitorToleranceOutOfRange},
        {"R's tolerance 0 %", [](Query& q) { q.resistors.tolerancePercent = 0; }, S::Ok},

        {"τ below 1 ns", rc(Kind::TimeConstant, 0.9e-9), S::GoalOutOfRange},
        {"τ negative", rc(Kind::TimeConstant, -1), S::GoalOutOfRange},
        {"t above 10⁴ s", rc(Kind::Monostable, 1.1e4), S::GoalOutOfRange},
        {"a cutoff below 1 mHz", rc(Kind::Cutoff, 0.9e-3), S::GoalOutOfRange},
        {"a cutoff above 10 MHz", rc(Kind::Cutoff, 1.1e7), S::GoalOutOfRange},
        {"the astable at 0 Hz", astable(0, 60, false), S::GoalOutOfRange},
        {"the astable above 10 MHz", astable(1.1e7, 60, true), S::GoalOutOfRange},

        {"a duty of 50 %", astable(1e3, 50, false), S::DutyWithoutDiodeOutOfRange},
        {"a duty of 30 %", astable(1e3, 30, false), S::DutyWithoutDiodeOutOfRange},
        {"a duty of 100 %", astable(1e3, 100, false), S::DutyWithoutDiodeOutOfRange},
        {"a duty of 0 % with the diode", astable(1e3, 0, true), S::DutyWithDiodeOutOfRange},
        {"a negative duty with the diode", astable(1e3, -5, true), S::DutyWithDiodeOutOfRange},
        {"a duty of 100 % with the diode", astable(1e3, 100, true), S::DutyWithDiodeOutOfRange},

        {"the monostable's R below 1 kΩ", [](Query& q) { q.kind = Kind::Monostable; q.resistors.leastOhms = 100; q.resistors.mostOhms = 999; }, S::RangeBelowLeast555Ohms},
        {"the astable's R below 1 kΩ", [](Query& q) { q.kind = Kind::Astable; q.resistors.leastOhms = 100; q.resistors.mostOhms = 680; }, S::RangeBelowLeast555Ohms},
        {"τ's R below 1 kΩ", [](Query& q) { q.resistors.leastOhms = 100; q.resistors.mostOhms = 680; }, S::Ok},

        {"no E6 resistor in the range", [](Query& q) { q.resistors.leastOhms = 1.6e3; q.resistors.mostOhms = 2.1e3; }, S::NoResistorInRange},
        {"no part of the list in the range", [](Query& q) { q.resistors.parts = PartSource({{500, 1}, {5e6, 1}}); }, S::NoResistorInRange},
        {"no part of the list from 1 kΩ", [](Query& q) { q.kind = Kind::Astable; q.resistors.parts = PartSource({{100, 1}, {500, 1}}); q.resistors.leastOhms = 10; }, S::NoResistorInRange},
        {"no E6 capacitor in the range", [](Query& q) { q.capacitors.leastPicofarads = 1.6e3; q.capacitors.mostPicofarads = 2.1e3; }, S::NoCapacitorInRange},
    };
    for (const Case& c : cases) {
        Query q;
        q.resistors.parts = PartSource(ESeries::E6);
        c.change(q);
        EXPECT_EQ(q.Status(), c.expected) << c.what;
    }
}

} // namespace
