// The combination searches: hand-worked cases, and on random goals the same
// answers as trying every pair and every triple of the parts, ranked by the
// rules written out again here.
#include "combination_search.h"
#include "standard_values.h"
#include "whole_space.h"

#include <gtest/gtest.h>
#include <wx/string.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using Shape = Network::Shape;

Network Single(double a)
{
    Network n;
    n.a = a;
    return n;
}

Network Make(Shape shape, double a, double b, double c = 0)
{
    return Network{shape, a, b, c};
}

std::string Show(const Network& n)
{
    static const char* const names[] = {"Single", "Series", "Parallel", "Series3", "Parallel3",
                                        "SeriesParallel", "ParallelSeries"};
    std::string s = std::string(names[int(n.shape)]) + "(" + std::to_string(n.a);
    if (n.Parts() > 1)
        s += ", " + std::to_string(n.b);
    if (n.Parts() > 2)
        s += ", " + std::to_string(n.c);
    return s + ")";
}

// ---------------------------------------------------------------------------
// Networks

struct OhmsCase
{
    Network network;
    double ohms;
    int parts;
};

void PrintTo(const OhmsCase& c, std::ostream* os)
{
    *os << Show(c.network);
}

class NetworkOhmsTest : public testing::TestWithParam<OhmsCase> {};

TEST_P(NetworkOhmsTest, ResistanceAndCountOfEachShape)
{
    const OhmsCase& c = GetParam();
    EXPECT_NEAR(c.network.Ohms(), c.ohms, c.ohms * 1e-14) << Show(c.network);
    EXPECT_EQ(c.network.Parts(), c.parts) << Show(c.network);
}

INSTANTIATE_TEST_SUITE_P(Shapes, NetworkOhmsTest, testing::Values(
    OhmsCase{Single(470), 470, 1},
    OhmsCase{Make(Shape::Series, 100, 220), 320, 2},
    OhmsCase{Make(Shape::Parallel, 300, 600), 200, 2},
    OhmsCase{Make(Shape::Parallel, 1000, 1000), 500, 2},
    OhmsCase{Make(Shape::Series3, 1, 2, 3), 6, 3},
    // 1/300 + 1/600 + 1/200 = 6/600.
    OhmsCase{Make(Shape::Parallel3, 300, 600, 200), 100, 3},
    // (100 + 200) ∥ 600 = 300 · 600 / 900.
    OhmsCase{Make(Shape::SeriesParallel, 100, 200, 600), 200, 3},
    // (300 ∥ 600) + 100.
    OhmsCase{Make(Shape::ParallelSeries, 300, 600, 100), 300, 3},
    // (a + b) ∥ c is not (a + c) ∥ b: 120 ∥ 20 = 2400 / 140.
    OhmsCase{Make(Shape::SeriesParallel, 20, 100, 20), 2400.0 / 140, 3}));

TEST(NetworkOhms, SameValueWhateverTheOrder)
{
    // Values whose sums round differently by order: 0.1 + 0.2 is not 0.3.
    const double v[] = {0.1, 0.2, 0.3, 0.47, 1e9};
    for (Shape shape : {Shape::Series3, Shape::Parallel3})
        for (double a : v)
            for (double b : v)
                for (double c : v) {
                    const Network n = Make(shape, a, b, c);
                    EXPECT_EQ(n.Ohms(), Make(shape, c, a, b).Ohms()) << Show(n);
                    EXPECT_EQ(n.Ohms(), Make(shape, b, c, a).Ohms()) << Show(n);
                    EXPECT_EQ(n.Ohms(), Make(shape, a, c, b).Ohms()) << Show(n);
                }
    for (Shape shape : {Shape::Series, Shape::Parallel, Shape::SeriesParallel, Shape::ParallelSeries})
        for (double a : v)
            for (double b : v)
                EXPECT_EQ(Make(shape, a, b, 0.47).Ohms(), Make(shape, b, a, 0.47).Ohms());
}

// ---------------------------------------------------------------------------
// The rules written out plainly: every combination, ranked by the header's
// order, with networks worked out by the textbook formulas.

double PlainOhms(const Network& n)
{
    const auto par = [](double x, double y) { return 1 / (1 / x + 1 / y); };
    switch (n.shape) {
    case Shape::Single: return n.a;
    case Shape::Series: return n.a + n.b;
    case Shape::Parallel: return par(n.a, n.b);
    case Shape::Series3: return n.a + n.b + n.c;
    case Shape::Parallel3: return 1 / (1 / n.a + 1 / n.b + 1 / n.c);
    case Shape::SeriesParallel: return par(n.a + n.b, n.c);
    case Shape::ParallelSeries: return par(n.a, n.b) + n.c;
    }
    return 0;
}

std::vector<double> ValuesLargestFirst(std::initializer_list<Network> networks)
{
    std::vector<double> v;
    for (const Network& n : networks) {
        const double all[] = {n.a, n.b, n.c};
        v.insert(v.end(), all, all + n.Parts());
    }
    std::sort(v.begin(), v.end(), std::greater<double>());
    return v;
}

// Values in a fixed order where the shape does not tell them apart.
Network Canonical(Network n)
{
    if (n.shape == Shape::Series3 || n.shape == Shape::Parallel3) {
        double v[] = {n.a, n.b, n.c};
        std::sort(v, v + 3);
        n.a = v[0], n.b = v[1], n.c = v[2];
    } else if (n.Parts() > 1 && n.a > n.b) {
        std::swap(n.a, n.b);
    }
    return n;
}

bool Same(const Network& x, const Network& y)
{
    const Network cx = Canonical(x), cy = Canonical(y);
    return cx.shape == cy.shape && cx.a == cy.a && cx.b == cy.b && cx.c == cy.c;
}

// Keys this close count as equal: the program computes them in another way,
// and ranks errors that agree to 1e-11 points and ratios that agree to
// 1e-13 as equal.
constexpr double kErrorTolerance = 1e-9;    // percentage points
constexpr double kNearnessTolerance = 1e-9; // |ln(ratio)|

struct Scored
{
    Network r1, r2;
    double error = 0;    // per cent, signed
    double nearness = 0; // |ln(total or R1 / near)|
    double output = 0, current = 0;
};

// Output, error, current and nearness by the circuit's formulas; false when
// the nearness rule rules the solution out.
bool Score(const DividerGoal& goal, Scored& s)
{
    const double r1 = PlainOhms(s.r1), r2 = PlainOhms(s.r2);
    const bool divider = goal.kind == DividerKind::Divider;
    const double measured = divider ? r1 + r2 : r1;
    if (measured < goal.nearOhms / 2 || measured > goal.nearOhms * 2)
        return false;
    s.output = divider ? goal.input * r2 / (r1 + r2) : goal.input * (r1 + r2) / r1 + goal.adjustCurrent * r2;
    s.current = divider ? goal.input / (r1 + r2) : goal.input / r1;
    s.error = (s.output / goal.output - 1) * 100;
    s.nearness = std::fabs(std::log(measured / goal.nearOhms));
    return true;
}

bool Ahead(const Scored& x, const Scored& y)
{
    if (std::fabs(x.error) != std::fabs(y.error))
        return std::fabs(x.error) < std::fabs(y.error);
    if (x.nearness != y.nearness)
        return x.nearness < y.nearness;
    const int px = x.r1.Parts() + x.r2.Parts(), py = y.r1.Parts() + y.r2.Parts();
    if (px != py)
        return px < py;
    return ValuesLargestFirst({x.r1, x.r2}) < ValuesLargestFirst({y.r1, y.r2});
}

// Every solution of one kind, with its legs' ohms worked out once.
struct EveryCombination
{
    std::vector<Scored> all;
    std::vector<std::array<double, 2>> ohms;

    void Add(const Network& r1, const Network& r2)
    {
        all.push_back({r1, r2});
        ohms.push_back({PlainOhms(r1), PlainOhms(r2)});
    }
};

// Every R1 and R2 a single part.
EveryCombination EveryPair(const std::vector<double>& parts)
{
    EveryCombination every;
    for (double r1 : parts)
        for (double r2 : parts)
            every.Add(Single(r1), Single(r2));
    return every;
}

// One leg two parts in series or in parallel, the other one part.
EveryCombination EveryTriple(const std::vector<double>& parts)
{
    EveryCombination every;
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i; j < parts.size(); ++j)
            for (Shape shape : {Shape::Series, Shape::Parallel})
                for (double single : parts) {
                    const Network leg = Make(shape, parts[i], parts[j]);
                    every.Add(leg, Single(single));
                    every.Add(Single(single), leg);
                }
    return every;
}

// Keeps, of the values offered, those within tolerance of the least (and
// within its last digits, for the errors of goals no part comes near).
template <class T>
class LeastWithin
{
public:
    explicit LeastWithin(double tolerance) : tolerance_(tolerance) {}

    // Whether a value of this key could still be kept.
    bool Wants(double key) const { return key <= Reach(); }

    void Offer(double key, const T& item)
    {
        if (!Wants(key))
            return;
        if (key < least_) {
            least_ = key;
            const auto far = [&](const std::pair<double, T>& k) { return k.first > Reach(); };
            kept_.erase(std::remove_if(kept_.begin(), kept_.end(), far), kept_.end());
        }
        kept_.emplace_back(key, item);
    }

    const std::vector<std::pair<double, T>>& KeptWithKeys() const { return kept_; }

    std::vector<T> Kept() const
    {
        std::vector<T> items;
        for (const auto& k : kept_)
            items.push_back(k.second);
        return items;
    }

private:
    double Reach() const { return least_ + tolerance_ + std::fabs(least_) * 1e-12; }

    double tolerance_;
    double least_ = std::numeric_limits<double>::infinity();
    std::vector<std::pair<double, T>> kept_;
};

// What trying everything gives: the best count, and the solutions that may
// rightly come first, those best by each rule in turn (error, nearness,
// parts, values largest first), with tolerance for rounding.
// The program tells errors apart to 1e-11 points and ratios to 1e-13, more
// finely than the tolerances above: a solution that may rightly come first
// under those, under the program's own, or under ones just wide enough for
// rounding, is right.
constexpr double kErrorKey = 2e-11, kErrorRounding = 1e-13;       // percentage points
constexpr double kNearnessKey = 2e-13, kNearnessRounding = 1e-14; // |ln(ratio)|

struct PlainRanking
{
    std::vector<Scored> top;
    std::vector<Scored> first; // under any of the tolerances
};

// Of solutions with their |errors|: those best by each rule in turn.
std::vector<Scored> FirstOf(const std::vector<std::pair<double, Scored>>& withErrors, double errorTolerance,
                            double nearnessTolerance)
{
    LeastWithin<Scored> leastError(errorTolerance);
    for (const auto& [error, s] : withErrors)
        leastError.Offer(error, s);
    LeastWithin<Scored> leastNearness(nearnessTolerance);
    for (const Scored& s : leastError.Kept())
        leastNearness.Offer(s.nearness, s);
    LeastWithin<Scored> fewest(0);
    for (const Scored& s : leastNearness.Kept())
        fewest.Offer(s.r1.Parts() + s.r2.Parts(), s);
    std::vector<double> smallest;
    for (const Scored& s : fewest.Kept())
        if (smallest.empty() || ValuesLargestFirst({s.r1, s.r2}) < smallest)
            smallest = ValuesLargestFirst({s.r1, s.r2});
    std::vector<Scored> first;
    for (const Scored& s : fewest.Kept())
        if (ValuesLargestFirst({s.r1, s.r2}) == smallest)
            first.push_back(s);
    return first;
}

// The same by the program's own keys: errors rounded to 1e-11 points and
// nearness ratios to 1e-13, equal when they round alike.
std::vector<Scored> FirstByKeys(const std::vector<std::pair<double, Scored>>& withErrors)
{
    std::vector<std::pair<double, Scored>> keyed;
    for (auto [error, s] : withErrors) {
        s.nearness = std::round((std::exp(s.nearness) - 1) * 1e13);
        keyed.emplace_back(std::round(error * 1e11), s);
    }
    return FirstOf(keyed, 0, 0);
}

// forEach(visit) calls visit(r1, r2, ohms of r1, ohms of r2) for every
// solution to rank.
template <class ForEach>
PlainRanking RankEach(const DividerGoal& goal, ForEach forEach, std::size_t count)
{
    PlainRanking r;
    LeastWithin<Scored> leastError(kErrorTolerance);
    const bool divider = goal.kind == DividerKind::Divider;
    forEach([&](const Network& n1, const Network& n2, double r1, double r2) {
        const double measured = divider ? r1 + r2 : r1;
        if (measured < goal.nearOhms / 2 || measured > goal.nearOhms * 2)
            return;
        const double output =
            divider ? goal.input * r2 / (r1 + r2) : goal.input * (r1 + r2) / r1 + goal.adjustCurrent * r2;
        const double error = std::fabs((output / goal.output - 1) * 100);
        const bool topWants = r.top.size() < count || error <= std::fabs(r.top.back().error);
        if (!topWants && !leastError.Wants(error))
            return;
        Scored s{n1, n2};
        Score(goal, s);
        leastError.Offer(error, s);
        if (topWants) {
            r.top.insert(std::upper_bound(r.top.begin(), r.top.end(), s, Ahead), s);
            if (r.top.size() > count)
                r.top.pop_back();
        }
    });
    for (const auto& [error, nearness] : {std::pair{kErrorTolerance, kNearnessTolerance}, std::pair{kErrorKey, kNearnessKey},
                                          std::pair{kErrorRounding, kNearnessRounding}})
        for (const Scored& s : FirstOf(leastError.KeptWithKeys(), error, nearness))
            r.first.push_back(s);
    for (const Scored& s : FirstByKeys(leastError.KeptWithKeys()))
        r.first.push_back(s);
    return r;
}

PlainRanking RankEverything(const DividerGoal& goal, const EveryCombination& every, std::size_t count)
{
    return RankEach(
        goal,
        [&](auto visit) {
            for (std::size_t i = 0; i < every.all.size(); ++i)
                visit(every.all[i].r1, every.all[i].r2, every.ohms[i][0], every.ohms[i][1]);
        },
        count);
}

// Every pair, or every solution with a leg of two parts, made as they are
// visited: for all of a series, too many to keep.
auto EachPair(const std::vector<double>& parts)
{
    return [&parts](auto visit) {
        for (double r1 : parts)
            for (double r2 : parts)
                visit(Single(r1), Single(r2), r1, r2);
    };
}

auto EachTriple(const std::vector<double>& parts)
{
    return [&parts](auto visit) {
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t j = i; j < parts.size(); ++j)
                for (Shape shape : {Shape::Series, Shape::Parallel}) {
                    const Network leg = Make(shape, parts[i], parts[j]);
                    const double ohms = PlainOhms(leg);
                    for (double single : parts) {
                        visit(leg, Single(single), ohms, single);
                        visit(Single(single), leg, single, ohms);
                    }
                }
    };
}

// A returned solution: made of the given parts, a ≤ b in a leg, within the
// nearness rule, and its figures those of its parts.
void ExpectGenuine(const DividerGoal& goal, const std::vector<double>& parts, const DividerSolution& got,
                   const std::string& what)
{
    const auto given = [&](double v) { return std::binary_search(parts.begin(), parts.end(), v); };
    for (const Network* leg : {&got.r1, &got.r2}) {
        EXPECT_TRUE(leg->shape == Shape::Single || leg->shape == Shape::Series || leg->shape == Shape::Parallel)
            << what << Show(*leg);
        EXPECT_TRUE(given(leg->a)) << what << Show(*leg);
        if (leg->Parts() == 2) {
            EXPECT_TRUE(given(leg->b)) << what << Show(*leg);
            EXPECT_LE(leg->a, leg->b) << what << Show(*leg);
        }
    }
    Scored s{got.r1, got.r2};
    ASSERT_TRUE(Score(goal, s)) << what << "outside the nearness rule: " << Show(got.r1) << " " << Show(got.r2);
    EXPECT_NEAR(got.output, s.output, s.output * 1e-12) << what;
    EXPECT_NEAR(got.errorPercent, s.error, kErrorTolerance + std::fabs(s.error) * 1e-12) << what;
    EXPECT_NEAR(got.current, s.current, s.current * 1e-12) << what;
}

// The whole ranked list's errors as trying everything gives them, and a
// best solution that may rightly come first.
void ExpectAsPlainSearch(const DividerGoal& goal, const std::vector<double>& parts, const PlainRanking& want,
                         const std::vector<DividerSolution>& got, const std::string& what)
{
    ASSERT_EQ(got.size(), want.top.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) {
        ExpectGenuine(goal, parts, got[i], what + " #" + std::to_string(i) + ": ");
        EXPECT_NEAR(std::fabs(got[i].errorPercent), std::fabs(want.top[i].error),
                    kErrorTolerance + std::fabs(want.top[i].error) * 1e-12)
            << what << " #" << i;
    }
    if (got.empty())
        return;
    const auto isGot = [&](const Scored& s) { return Same(s.r1, got[0].r1) && Same(s.r2, got[0].r2); };
    const bool rightlyFirst = std::any_of(want.first.begin(), want.first.end(), isGot);
    EXPECT_TRUE(rightlyFirst) << what << ": " << Show(got[0].r1) << " " << Show(got[0].r2) << " first, not "
                              << Show(want.first.front().r1) << " " << Show(want.first.front().r2);
}

// ---------------------------------------------------------------------------
// Worked by hand

TEST(DividerPairs, TwelveToThreePointThreeNearTenKilohmsInE24)
{
    // R1/R2 must be 8.7/3.3 = 2.636; within the totals 5k..20k no E24 ratio
    // comes nearer than 4.7k/1.8k (2.611). 18k/6.8k (2.647) and 24k/9.1k
    // (2.637) come nearer but total 24.8k and 33.1k.
    const DividerGoal goal{DividerKind::Divider, 12, 3.3, 10e3};
    const auto got = BestDividerPairs(goal, SeriesParts(ESeries::E24), 5);
    ASSERT_EQ(got.size(), 5u);
    EXPECT_TRUE(Same(got[0].r1, Single(4700)) && Same(got[0].r2, Single(1800)))
        << Show(got[0].r1) << " " << Show(got[0].r2);
    const double ua = 12 * 1.8 / 6.5;
    EXPECT_NEAR(got[0].output, ua, 1e-12);
    EXPECT_NEAR(got[0].errorPercent, (ua / 3.3 - 1) * 100, 1e-10);
    EXPECT_NEAR(got[0].current, 12 / 6500.0, 1e-15);
    for (std::size_t i = 1; i < got.size(); ++i)
        EXPECT_GE(std::fabs(got[i].errorPercent), std::fabs(got[i - 1].errorPercent));

    // Near 20 kΩ the 24k/9.1k pair is allowed, and better.
    const DividerGoal wider{DividerKind::Divider, 12, 3.3, 20e3};
    const auto best = BestDividerPairs(wider, SeriesParts(ESeries::E24), 1);
    ASSERT_EQ(best.size(), 1u);
    EXPECT_TRUE(Same(best[0].r1, Single(24e3)) && Same(best[0].r2, Single(9.1e3)))
        << Show(best[0].r1) << " " << Show(best[0].r2);
    EXPECT_NEAR(best[0].errorPercent, (12 * 9.1 / 33.1 / 3.3 - 1) * 100, 1e-10);
}

TEST(RegulatorPairsAndTriples, FiveVoltsFromLm317NearTwoHundredFortyOhmsInE24)
{
    const DividerGoal goal{DividerKind::Regulator, 1.25, 5, 240};
    const std::vector<double>& parts = SeriesParts(ESeries::E24);

    // R2 = 3 R1 exactly: 130/390 and 120/360 in E24 (R1 from 120 to 480);
    // 130 is nearer 240.
    const auto pairs = BestDividerPairs(goal, parts, 2);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_TRUE(Same(pairs[0].r1, Single(130)) && Same(pairs[0].r2, Single(390)));
    EXPECT_TRUE(Same(pairs[1].r1, Single(120)) && Same(pairs[1].r2, Single(360)));
    for (const DividerSolution& s : pairs) {
        EXPECT_EQ(s.errorPercent, 0);
        EXPECT_EQ(s.output, 5);
    }
    EXPECT_DOUBLE_EQ(pairs[0].current, 1.25 / 130);

    // With three parts R1 can be 240 itself, and R2 = 720 from 360 + 360,
    // 330 + 390, 160 + 560, 100 + 620 or 1.2k ∥ 1.8k, in that order of their
    // largest part (750 ∥ 18k comes sixth).
    const auto triples = BestDividerTriples(goal, parts, 5);
    ASSERT_EQ(triples.size(), 5u);
    EXPECT_TRUE(Same(triples[0].r1, Single(240))) << Show(triples[0].r1);
    EXPECT_TRUE(Same(triples[0].r2, Make(Shape::Series, 360, 360))) << Show(triples[0].r2);
    for (const DividerSolution& s : triples) {
        EXPECT_EQ(s.errorPercent, 0) << Show(s.r1) << " " << Show(s.r2);
        EXPECT_EQ(s.r1.Ohms(), 240);
        EXPECT_NEAR(s.r2.Ohms(), 720, 1e-12);
        EXPECT_DOUBLE_EQ(s.current, 1.25 / 240);
    }
    EXPECT_TRUE(Same(triples[1].r2, Make(Shape::Series, 330, 390))) << Show(triples[1].r2);
    EXPECT_TRUE(Same(triples[2].r2, Make(Shape::Series, 160, 560))) << Show(triples[2].r2);
    EXPECT_TRUE(Same(triples[3].r2, Make(Shape::Series, 100, 620))) << Show(triples[3].r2);
    EXPECT_TRUE(Same(triples[4].r2, Make(Shape::Parallel, 1200, 1800))) << Show(triples[4].r2);
}

TEST(DividerPairs, NearnessRuleIncludesBothEnds)
{
    // 1k over 3k gives 3 V of 4 V exactly, total 4k: allowed for near 2k..8k.
    const std::vector<double> parts = {1000, 3000};
    for (double nearOhms : {2000.0, 4000.0, 8000.0}) {
        const auto got = BestDividerPairs({DividerKind::Divider, 4, 3, nearOhms}, parts, 1);
        ASSERT_EQ(got.size(), 1u) << nearOhms;
        EXPECT_TRUE(Same(got[0].r1, Single(1000)) && Same(got[0].r2, Single(3000))) << nearOhms;
    }
    // Just outside, the next best: 3k over 3k (total 6k) near 8001, and
    // 1k over 1k (total 2k, 2 V) near 1999.
    const auto above = BestDividerPairs({DividerKind::Divider, 4, 3, 8001}, parts, 1);
    ASSERT_EQ(above.size(), 1u);
    EXPECT_TRUE(Same(above[0].r1, Single(3000)) && Same(above[0].r2, Single(3000)));
    const auto below = BestDividerPairs({DividerKind::Divider, 4, 3, 1999}, parts, 3);
    ASSERT_EQ(below.size(), 1u);
    EXPECT_TRUE(Same(below[0].r1, Single(1000)) && Same(below[0].r2, Single(1000)));
    EXPECT_NEAR(below[0].errorPercent, (2.0 / 3 - 1) * 100, 1e-12);
    // The regulator's rule is on R1 alone.
    const auto regulator = BestDividerPairs({DividerKind::Regulator, 1, 4, 500}, parts, 1);
    ASSERT_EQ(regulator.size(), 1u);
    EXPECT_TRUE(Same(regulator[0].r1, Single(1000)) && Same(regulator[0].r2, Single(3000)));
    EXPECT_TRUE(BestDividerPairs({DividerKind::Regulator, 1, 4, 499}, parts, 1).empty());
}

TEST(DividerSearches, GoalsThatCannotBeMetGiveNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const DividerGoal goals[] = {
        {DividerKind::Divider, 5, 5, 1e3},  {DividerKind::Divider, 5, 6, 1e3},   {DividerKind::Divider, 5, 0, 1e3},
        {DividerKind::Divider, 5, -1, 1e3}, {DividerKind::Divider, 5, 2, 0},     {DividerKind::Divider, 5, 2, -1e3},
        {DividerKind::Divider, nan, 2, 1e3}, {DividerKind::Divider, inf, 2, 1e3}, {DividerKind::Divider, 5, 2, nan},
        {DividerKind::Regulator, 1.25, 1.25, 240}, {DividerKind::Regulator, 1.25, 1, 240},
        {DividerKind::Regulator, 0, 5, 240}, {DividerKind::Regulator, 1.25, inf, 240},
        {DividerKind::Regulator, 1.25, 5, 240, -50e-6}, {DividerKind::Regulator, 1.25, 5, 240, nan},
        {DividerKind::Regulator, 1.25, 5, 240, inf},
    };
    const std::vector<double> parts = {100, 220, 470, 1000, 2200, 4700};
    for (const DividerGoal& goal : goals) {
        const std::string what = std::to_string(goal.input) + " → " + std::to_string(goal.output) + " near " +
                                 std::to_string(goal.nearOhms);
        EXPECT_TRUE(BestDividerPairs(goal, parts, 5).empty()) << what;
        EXPECT_TRUE(BestDividerTriples(goal, parts, 5).empty()) << what;
    }
    const DividerGoal good{DividerKind::Divider, 5, 2, 1e3};
    EXPECT_TRUE(BestDividerPairs(good, parts, 0).empty());
    EXPECT_TRUE(BestDividerTriples(good, parts, 0).empty());
    EXPECT_TRUE(BestDividerPairs(good, {}, 5).empty());
    EXPECT_TRUE(BestDividerTriples(good, {0, -100, nan, inf}, 5).empty());
}

TEST(DividerSearches, ValuesInAnyOrderWithRepeatsAndJunkGiveTheSameList)
{
    const DividerGoal goal{DividerKind::Divider, 9, 2.5, 3300};
    const std::vector<double> clean = {100, 220, 330, 470, 680, 1000, 1500, 2200, 3300, 4700};
    const std::vector<double> messy = {4700, 0, 220, 1000, 220, -5, 3300, 100, 2200,
                                       std::numeric_limits<double>::quiet_NaN(), 680, 470, 1500, 330, 100};
    for (auto search : {BestDividerPairs, BestDividerTriples}) {
        const auto a = search(goal, clean, 8), b = search(goal, messy, 8);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_TRUE(Same(a[i].r1, b[i].r1) && Same(a[i].r2, b[i].r2)) << i;
            EXPECT_EQ(a[i].errorPercent, b[i].errorPercent) << i;
        }
    }
}

struct TargetCase
{
    const char* search;
    double target;
    Network want;
};

Network Search(const std::string& name, double target, const std::vector<double>& parts)
{
    if (name == "series")
        return BestSeriesPair(target, parts);
    if (name == "parallel")
        return BestParallelPair(target, parts);
    return BestTriple(target, parts);
}

void PrintTo(const TargetCase& c, std::ostream* os)
{
    *os << c.search << " " << c.target;
}

class TargetSearchTest : public testing::TestWithParam<TargetCase> {};

TEST_P(TargetSearchTest, HitsAndTiesGoToTheSmallestLargestValue)
{
    const TargetCase& c = GetParam();
    const Network got = Search(c.search, c.target, SeriesParts(ESeries::E24));
    EXPECT_TRUE(Same(got, c.want)) << Show(got);
    EXPECT_NEAR(got.Ohms(), c.want.Ohms(), c.want.Ohms() * 1e-15);
}

INSTANTIATE_TEST_SUITE_P(E24, TargetSearchTest, testing::Values(
    // 5.3k = 5.1k + 200 = 4.3k + 1k = 3.3k + 2k and no other E24 sum.
    TargetCase{"series", 5300, Make(Shape::Series, 2000, 3300)},
    // 1230 = 1.2k + 30 = 1.1k + 130.
    TargetCase{"series", 1230, Make(Shape::Series, 130, 1100)},
    // 720 = 1.2k ∥ 1.8k = 750 ∥ 18k.
    TargetCase{"parallel", 720, Make(Shape::Parallel, 1200, 1800)},
    // 500 = 1k ∥ 1k = 750 ∥ 1.5k.
    TargetCase{"parallel", 500, Make(Shape::Parallel, 1000, 1000)},
    // 20 = 10 + 10 = 2 + 18; below 1 Ω no member has a partner.
    TargetCase{"series", 20, Make(Shape::Series, 10, 10)}));

TEST(TargetSearches, ExactTriplesAreFound)
{
    // Targets made of three E24 parts in each shape.
    const Network made[] = {
        Make(Shape::Series3, 1000, 200, 30),    Make(Shape::Parallel3, 3300, 4700, 6800),
        Make(Shape::SeriesParallel, 47, 51, 91), Make(Shape::ParallelSeries, 2700, 3900, 160),
    };
    for (const Network& n : made) {
        const double target = PlainOhms(n);
        const Network got = BestTriple(target, SeriesParts(ESeries::E24));
        EXPECT_EQ(got.Parts(), 3) << Show(n);
        EXPECT_NEAR(got.Ohms(), target, target * 1e-13) << Show(n) << " gave " << Show(got);
    }
}

TEST(TargetSearches, NothingToSearchGivesAnEmptyNetwork)
{
    const std::vector<double> parts = {100, 220, 470};
    for (double target : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity()}) {
        for (const char* name : {"series", "parallel", "triple"}) {
            EXPECT_EQ(Search(name, target, parts).Ohms(), 0) << name << " " << target;
            EXPECT_EQ(Search(name, 300, {}).Ohms(), 0) << name;
        }
    }
}

// ---------------------------------------------------------------------------
// The parts searched

TEST(SeriesParts, EveryMemberFromATenthOfAnOhmToOneGigaohm)
{
    for (ESeries series : kAllSeries) {
        const std::vector<double>& parts = SeriesParts(series);
        EXPECT_EQ(parts.size(), 10 * SeriesMembers(series).size() + 1) << SeriesName(series);
        EXPECT_EQ(parts.front(), 0.1);
        EXPECT_EQ(parts.back(), 1e9);
        EXPECT_TRUE(std::is_sorted(parts.begin(), parts.end()));
    }
}

// ---------------------------------------------------------------------------
// Random goals against trying everything

constexpr std::uint64_t kSeed = 20261216;
constexpr int kGoalsPerSeries = 1000;

// Windows of 10 to 25 parts from 1 kΩ up, so that trying every triple on
// every goal stays quick: two or three decades of the sparse series, one of
// E24, and a half, a quarter and an eighth of one for E48, E96 and E192
// (the search itself does not care how wide a window is).
struct Window
{
    ESeries series;
    double high;
    std::size_t parts;
};
const Window kWindows[] = {
    {ESeries::E6, 100e3, 13},  {ESeries::E12, 100e3, 25}, {ESeries::E24, 10e3, 25},
    {ESeries::E48, 3.16e3, 25}, {ESeries::E96, 1.78e3, 25}, {ESeries::E192, 1.33e3, 25},
};

void PrintTo(const Window& w, std::ostream* os)
{
    *os << wxString(SeriesName(w.series)).ToStdString() << " from 1 kΩ to " << w.high << " Ω";
}

// Members of the series from 1 kΩ to high, from the decade table itself.
std::vector<double> WindowParts(const Window& w)
{
    std::vector<double> parts;
    for (double decade = 10; decade * 100 <= w.high; decade *= 10)
        for (int m : SeriesMembers(w.series))
            if (m * decade <= w.high)
                parts.push_back(m * decade);
    return parts;
}

class RandomGoals
{
public:
    explicit RandomGoals(const std::vector<double>& parts) : parts_(parts), rng_(kSeed) {}

    double LogUniform(double low, double high)
    {
        return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(rng_));
    }
    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng_); }
    bool Coin() { return std::uniform_int_distribution<int>(0, 1)(rng_) == 1; }
    std::size_t Count() { return std::uniform_int_distribution<std::size_t>(1, 12)(rng_); }

    double AnyValue() { return parts_[std::uniform_int_distribution<std::size_t>(0, parts_.size() - 1)(rng_)]; }
    // A single part or two in series or in parallel.
    double AnyLeg()
    {
        switch (std::uniform_int_distribution<int>(0, 2)(rng_)) {
        case 0: return AnyValue();
        case 1: return AnyValue() + AnyValue();
        default: return 1 / (1 / AnyValue() + 1 / AnyValue());
        }
    }
    // Any of the three-part networks.
    double AnyTriple()
    {
        const double a = AnyValue(), b = AnyValue(), c = AnyValue();
        switch (std::uniform_int_distribution<int>(0, 3)(rng_)) {
        case 0: return a + b + c;
        case 1: return 1 / (1 / a + 1 / b + 1 / c);
        case 2: return 1 / (1 / (a + b) + 1 / c);
        default: return 1 / (1 / a + 1 / b) + c;
        }
    }

    // Half the goals are met exactly by some legs, so that ties are common.
    DividerGoal Divider()
    {
        const double input = Uniform(1, 48);
        double ratio = LogUniform(0.003, 0.997);
        if (Coin()) {
            const double r1 = AnyLeg(), r2 = AnyLeg();
            ratio = r2 / (r1 + r2);
        }
        return {DividerKind::Divider, input, input * ratio, LogUniform(parts_.front() / 2, parts_.back() * 4)};
    }
    DividerGoal Regulator()
    {
        const double refs[] = {1.25, 1.24, 0.8, 0.6, 2.5, 0.5};
        const double ref = refs[std::uniform_int_distribution<int>(0, 5)(rng_)];
        double gain = 1 + LogUniform(0.01, 30);
        if (Coin())
            gain = 1 + AnyLeg() / AnyLeg();
        const double near = LogUniform(parts_.front() / 4, parts_.back() * 4);
        // Half with an adjustment current, from a trace to one that moves
        // the output by more than Ref across the nearness rule's R2.
        const double adjust = Coin() ? 0 : LogUniform(1e-3, 3) * ref / (near * gain);
        return {DividerKind::Regulator, ref, ref * gain, near, adjust};
    }
    double Target()
    {
        if (Coin())
            return Coin() ? AnyLeg() : AnyTriple();
        return LogUniform(parts_.front() / 4, parts_.back() * 4);
    }

private:
    const std::vector<double>& parts_;
    std::mt19937_64 rng_;
};

class AgainstEveryCombination : public testing::TestWithParam<Window> {};

TEST_P(AgainstEveryCombination, DividerAndRegulatorGoals)
{
    const std::vector<double> parts = WindowParts(GetParam());
    ASSERT_EQ(parts.size(), GetParam().parts);
    const EveryCombination pairs = EveryPair(parts), triples = EveryTriple(parts);
    RandomGoals random(parts);
    for (int i = 0; i < kGoalsPerSeries; ++i)
        for (const DividerGoal& goal : {random.Divider(), random.Regulator()}) {
            const std::size_t count = random.Count();
            const std::string what = std::string(goal.kind == DividerKind::Divider ? "divider " : "regulator ") +
                                     std::to_string(goal.input) + " → " + std::to_string(goal.output) + " near " +
                                     std::to_string(goal.nearOhms) + ", " + std::to_string(count) + " best";
            ExpectAsPlainSearch(goal, parts, RankEverything(goal, pairs, count), BestDividerPairs(goal, parts, count),
                                what + " (pairs)");
            ExpectAsPlainSearch(goal, parts, RankEverything(goal, triples, count), BestDividerTriples(goal, parts, count),
                                what + " (triples)");
            if (HasFailure())
                return;
        }
}

// The nearest of all by |ln(R / target)|, and of those as near (within
// rounding) the ones with the smallest values, largest first.
constexpr double kRatioTolerance = 1e-11; // |ln(ratio)|

class PlainNearest
{
public:
    explicit PlainNearest(double target) : target_(target) {}

    void Offer(const Network& n)
    {
        const double q = PlainOhms(n) / target_;
        // Only a contender needs its logarithm.
        if (q > high_ || q < low_)
            return;
        const double d = std::fabs(std::log(q));
        nearest_.Offer(d, n);
        if (d < least_) {
            least_ = d;
            high_ = std::exp(d + 2 * kRatioTolerance);
            low_ = 1 / high_;
        }
    }

    double Distance() const { return least_; }

    // Those as near as the nearest within tolerance, and of those the ones
    // with the smallest values.
    std::vector<Network> RightlyFirst(double tolerance) const
    {
        std::vector<Network> all;
        for (const auto& [d, n] : nearest_.KeptWithKeys())
            if (d <= least_ + tolerance)
                all.push_back(n);
        return Smallest(all);
    }

    // Those whose distance the program rounds to the least one's (to 1e-13),
    // and of those the ones with the smallest values.
    std::vector<Network> RightlyFirstByKeys() const
    {
        const auto key = [](double d) { return std::round(d * 1e13); };
        std::vector<Network> all;
        for (const auto& [d, n] : nearest_.KeptWithKeys())
            if (key(d) == key(least_))
                all.push_back(n);
        return Smallest(all);
    }

private:
    static std::vector<Network> Smallest(const std::vector<Network>& all)
    {
        std::vector<Network> first;
        std::vector<double> smallest;
        for (const Network& n : all)
            if (smallest.empty() || ValuesLargestFirst({n}) < smallest)
                smallest = ValuesLargestFirst({n});
        for (const Network& n : all)
            if (ValuesLargestFirst({n}) == smallest)
                first.push_back(n);
        return first;
    }

    double target_;
    LeastWithin<Network> nearest_{kRatioTolerance};
    double least_ = std::numeric_limits<double>::infinity();
    double high_ = std::numeric_limits<double>::infinity(), low_ = 0;
};

// Every pair in series and in parallel, and every three-part network, of
// the parts.
void OfferEveryNetwork(const std::vector<double>& parts, PlainNearest& series, PlainNearest& parallel,
                       PlainNearest& triple)
{
    for (std::size_t a = 0; a < parts.size(); ++a)
        for (std::size_t b = a; b < parts.size(); ++b) {
            series.Offer(Make(Shape::Series, parts[a], parts[b]));
            parallel.Offer(Make(Shape::Parallel, parts[a], parts[b]));
            for (double c : parts)
                for (Shape shape : {Shape::Series3, Shape::Parallel3, Shape::SeriesParallel, Shape::ParallelSeries})
                    triple.Offer(Make(shape, parts[a], parts[b], c));
        }
}

void ExpectNearest(const Network& got, const PlainNearest& plain, double target, const std::vector<double>& parts,
                   const std::string& what)
{
    const double values[] = {got.a, got.b, got.c};
    for (int i = 0; i < got.Parts(); ++i)
        EXPECT_TRUE(std::binary_search(parts.begin(), parts.end(), values[i])) << what << Show(got);
    EXPECT_NEAR(std::fabs(std::log(PlainOhms(got) / target)), plain.Distance(), kRatioTolerance) << what << Show(got);
    // The program tells ratios apart to 1e-13: a network first under its
    // rounding, under the tolerance above, or under one just wide enough for
    // rounding, is right.
    const auto isGot = [&](const Network& n) { return Same(n, got); };
    bool rightlyFirst = false;
    for (double tolerance : {kRatioTolerance, 1e-14}) {
        const std::vector<Network> first = plain.RightlyFirst(tolerance);
        rightlyFirst = rightlyFirst || std::any_of(first.begin(), first.end(), isGot);
    }
    const std::vector<Network> byKeys = plain.RightlyFirstByKeys();
    rightlyFirst = rightlyFirst || std::any_of(byKeys.begin(), byKeys.end(), isGot);
    EXPECT_TRUE(rightlyFirst) << what << Show(got) << " first, not " << Show(plain.RightlyFirst(kRatioTolerance).front());
}

TEST_P(AgainstEveryCombination, TargetResistances)
{
    const std::vector<double> parts = WindowParts(GetParam());
    RandomGoals random(parts);
    for (int i = 0; i < kGoalsPerSeries; ++i) {
        const double target = random.Target();
        const std::string what = "target " + std::to_string(target) + ": ";
        PlainNearest series(target), parallel(target), triple(target);
        OfferEveryNetwork(parts, series, parallel, triple);
        const Network gotSeries = BestSeriesPair(target, parts);
        EXPECT_EQ(gotSeries.shape, Shape::Series) << what;
        ExpectNearest(gotSeries, series, target, parts, what + "series ");
        const Network gotParallel = BestParallelPair(target, parts);
        EXPECT_EQ(gotParallel.shape, Shape::Parallel) << what;
        ExpectNearest(gotParallel, parallel, target, parts, what + "parallel ");
        const Network gotTriple = BestTriple(target, parts);
        EXPECT_EQ(gotTriple.Parts(), 3) << what;
        ExpectNearest(gotTriple, triple, target, parts, what + "triple ");
        if (HasFailure())
            return;
    }
}

std::string SeriesNameOf(const testing::TestParamInfo<Window>& info)
{
    return wxString(SeriesName(info.param.series)).ToStdString();
}

INSTANTIATE_TEST_SUITE_P(EachSeries, AgainstEveryCombination, testing::ValuesIn(kWindows), SeriesNameOf);

// ---------------------------------------------------------------------------
// The whole series, 0.1 Ω to 1 GΩ, against trying everything

// Goals whose answers lie where a window around the goal would not look:
// ratios near 0 and 1, a regulator just above Ref or far above it.
std::vector<DividerGoal> EdgeGoals()
{
    using K = DividerKind;
    return {
        {K::Divider, 12, 0.012, 10e3},   {K::Divider, 12, 11.988, 10e3}, {K::Divider, 12, 0.05, 10e3},
        {K::Divider, 5, 4.99, 10e3},     {K::Divider, 24, 0.1, 100e3},   {K::Divider, 1e5, 1e-3, 1e9},
        {K::Divider, 3.3, 3.2967, 100},  {K::Regulator, 1.25, 1.2501, 240}, {K::Regulator, 1.25, 1.255, 240},
        {K::Regulator, 1.25, 100, 240},  {K::Regulator, 1e-3, 1e3, 1e3}, {K::Regulator, 0.6, 0.61, 0.2},
    };
}

std::string Describe(const DividerGoal& goal, std::size_t count)
{
    // Every digit: goals at the edges differ in the last ones.
    char text[200];
    std::snprintf(text, sizeof text, "%s %.17g → %.17g near %.17g, I_ADJ %.17g, %zu best",
                  goal.kind == DividerKind::Divider ? "divider" : "regulator", goal.input, goal.output, goal.nearOhms,
                  goal.adjustCurrent, count);
    return text;
}

class WholeSeries : public testing::TestWithParam<ESeries> {};

TEST_P(WholeSeries, DividerPairsAsEveryPair)
{
    const std::vector<double>& parts = SeriesParts(GetParam());
    RandomGoals random(parts);
    std::vector<DividerGoal> goals = EdgeGoals();
    const int randomGoals = GetParam() <= ESeries::E24 ? 150 : 8;
    for (int i = 0; i < randomGoals; ++i)
        for (const DividerGoal& goal : {random.Divider(), random.Regulator()})
            goals.push_back(goal);
    for (const DividerGoal& goal : goals) {
        const std::size_t count = random.Count();
        ExpectAsPlainSearch(goal, parts, RankEach(goal, EachPair(parts), count),
                            BestDividerPairs(goal, parts, count), Describe(goal, count));
        if (HasFailure())
            return;
    }
}

// Every triple of the whole series: up to E24, where that takes a second.
class EveryTripleOfTheSeries : public testing::TestWithParam<ESeries> {};

TEST_P(EveryTripleOfTheSeries, DividerTriples)
{
    const ESeries series = GetParam();
    const std::vector<double>& parts = SeriesParts(series);
    RandomGoals random(parts);
    std::vector<DividerGoal> goals = EdgeGoals();
    const int randomGoals = series == ESeries::E6 ? 30 : series == ESeries::E12 ? 5 : 0;
    for (int i = 0; i < randomGoals; ++i)
        for (const DividerGoal& goal : {random.Divider(), random.Regulator()})
            goals.push_back(goal);
    for (const DividerGoal& goal : goals) {
        const std::size_t count = random.Count();
        ExpectAsPlainSearch(goal, parts, RankEach(goal, EachTriple(parts), count),
                            BestDividerTriples(goal, parts, count), Describe(goal, count) + " (triples)");
        if (HasFailure())
            return;
    }
}

TEST_P(EveryTripleOfTheSeries, TargetNetworks)
{
    const ESeries series = GetParam();
    const std::vector<double>& parts = SeriesParts(series);
    RandomGoals random(parts);
    // The ends of the range, and one part with a small one in series or a
    // large one in parallel.
    std::vector<double> targets = {0.1, 1e9, 0.1001, 999.9e6, 10e3 + 0.1, 1 / (1 / 4700.0 + 1e-9), 10.05e3, 9.95e3};
    const int randomTargets = series == ESeries::E6 ? 40 : series == ESeries::E12 ? 10 : 0;
    for (int i = 0; i < randomTargets; ++i)
        targets.push_back(random.Target());
    for (double target : targets) {
        const std::string what = "target " + std::to_string(target) + ": ";
        PlainNearest series2(target), parallel2(target), triple(target);
        OfferEveryNetwork(parts, series2, parallel2, triple);
        ExpectNearest(BestSeriesPair(target, parts), series2, target, parts, what + "series ");
        ExpectNearest(BestParallelPair(target, parts), parallel2, target, parts, what + "parallel ");
        ExpectNearest(BestTriple(target, parts), triple, target, parts, what + "triple ");
        if (HasFailure())
            return;
    }
}

// Above E24 every triple of the whole series is out of reach: a few members
// from the whole range instead, so that the best answers often need a part
// far from the goal, against every triple of those parts.
TEST_P(WholeSeries, SpreadParts)
{
    const std::vector<double>& all = SeriesParts(GetParam());
    std::mt19937_64 rng(kSeed);
    for (int round = 0; round < 40; ++round) {
        std::vector<double> parts = {all.front(), all.back()};
        for (int i = 0; i < 28; ++i)
            parts.push_back(all[std::uniform_int_distribution<std::size_t>(0, all.size() - 1)(rng)]);
        std::sort(parts.begin(), parts.end());
        parts.erase(std::unique(parts.begin(), parts.end()), parts.end());
        RandomGoals random(parts);
        for (const DividerGoal& goal : {random.Divider(), random.Regulator()}) {
            const std::size_t count = random.Count();
            ExpectAsPlainSearch(goal, parts, RankEach(goal, EachTriple(parts), count),
                                BestDividerTriples(goal, parts, count), Describe(goal, count) + " (spread triples)");
        }
        const double target = random.Target();
        PlainNearest triple(target);
        PlainNearest series(target), parallel(target);
        OfferEveryNetwork(parts, series, parallel, triple);
        ExpectNearest(BestTriple(target, parts), triple, target, parts,
                      "target " + std::to_string(target) + " (spread triple) ");
        if (HasFailure())
            return;
    }
}

// A user's own parts: any values (four digits, from a tenth of an ohm to a
// gigaohm, some crowded in one decade), from one part to forty, against
// every combination of them.
TEST(OwnedParts, AnyValuesAgainstEveryCombination)
{
    std::mt19937_64 rng(kSeed);
    const auto logUniform = [&rng](double low, double high) {
        return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(rng));
    };
    const auto fourDigits = [](double v) {
        const double scale = std::pow(10.0, 3 - std::floor(std::log10(v)));
        return std::round(v * scale) / scale;
    };
    int met = 0;
    for (int round = 0; round < 60; ++round) {
        const std::size_t size = round < 5 ? std::size_t(round + 1) : std::uniform_int_distribution<std::size_t>(6, 40)(rng);
        const double crowd = logUniform(1, 1e6);
        std::vector<double> parts;
        for (std::size_t i = 0; i < size; ++i)
            parts.push_back(std::clamp(fourDigits(i % 2 ? logUniform(crowd, crowd * 10) : logUniform(0.1, 1e9)), 0.1, 1e9));
        std::sort(parts.begin(), parts.end());
        parts.erase(std::unique(parts.begin(), parts.end()), parts.end());
        RandomGoals random(parts);
        for (DividerGoal goal : {random.Divider(), random.Regulator()}) {
            // Mostly where the parts crowd, so that most goals can be met.
            if (round % 4 != 0)
                goal.nearOhms = logUniform(crowd, crowd * 10);
            const std::size_t count = random.Count();
            const auto pairs = BestDividerPairs(goal, parts, count);
            met += !pairs.empty();
            ExpectAsPlainSearch(goal, parts, RankEach(goal, EachPair(parts), count), pairs,
                                Describe(goal, count) + " (owned pairs)");
            ExpectAsPlainSearch(goal, parts, RankEach(goal, EachTriple(parts), count),
                                BestDividerTriples(goal, parts, count), Describe(goal, count) + " (owned triples)");
        }
        const double target = random.Target();
        PlainNearest series(target), parallel(target), triple(target);
        OfferEveryNetwork(parts, series, parallel, triple);
        const std::string what = "target " + std::to_string(target) + " (owned, " + std::to_string(parts.size()) + " parts) ";
        ExpectNearest(BestSeriesPair(target, parts), series, target, parts, what + "series ");
        ExpectNearest(BestParallelPair(target, parts), parallel, target, parts, what + "parallel ");
        ExpectNearest(BestTriple(target, parts), triple, target, parts, what + "triple ");
        if (HasFailure())
            return;
    }
    EXPECT_GT(met, 60) << "too few goals could be met to tell";
}

// ---------------------------------------------------------------------------
// Every triple of the whole series, and of lists of up to a thousand parts,
// through the table of every leg (whole_space.h)

// The output by the circuit's formula, as Score has it.
double PlainOutput(const DividerGoal& goal, double r1, double r2)
{
    return goal.kind == DividerKind::Divider ? goal.input * r2 / (r1 + r2)
                                             : goal.input * (r1 + r2) / r1 + goal.adjustCurrent * r2;
}

// Every solution of one single part and one leg of the table whose error
// may rank, for RankEach: for each single part as either leg, the legs the
// nearness rule allows, and of those the ones whose output lies within E of
// the goal, found by bisection (the output rises with R2 and falls with
// R1), with a margin. E is the count-th least error of the legs about the
// output on paper for every single part, which the best count can only beat.
auto EachWithin(const DividerGoal& goal, const EveryLeg& singles, const EveryLeg& legs, bool threeParts,
                std::size_t count)
{
    const bool divider = goal.kind == DividerKind::Divider;
    const double least = goal.nearOhms / 2, most = goal.nearOhms * 2;
    // The legs [first, end) about the output within error e (none: about
    // the output itself) with single s as the other leg.
    const auto window = [&singles, &legs, goal, divider, least, most](std::size_t s, bool legIsR1, double e) {
        const double single = singles.Ohms(s);
        std::pair<std::size_t, std::size_t> none{0, 0};
        if (!divider && !legIsR1 && (single < least || single > most))
            return none;
        double low = 0, high = HUGE_VAL;
        if (divider)
            low = least - single, high = most - single;
        else if (legIsR1)
            low = least, high = most;
        std::size_t first = legs.Split(0, legs.Size(), [&](double v) { return v < low * (1 - 1e-9); });
        std::size_t end = legs.Split(first, legs.Size(), [&](double v) { return v <= high * (1 + 1e-9); });
        const auto output = [&](double leg) {
            return legIsR1 ? PlainOutput(goal, leg, single) : PlainOutput(goal, single, leg);
        };
        // Short of bound, as the leg rises.
        const auto shortOf = [&](double v, double bound) { return legIsR1 ? output(v) > bound : output(v) < bound; };
        if (std::isnan(e)) {
            const std::size_t at = legs.Split(first, end, [&](double v) { return shortOf(v, goal.output); });
            return std::pair{at > first + 2 ? at - 2 : first, std::min(end, at + 2)};
        }
        const double near = goal.output * (legIsR1 ? 1 + e : 1 - e), far = goal.output * (legIsR1 ? 1 - e : 1 + e);
        const std::size_t from = legs.Split(first, end, [&](double v) { return shortOf(v, near); });
        return std::pair{from, legs.Split(from, end, [&](double v) { return shortOf(v, far) || output(v) == far; })};
    };
    const auto sides = [threeParts](auto each) {
        each(false);
        if (threeParts)
            each(true);
    };
    // The bound: the count-th least error of the legs about the output on
    // paper, strictly within the nearness rule.
    std::vector<double> errors;
    for (std::size_t s = 0; s < singles.Size(); ++s)
        sides([&](bool legIsR1) {
            const auto [first, end] = window(s, legIsR1, NAN);
            for (std::size_t i = first; i < end; ++i) {
                const double r1 = legIsR1 ? legs.Ohms(i) : singles.Ohms(s), r2 = legIsR1 ? singles.Ohms(s) : legs.Ohms(i);
                const double measured = divider ? r1 + r2 : r1;
                if (measured > least * (1 + 1e-9) && measured < most * (1 - 1e-9))
                    errors.push_back(std::fabs(PlainOutput(goal, r1, r2) / goal.output - 1));
            }
        });
    std::sort(errors.begin(), errors.end());
    const double e = errors.size() >= count ? errors[count - 1] * (1 + 1e-6) + 1e-12 : HUGE_VAL;
    return [&singles, &legs, window, sides, e](auto visit) {
        for (std::size_t s = 0; s < singles.Size(); ++s)
            sides([&](bool legIsR1) {
                const auto [first, end] = window(s, legIsR1, e);
                for (std::size_t i = first; i < end; ++i) {
                    if (legIsR1)
                        visit(legs.At(i), singles.At(s), legs.Ohms(i), singles.Ohms(s));
                    else
                        visit(singles.At(s), legs.At(i), singles.Ohms(s), legs.Ohms(i));
                }
            });
    };
}

// Every network of one or two legs of the table with a single part, nearest
// the target: the pairs are the table's own entries; a three-part network is
// a leg in series or in parallel with a single part, and its value rises
// with the leg's, so for each single part the legs that may come nearer
// than the nearest of those about the target lie together.
void OfferEveryNetworkWithin(const EveryLeg& singles, const EveryLeg& legs, double target, PlainNearest& series,
                             PlainNearest& parallel, PlainNearest& triple)
{
    const auto parallelOf = [](double x, double y) { return 1 / (1 / x + 1 / y); };
    const auto pairAt = [&](std::size_t i) {
        const Network n = legs.At(i);
        (n.shape == Shape::Series ? series : parallel).Offer(n);
    };
    // The pairs: from the target outwards, both ways, until further than
    // the nearest of each kind.
    const std::size_t at = legs.Split(0, legs.Size(), [&](double v) { return v < target; });
    for (const bool up : {false, true})
        for (std::size_t i = at; up ? i < legs.Size() : i > 0; up ? ++i : --i) {
            const std::size_t k = up ? i : i - 1;
            const double ratio = legs.Ohms(k) >= target ? legs.Ohms(k) / target : target / legs.Ohms(k);
            if (std::log(ratio) > std::max(series.Distance(), parallel.Distance()) + 1e-9)
                break;
            pairAt(k);
        }
    // The triples, about the target first, then within the nearest's ratio.
    for (const bool seeding : {true, false})
        for (std::size_t s = 0; s < singles.Size(); ++s) {
            const double c = singles.Ohms(s);
            for (const bool inSeries : {true, false}) {
                const auto value = [&](double leg) { return inSeries ? leg + c : parallelOf(leg, c); };
                const double r = seeding ? 1 : std::exp(triple.Distance() + 1e-9);
                const std::size_t from = legs.Split(0, legs.Size(), [&](double v) { return value(v) < target / r; });
                std::size_t end = legs.Split(from, legs.Size(), [&](double v) { return value(v) <= target * r; });
                std::size_t begin = from;
                if (seeding)
                    begin = from > 2 ? from - 2 : 0, end = std::min(legs.Size(), end + 2);
                for (std::size_t i = begin; i < end; ++i) {
                    const Network leg = legs.At(i);
                    const bool legInSeries = leg.shape == Shape::Series;
                    const Shape shape = inSeries ? (legInSeries ? Shape::Series3 : Shape::ParallelSeries)
                                                 : (legInSeries ? Shape::SeriesParallel : Shape::Parallel3);
                    triple.Offer(Make(shape, leg.a, leg.b, c));
                }
            }
        }
}

// The nominal three-part search and the target's networks on goals over
// the page's range, against every triple of the whole series.
TEST_P(WholeSeries, TriplesAndNetworksAsEveryTripleThroughTheTable)
{
    const ESeries series = GetParam();
    const std::vector<double>& parts = SeriesParts(series);
    const EveryLeg &singles = EveryLegOf(series, false), &legs = EveryLegOf(series, true);
    PageGoals goals(kSeed + std::uint64_t(series));
    std::vector<DividerGoal> all = EdgeGoals();
    for (int i = 0; i < 40; ++i)
        all.push_back(goals.Next().goal);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const DividerGoal& goal = all[i];
        const std::size_t count = 1 + i % 8;
        ExpectAsPlainSearch(goal, parts, RankEach(goal, EachWithin(goal, singles, legs, true, count), count),
                            BestDividerTriples(goal, parts, count), Describe(goal, count) + " (table triples)");
        const double target = goals.Target();
        PlainNearest series2(target), parallel2(target), triple(target);
        OfferEveryNetworkWithin(singles, legs, target, series2, parallel2, triple);
        const std::string what = "target " + std::to_string(target) + " (table) ";
        ExpectNearest(BestSeriesPair(target, parts), series2, target, parts, what + "series ");
        ExpectNearest(BestParallelPair(target, parts), parallel2, target, parts, what + "parallel ");
        ExpectNearest(BestTriple(target, parts), triple, target, parts, what + "triple ");
        if (HasFailure())
            return;
    }
}

// Lists of a user's parts, up to a thousand, against every pair and every
// triple of each: the goals mostly near the list's parts.
TEST(OwnedParts, ListsUpToAThousandAgainstEveryPairAndTriple)
{
    PageGoals goals(kSeed);
    std::mt19937_64 rng(kSeed);
    for (const std::size_t size : {60, 300, 1000}) {
        const std::vector<double> parts = OwnedList(size, size);
        const EveryLeg singles(parts, false), legs(parts, true);
        const auto anyPart = [&] { return parts[std::uniform_int_distribution<std::size_t>(0, parts.size() - 1)(rng)]; };
        for (int i = 0; i < 16; ++i) {
            DividerGoal goal = goals.Next().goal;
            if (i % 4 != 0)
                goal.nearOhms = anyPart() * (1 + i % 2);
            const std::size_t count = 1 + std::size_t(i) % 8;
            const std::string what = Describe(goal, count) + " (list of " + std::to_string(parts.size()) + ")";
            ExpectAsPlainSearch(goal, parts, RankEach(goal, EachPair(parts), count),
                                BestDividerPairs(goal, parts, count), what + " pairs");
            ExpectAsPlainSearch(goal, parts, RankEach(goal, EachWithin(goal, singles, legs, true, count), count),
                                BestDividerTriples(goal, parts, count), what + " triples");
            const double target = i % 2 ? anyPart() * 1.37 : goals.Target();
            PlainNearest series2(target), parallel2(target), triple(target);
            OfferEveryNetworkWithin(singles, legs, target, series2, parallel2, triple);
            const std::string where = "target " + std::to_string(target) + " (list of " + std::to_string(parts.size()) + ") ";
            ExpectNearest(BestSeriesPair(target, parts), series2, target, parts, where + "series ");
            ExpectNearest(BestParallelPair(target, parts), parallel2, target, parts, where + "parallel ");
            ExpectNearest(BestTriple(target, parts), triple, target, parts, where + "triple ");
            if (HasFailure())
                return;
        }
    }
}

std::string SeriesParamName(const testing::TestParamInfo<ESeries>& info)
{
    return wxString(SeriesName(info.param)).ToStdString();
}

INSTANTIATE_TEST_SUITE_P(EachSeries, WholeSeries, testing::ValuesIn(kAllSeries), SeriesParamName);
INSTANTIATE_TEST_SUITE_P(E6ToE24, EveryTripleOfTheSeries, testing::Values(ESeries::E6, ESeries::E12, ESeries::E24),
                         SeriesParamName);

} // namespace
