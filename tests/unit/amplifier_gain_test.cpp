// The op-amp stages' resistors: their figures against the stages' laws at
// every corner of the tolerances, and the page's lists, on paper and by the
// worst case, against judging every pair of the whole series (E6 to E192)
// and every solution with one leg of two parts of the whole of E6 to E24,
// and of parts lists of one's own; the coarsest series against judging each
// series in turn.
#include "amplifier_gain.h"

#include "divider_figures.h"
#include "standard_values.h"
#include "worst_case.h"

#include <gtest/gtest.h>

#include <wx/string.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using Shape = Network::Shape;
using Circuit = AmplifierCircuit;

Network Make(Shape shape, double a, double b = 0)
{
    Network n;
    n.shape = shape;
    n.a = a;
    n.b = b;
    return n;
}

// A leg's resistance: resistances add in series, conductances in parallel.
double LawOhms(const Network& n)
{
    switch (n.shape) {
    case Shape::Single: return n.a;
    case Shape::Series: return n.a + n.b;
    case Shape::Parallel: return 1 / (1 / n.a + 1 / n.b);
    default: return NAN;
    }
}

// The stages' gains from their laws. Non-inverting: the divider Rf over Rg
// feeds Rg / (Rf + Rg) of the output back to the inverting input, which the
// op-amp holds at the input's voltage. Inverting: the input's current
// Vin / Rin flows on through Rf to the output, the inverting input a
// virtual ground.
double LawGain(Circuit circuit, double rf, double rg)
{
    return circuit == Circuit::NonInverting ? 1 / (rg / (rf + rg)) : rf / rg;
}

std::string Describe(const GainGoal& goal)
{
    return std::string(goal.circuit == Circuit::NonInverting ? "non-inverting " : "inverting ") +
           std::to_string(goal.gain) + " near " + std::to_string(goal.nearOhms) + " Ω";
}

std::string Show(const Network& n)
{
    switch (n.shape) {
    case Shape::Single: return std::to_string(n.a);
    case Shape::Series: return std::to_string(n.a) + "+" + std::to_string(n.b);
    default: return std::to_string(n.a) + "∥" + std::to_string(n.b);
    }
}

// ---------------------------------------------------------------------------
// Figures

TEST(AmplifierGain, WorkedExamples)
{
    const struct
    {
        Circuit circuit;
        double rf, rg, tolerance, gain, low, high;
    } examples[] = {
        // 47 kΩ over 10 kΩ at ±5 %: 47·0.95 / (10·1.05) to 47·1.05 / (10·0.95).
        {Circuit::Inverting, 47e3, 10e3, 5, 4.7, 4.252381, 5.194737},
        {Circuit::NonInverting, 47e3, 10e3, 5, 5.7, 5.252381, 6.194737},
        {Circuit::NonInverting, 180e3, 20e3, 1, 10, 9.8218, 10.1818},
    };
    for (const auto& e : examples) {
        const GainRange range =
            BenchGain(e.circuit, Make(Shape::Single, e.rf), Make(Shape::Single, e.rg), e.tolerance);
        EXPECT_DOUBLE_EQ(range.nominal, e.gain);
        EXPECT_NEAR(range.low, e.low, 1e-4);
        EXPECT_NEAR(range.high, e.high, 1e-4);
    }
    EXPECT_EQ(GainOf(Circuit::Inverting, 47e3, 10e3), 4.7);
    EXPECT_EQ(GainOf(Circuit::NonInverting, 180e3, 20e3), 10);
}

// Random legs, gains and tolerances: the range is the least and most gain
// by the stage's law over every corner (each part on its own at either end),
// and no point inside the tolerances leaves it; the error and worst case are
// the law's.
TEST(AmplifierGain, RangeIsTheExtremesOverEveryCorner)
{
    std::mt19937 random(4711);
    std::uniform_real_distribution<double> ohms(1, 1e7), unit(0, 1);
    const Shape legs[] = {Shape::Single, Shape::Series, Shape::Parallel};
    const double tolerances[] = {0.1, 0.5, 1, 5, 20};
    for (int trial = 0; trial < 300; ++trial) {
        const Circuit circuit = trial % 2 ? Circuit::Inverting : Circuit::NonInverting;
        const Network rf = Make(legs[trial % 3], ohms(random), ohms(random));
        const Network rg = Make(legs[trial / 3 % 3], ohms(random), ohms(random));
        const double t = tolerances[trial % 5] / 100;
        const GainGoal goal{circuit, LawGain(circuit, LawOhms(rf), LawOhms(rg)) * (0.9 + 0.2 * unit(random)), 1e4};
        const GainSolution s = GainOnTheBench(goal, rf, rg, t * 100);
        const auto gain = [&](const double* f) {
            Network a = rf, b = rg;
            a.a *= f[0], a.b *= f[1], b.a *= f[2], b.b *= f[3];
            return LawGain(circuit, LawOhms(a), LawOhms(b));
        };
        double low = HUGE_VAL, high = -HUGE_VAL;
        for (unsigned corner = 0; corner < 16; ++corner) {
            double f[4];
            for (int k = 0; k < 4; ++k)
                f[k] = corner >> k & 1 ? 1 + t : 1 - t;
            low = std::min(low, gain(f));
            high = std::max(high, gain(f));
        }
        const std::string what = "trial " + std::to_string(trial);
        EXPECT_NEAR(s.range.low, low, 1e-12 * high) << what;
        EXPECT_NEAR(s.range.high, high, 1e-12 * high) << what;
        const double ones[4] = {1, 1, 1, 1};
        EXPECT_NEAR(s.gain, gain(ones), 1e-12 * high) << what;
        EXPECT_NEAR(s.errorPercent, (gain(ones) / goal.gain - 1) * 100, 1e-10) << what;
        const double worst = std::max(goal.gain - low, high - goal.gain) / goal.gain * 100;
        EXPECT_NEAR(s.worstPercent, worst, 1e-10 * (1 + worst)) << what;
        for (int inside = 0; inside < 10; ++inside) {
            double f[4];
            for (double& x : f)
                x = 1 + t * (2 * unit(random) - 1);
            EXPECT_GE(gain(f), s.range.low * (1 - 1e-12)) << what;
            EXPECT_LE(gain(f), s.range.high * (1 + 1e-12)) << what;
        }
    }
}

// The non-inverting figures are the very numbers the regulator's searches
// rank: its output and range with Ref = 1 and no adjustment current. The
// inverting ones are the stage's own, not the regulator's less one.
TEST(AmplifierGain, TheRegulatorsNumbersOrTheStagesOwn)
{
    std::mt19937 random(99);
    std::uniform_real_distribution<double> ohms(0.1, 1e9);
    for (int trial = 0; trial < 200; ++trial) {
        const Network rf = Make(Shape::Single, ohms(random)), rg = Make(Shape::Parallel, ohms(random), ohms(random));
        const GainRange gain = BenchGain(Circuit::NonInverting, rf, rg, 5);
        const OutputRange output = BenchOutput(DividerKind::Regulator, 1, rg, rf, {5, 0});
        EXPECT_EQ(gain.nominal, output.nominal);
        EXPECT_EQ(gain.low, output.low);
        EXPECT_EQ(gain.high, output.high);
    }
    const GainGoal inverting{Circuit::Inverting, 4.7, 10e3};
    EXPECT_EQ(GainOnTheBench(inverting, Make(Shape::Single, 47e3), Make(Shape::Single, 10e3), 5).errorPercent, 0);
    const DividerGoal search = RegulatorGoalOf(inverting);
    EXPECT_EQ(search.kind, DividerKind::Regulator);
    EXPECT_EQ(search.input, 1);
    EXPECT_EQ(search.output, 5.7);
    EXPECT_EQ(search.nearOhms, 10e3);
    EXPECT_EQ(search.adjustCurrent, 0);
}

TEST(AmplifierGain, GoalsOutsideTheRangesAndTheFollower)
{
    const std::vector<double>& e24 = SeriesParts(ESeries::E24);
    const struct
    {
        GainGoal goal;
        std::optional<double> required;
        GainStatus status;
    } cases[] = {
        {{Circuit::NonInverting, 0.999, 10e3}, {}, GainStatus::GainOutOfRange},
        {{Circuit::NonInverting, 1, 10e3}, {}, GainStatus::Follower},
        {{Circuit::NonInverting, 1, 10e3}, 1.0, GainStatus::Follower},
        {{Circuit::NonInverting, 1e6, 10e3}, {}, GainStatus::Ok},
        {{Circuit::NonInverting, 1e6 * (1 + 1e-15), 10e3}, {}, GainStatus::GainOutOfRange},
        {{Circuit::Inverting, 0.001, 10e3}, {}, GainStatus::Ok},
        {{Circuit::Inverting, 0.00099, 10e3}, {}, GainStatus::GainOutOfRange},
        {{Circuit::Inverting, 0, 10e3}, {}, GainStatus::GainOutOfRange},
        {{Circuit::Inverting, -4.7, 10e3}, {}, GainStatus::GainOutOfRange},
        {{Circuit::Inverting, 1e7, 10e3}, {}, GainStatus::GainOutOfRange},
        {{Circuit::Inverting, HUGE_VAL, 10e3}, {}, GainStatus::NotFinite},
        {{Circuit::Inverting, NAN, 10e3}, {}, GainStatus::NotFinite},
        {{Circuit::Inverting, 2, 0.1}, {}, GainStatus::Ok},
        {{Circuit::Inverting, 2, 1e9}, {}, GainStatus::Ok},
        {{Circuit::Inverting, 2, 0.0999}, {}, GainStatus::NearOutOfRange},
        {{Circuit::NonInverting, 2, 1.001e9}, {}, GainStatus::NearOutOfRange},
        {{Circuit::NonInverting, 2, 10e3}, 0.0, GainStatus::RequiredOutOfRange},
        {{Circuit::NonInverting, 2, 10e3}, -1.0, GainStatus::RequiredOutOfRange},
    };
    for (const auto& c : cases) {
        const GainFigures figures = FigureGain(c.goal, e24, 5, false, c.required);
        EXPECT_EQ(figures.status, c.status) << Describe(c.goal);
        if (c.status != GainStatus::Ok) {
            EXPECT_TRUE(figures.shown.empty()) << Describe(c.goal);
        }
    }
    // Parts of one's own of which none lies near the value.
    const GainFigures none = FigureGain({Circuit::Inverting, 2, 10e3}, {100, 200, 1e6}, 5, false, std::nullopt);
    EXPECT_EQ(none.status, GainStatus::NoSolution);
    EXPECT_TRUE(none.shown.empty());
}

// ---------------------------------------------------------------------------
// The lists against judging every solution

struct Judged
{
    Network rf, rg;
    double error = 0;    // |per cent|
    double nearness = 0; // |ln(Rg / near)|
    double worst = 0;    // per cent
};

// A solution judged by the stage's law: its gain at the parts' values and
// at every corner of their tolerance.
Judged Judge(const GainGoal& goal, double tolerancePercent, const Network& rf, const Network& rg)
{
    Judged j{rf, rg};
    const double f = LawOhms(rf), g = LawOhms(rg), t = tolerancePercent / 100;
    j.error = std::fabs(LawGain(goal.circuit, f, g) / goal.gain - 1) * 100;
    j.nearness = std::fabs(std::log(g / goal.nearOhms));
    for (const double ef : {1 - t, 1 + t})
        for (const double eg : {1 - t, 1 + t})
            j.worst = std::max(j.worst, std::fabs(LawGain(goal.circuit, f * ef, g * eg) - goal.gain) / goal.gain * 100);
    return j;
}

// Visits every pair, or every solution with one leg of two parts a ≤ b in
// series or in parallel and the other one part, whose Rg lies within the
// nearness rule (half to twice the near value, both ends included).
void EachSolution(const GainGoal& goal, const std::vector<double>& parts, bool threeParts,
                  const std::function<void(const Network&, const Network&)>& visit)
{
    const auto within = [&](const Network& rg) {
        const double ohms = rg.Ohms();
        return ohms >= goal.nearOhms / 2 && ohms <= goal.nearOhms * 2;
    };
    std::vector<Network> singles, grounded;
    for (const double p : parts) {
        singles.push_back(Make(Shape::Single, p));
        if (within(singles.back()))
            grounded.push_back(singles.back());
    }
    if (!threeParts) {
        for (const Network& rg : grounded)
            for (const Network& rf : singles)
                visit(rf, rg);
        return;
    }
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i; j < parts.size(); ++j)
            for (const Shape shape : {Shape::Series, Shape::Parallel}) {
                const Network leg = Make(shape, parts[i], parts[j]);
                for (const Network& rg : grounded)
                    visit(leg, rg);
                if (within(leg))
                    for (const Network& rf : singles)
                        visit(rf, leg);
            }
}

// Errors, and worst cases, that agree this closely count as equal: the
// program computes them in another way and tells them apart more finely.
constexpr double kTolerance = 1e-9;

// What judging everything gives: the count best by error and by worst case,
// and the solutions that may rightly come first in each ranking (least
// error, then nearest; least worst case, then least error).
struct Everything
{
    std::vector<Judged> byError, byWorst;
    std::vector<Judged> firstByError, firstByWorst;
};

Everything JudgeEverything(const GainGoal& goal, const std::vector<double>& parts, double tolerancePercent,
                           bool threeParts, std::size_t count)
{
    Everything e;
    std::vector<Judged> nearBest, nearLeastWorst;
    const auto keep = [count](std::vector<Judged>& best, const Judged& j, double Judged::*key) {
        if (best.size() == count && !(j.*key < best.back().*key))
            return;
        best.insert(std::upper_bound(best.begin(), best.end(), j,
                                     [key](const Judged& x, const Judged& y) { return x.*key < y.*key; }),
                    j);
        if (best.size() > count)
            best.pop_back();
    };
    double leastError = HUGE_VAL, leastWorst = HUGE_VAL;
    EachSolution(goal, parts, threeParts, [&](const Network& rf, const Network& rg) {
        const Judged j = Judge(goal, tolerancePercent, rf, rg);
        keep(e.byError, j, &Judged::error);
        keep(e.byWorst, j, &Judged::worst);
        if (j.error <= leastError + kTolerance) {
            leastError = std::min(leastError, j.error);
            nearBest.push_back(j);
        }
        if (j.worst <= leastWorst + kTolerance * (1 + leastWorst)) {
            leastWorst = std::min(leastWorst, j.worst);
            nearLeastWorst.push_back(j);
        }
    });
    // Those tied with the least, within the tolerance, then the nearest or
    // least erring of them.
    const auto firstOf = [](std::vector<Judged> tied, double Judged::*key, double least, double Judged::*then) {
        const auto far = [&](const Judged& j) { return j.*key > least + kTolerance * (1 + least); };
        tied.erase(std::remove_if(tied.begin(), tied.end(), far), tied.end());
        double leastThen = HUGE_VAL;
        for (const Judged& j : tied)
            leastThen = std::min(leastThen, j.*then);
        tied.erase(std::remove_if(tied.begin(), tied.end(),
                                  [&](const Judged& j) { return j.*then > leastThen + kTolerance; }),
                   tied.end());
        return tied;
    };
    e.firstByError = firstOf(nearBest, &Judged::error, leastError, &Judged::nearness);
    e.firstByWorst = firstOf(nearLeastWorst, &Judged::worst, leastWorst, &Judged::error);
    return e;
}

bool SameNetwork(const Network& x, const Network& y)
{
    return x.shape == y.shape && x.a == y.a && (x.Parts() == 1 || x.b == y.b);
}

// The page's list for the goal against judging everything: the pairs, then
// the three-part solutions that do better than the best pair (those that
// tie it, within the tolerance, may go either way), each in the ranking's
// order; every solution genuine, its figures the law's.
void ExpectAsJudged(const GainGoal& goal, const std::vector<double>& parts, double tolerancePercent,
                    bool byWorstCase, bool withTriples, const std::string& what)
{
    const GainFigures figures = FigureGain(goal, parts, tolerancePercent, byWorstCase, std::nullopt);
    ASSERT_EQ(figures.status, GainStatus::Ok) << what;
    std::vector<GainSolution> pairs, triples;
    for (const GainSolution& s : figures.shown) {
        (s.rf.Parts() + s.rg.Parts() == 2 ? pairs : triples).push_back(s);
        ASSERT_EQ(s.rf.Parts() + s.rg.Parts(), triples.empty() ? 2 : 3) << what << ": pairs come first";
        const Judged j = Judge(goal, tolerancePercent, s.rf, s.rg);
        EXPECT_NEAR(std::fabs(s.errorPercent), j.error, kTolerance) << what;
        EXPECT_NEAR(s.worstPercent, j.worst, kTolerance * (1 + j.worst)) << what;
        for (const Network* leg : {&s.rf, &s.rg})
            for (const double p : {leg->a, leg->Parts() > 1 ? leg->b : leg->a})
                EXPECT_TRUE(std::binary_search(parts.begin(), parts.end(), p)) << what << ": " << p;
        EXPECT_GE(s.rg.Ohms(), goal.nearOhms / 2) << what;
        EXPECT_LE(s.rg.Ohms(), goal.nearOhms * 2) << what;
    }
    const double Judged::*key = byWorstCase ? &Judged::worst : &Judged::error;
    const auto keyOf = [byWorstCase](const GainSolution& s) {
        return byWorstCase ? s.worstPercent : std::fabs(s.errorPercent);
    };
    const auto expectRanks = [&](const std::vector<GainSolution>& got, const std::vector<Judged>& want,
                                 const std::string& kind) {
        for (std::size_t i = 0; i < got.size() && i < want.size(); ++i)
            EXPECT_NEAR(keyOf(got[i]), want[i].*key, kTolerance * (1 + want[i].*key)) << what << kind << " #" << i;
    };
    const Everything everyPair = JudgeEverything(goal, parts, tolerancePercent, false, kShownPairs);
    const std::vector<Judged>& bestPairs = byWorstCase ? everyPair.byWorst : everyPair.byError;
    ASSERT_EQ(pairs.size(), bestPairs.size()) << what;
    expectRanks(pairs, bestPairs, " pair");
    const std::vector<Judged>& first = byWorstCase ? everyPair.firstByWorst : everyPair.firstByError;
    EXPECT_TRUE(std::any_of(first.begin(), first.end(),
                            [&](const Judged& j) { return SameNetwork(j.rf, pairs[0].rf) && SameNetwork(j.rg, pairs[0].rg); }))
        << what << ": Rf " << Show(pairs[0].rf) << ", Rg " << Show(pairs[0].rg) << " first, not Rf "
        << Show(first.front().rf) << ", Rg " << Show(first.front().rg);
    if (!withTriples)
        return;

    const Everything everyTriple = JudgeEverything(goal, parts, tolerancePercent, true, kShownTriples);
    const std::vector<Judged>& bestTriples = byWorstCase ? everyTriple.byWorst : everyTriple.byError;
    const double bestPair = bestPairs.front().*key;
    // Nothing beats an exact pair on paper; one exact within rounding may
    // be beaten by as much.
    const bool exactPair = !byWorstCase && bestPair < kTolerance;
    std::size_t better = 0, tying = 0;
    for (const Judged& j : bestTriples) {
        better += !exactPair && j.*key < bestPair - kTolerance * (1 + bestPair);
        tying += j.*key < bestPair + kTolerance * (1 + bestPair);
    }
    EXPECT_GE(triples.size(), better) << what;
    EXPECT_LE(triples.size(), tying) << what;
    expectRanks(triples, bestTriples, " triple");
}

// Gains each met exactly by some legs of the parts, half of the random ones,
// so that ties are common; the others anywhere in the ranges.
class RandomGoals
{
public:
    RandomGoals(const std::vector<double>& parts, std::uint64_t seed) : parts_(parts), rng_(seed) {}

    double LogUniform(double low, double high)
    {
        return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(rng_));
    }
    double AnyPart() { return parts_[std::uniform_int_distribution<std::size_t>(0, parts_.size() - 1)(rng_)]; }
    double AnyLeg()
    {
        switch (std::uniform_int_distribution<int>(0, 2)(rng_)) {
        case 0: return AnyPart();
        case 1: return AnyPart() + AnyPart();
        default: return 1 / (1 / AnyPart() + 1 / AnyPart());
        }
    }

    GainGoal Goal(Circuit circuit)
    {
        const bool exact = std::uniform_int_distribution<int>(0, 1)(rng_) == 1;
        const double least = circuit == Circuit::NonInverting ? kLeastNonInvertingGain : kLeastInvertingGain;
        double gain = 0;
        double near = 0;
        if (exact) {
            const double rf = AnyLeg(), rg = AnyLeg();
            gain = LawGain(circuit, rf, rg);
            near = rg * LogUniform(0.6, 1.6);
        } else {
            gain = LogUniform(circuit == Circuit::NonInverting ? 1.0001 : least, kMostGain);
            near = LogUniform(kMinStandardOhms, kMaxStandardOhms);
        }
        if (!(gain >= least && gain <= kMostGain) || !(near >= kMinStandardOhms && near <= kMaxStandardOhms))
            return Goal(circuit);
        return {circuit, gain, near};
    }

private:
    const std::vector<double>& parts_;
    std::mt19937_64 rng_;
};

// Goals at the edges: a gain just above the follower's, the largest, the
// least inverting one, exact ratios of the series, and gains whose best Rf
// lies at either end of the series (0.1 Ω and 1 GΩ), near values at the
// ends of theirs.
std::vector<GainGoal> EdgeGoals()
{
    using C = Circuit;
    return {
        {C::NonInverting, 1.0001, 10e3}, {C::NonInverting, 1.0001, 100},   {C::NonInverting, 1e6, 10e3},
        {C::NonInverting, 1e6, 0.1},     {C::NonInverting, 10, 10e3},     {C::NonInverting, 5.7, 10e3},
        {C::NonInverting, 2, 1e9},       {C::NonInverting, 1 + 1e-9, 1e9}, {C::Inverting, 4.7, 10e3},
        {C::Inverting, 1e6, 10e3},       {C::Inverting, 1e6, 1e9},         {C::Inverting, 1, 0.1},
        {C::Inverting, 0.001, 1},        {C::Inverting, 0.001, 0.1},       {C::Inverting, 2.2, 1e3},
        {C::Inverting, 1.0001, 1e5},
    };
}

std::string SeriesNameOf(const testing::TestParamInfo<ESeries>& info)
{
    return wxString(SeriesName(info.param)).ToStdString();
}

class AmplifierWholeSeries : public testing::TestWithParam<ESeries> {};

// Every pair of the whole series, 0.1 Ω to 1 GΩ, on paper and by the worst
// case at the series' own tolerance.
TEST_P(AmplifierWholeSeries, PairsAsEveryPair)
{
    const std::vector<double>& parts = SeriesParts(GetParam());
    RandomGoals random(parts, 20260401 + std::uint64_t(GetParam()));
    std::vector<GainGoal> goals = EdgeGoals();
    const int randomGoals = GetParam() <= ESeries::E24 ? 100 : 12;
    for (int i = 0; i < randomGoals; ++i)
        for (const Circuit circuit : {Circuit::NonInverting, Circuit::Inverting})
            goals.push_back(random.Goal(circuit));
    const double tolerance = SeriesTolerance(GetParam());
    for (const GainGoal& goal : goals) {
        for (const bool byWorstCase : {false, true})
            ExpectAsJudged(goal, parts, tolerance, byWorstCase, false,
                           Describe(goal) + (byWorstCase ? ", by the worst case" : ""));
        if (HasFailure())
            return;
    }
}

// Every three-part solution of the whole series, up to E24.
class AmplifierEveryTriple : public testing::TestWithParam<ESeries> {};

TEST_P(AmplifierEveryTriple, PairsThenBetterTriples)
{
    const std::vector<double>& parts = SeriesParts(GetParam());
    RandomGoals random(parts, 20260402 + std::uint64_t(GetParam()));
    std::vector<GainGoal> goals = EdgeGoals();
    const int randomGoals = GetParam() == ESeries::E6 ? 40 : GetParam() == ESeries::E12 ? 12 : 3;
    for (int i = 0; i < randomGoals; ++i)
        for (const Circuit circuit : {Circuit::NonInverting, Circuit::Inverting})
            goals.push_back(random.Goal(circuit));
    const double tolerances[] = {SeriesTolerance(GetParam()), 1};
    for (std::size_t i = 0; i < goals.size(); ++i) {
        const GainGoal& goal = goals[i];
        const double tolerance = tolerances[i % 2];
        for (const bool byWorstCase : {false, true})
            ExpectAsJudged(goal, parts, tolerance, byWorstCase, true,
                           Describe(goal) + " ±" + std::to_string(tolerance) + "%" +
                               (byWorstCase ? ", by the worst case" : ""));
        if (HasFailure())
            return;
    }
}

// A user's own parts: any values of four digits from a tenth of an ohm to a
// gigaohm, some crowded in one decade, from one part to thirty.
TEST(AmplifierOwnedParts, AnyValuesAgainstEveryCombination)
{
    std::mt19937_64 rng(31337);
    for (int list = 0; list < 40; ++list) {
        std::vector<double> parts;
        const int count = 1 + list % 30;
        std::uniform_int_distribution<int> digits(1000, 9999), decade(-4, 5), crowded(0, 3);
        for (int i = 0; i < count; ++i)
            parts.push_back(digits(rng) * std::pow(10.0, crowded(rng) == 0 ? 0 : decade(rng)));
        std::sort(parts.begin(), parts.end());
        parts.erase(std::unique(parts.begin(), parts.end()), parts.end());
        parts.erase(std::remove_if(parts.begin(), parts.end(), [](double p) { return p < 0.1 || p > 1e9; }), parts.end());
        if (parts.empty())
            continue;
        RandomGoals random(parts, std::uint64_t(list));
        for (const Circuit circuit : {Circuit::NonInverting, Circuit::Inverting}) {
            GainGoal goal = random.Goal(circuit);
            // Near one of the parts, so that there is something to list.
            goal.nearOhms = std::clamp(random.AnyPart() * random.LogUniform(0.5, 2), kMinStandardOhms, kMaxStandardOhms);
            if (FigureGain(goal, parts, 5, false, std::nullopt).status == GainStatus::NoSolution)
                continue;
            for (const bool byWorstCase : {false, true})
                ExpectAsJudged(goal, parts, 2, byWorstCase, true,
                               "list " + std::to_string(list) + ", " + Describe(goal) +
                                   (byWorstCase ? ", by the worst case" : ""));
        }
        if (HasFailure())
            return;
    }
}

// The coarsest series for an accuracy, against judging each series in turn,
// E6 to E192, each at its own tolerance: every pair of the whole series,
// then, where no pair is good enough, every three-part solution (up to E24,
// where that is in reach; the finer series' pairs meet these accuracies).
TEST(AmplifierGain, CoarsestSeriesAsEachSeriesInTurn)
{
    using C = Circuit;
    const struct
    {
        GainGoal goal;
        double required;
    } cases[] = {
        // At ±t % no solution does better than about (G − 1) / G · 2t (the
        // non-inverting stage) or 2t (the inverting one).
        {{C::NonInverting, 3.3, 4.7e3}, 1}, // E192
        {{C::NonInverting, 2, 10e3}, 26},   // equal parts of E6
        {{C::Inverting, 4.7, 10e3}, 3},     // E96
        {{C::Inverting, 1, 1e3}, 45},
        {{C::NonInverting, 1.0001, 10e3}, 0.001},
        {{C::Inverting, 1e6, 10e3}, 1}, // none: Rf would pass 1 GΩ
    };
    for (const auto& c : cases) {
        const std::string what = Describe(c.goal) + ", within ±" + std::to_string(c.required) + "%";
        bool met = false;
        ESeries series = ESeries::E6;
        double worst = HUGE_VAL;
        for (const ESeries s : kAllSeries) {
            for (const bool threeParts : {false, true}) {
                if (threeParts && s > ESeries::E24)
                    continue;
                const Everything e = JudgeEverything(c.goal, SeriesParts(s), SeriesTolerance(s), threeParts, 1);
                const double best = e.byWorst.front().worst;
                if (best <= c.required || best < worst) {
                    met = best <= c.required;
                    series = s;
                    worst = best;
                }
                if (met)
                    break;
            }
            if (met)
                break;
        }
        const GainFigures got = FigureGain(c.goal, SeriesParts(ESeries::E24), 5, false, c.required);
        ASSERT_TRUE(got.accuracyAsked) << what;
        ASSERT_TRUE(got.guarantee) << what;
        EXPECT_EQ(got.guarantee->met, met) << what;
        if (met) {
            EXPECT_EQ(got.guarantee->series, series) << what;
            EXPECT_NEAR(got.guarantee->best.worstPercent, worst, 1e-9 * worst) << what;
        }
        const Judged j = Judge(c.goal, SeriesTolerance(got.guarantee->series), got.guarantee->best.rf, got.guarantee->best.rg);
        EXPECT_NEAR(got.guarantee->best.worstPercent, j.worst, 1e-9 * j.worst) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(EachSeries, AmplifierWholeSeries, testing::ValuesIn(kAllSeries), SeriesNameOf);
INSTANTIATE_TEST_SUITE_P(E6ToE24, AmplifierEveryTriple,
                         testing::Values(ESeries::E6, ESeries::E12, ESeries::E24), SeriesNameOf);

} // namespace
