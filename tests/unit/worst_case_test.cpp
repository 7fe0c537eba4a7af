// A solution's output range and its parts' stresses, against trying every
// corner of the tolerances and points inside them.
#include "worst_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using Shape = Network::Shape;

Network Make(Shape shape, double a, double b = 0, double c = 0)
{
    Network n;
    n.shape = shape;
    n.a = a;
    n.b = b;
    n.c = c;
    return n;
}

double OutputAt(DividerKind kind, double input, double r1, double r2, double adjust)
{
    return kind == DividerKind::Divider ? input * r2 / (r1 + r2) : input * (1 + r2 / r1) + adjust * r2;
}

// The network with each part scaled by its own factor.
Network Scaled(Network n, const double* factors)
{
    n.a *= factors[0];
    n.b *= factors[1];
    n.c *= factors[2];
    return n;
}

TEST(WorstCase, TheDividerFromTwelveVoltsToThreePointThree)
{
    const OutputRange range = BenchOutput(DividerKind::Divider, 12, Make(Shape::Single, 4700),
                                          Make(Shape::Single, 1800), BenchConditions{5, 0});
    EXPECT_NEAR(range.nominal, 3.3231, 1e-4);
    EXPECT_NEAR(range.low, 3.0880, 1e-4);
    EXPECT_NEAR(range.high, 3.5688, 1e-4);
    EXPECT_NEAR(WorstDeviationPercent(range, 3.3), (3.5688 / 3.3 - 1) * 100, 1e-2);
}

TEST(WorstCase, TheRegulatorsAdjustmentCurrentMovesItsOutput)
{
    const Network r1 = Make(Shape::Single, 240), r2 = Make(Shape::Single, 4300);
    const double paper = 1.25 * (1 + 4300.0 / 240);
    EXPECT_DOUBLE_EQ(BenchOutput(DividerKind::Regulator, 1.25, r1, r2, {5, 0}).nominal, paper);
    const OutputRange range = BenchOutput(DividerKind::Regulator, 1.25, r1, r2, {1, 50e-6});
    EXPECT_DOUBLE_EQ(range.nominal, paper + 50e-6 * 4300);
    EXPECT_DOUBLE_EQ(range.low, 1.25 * (1 + 4300 * 0.99 / (240 * 1.01)));
    EXPECT_DOUBLE_EQ(range.high, 1.25 * (1 + 4300 * 1.01 / (240 * 0.99)) + 100e-6 * 4300 * 1.01);
}

// Random legs of every shape, random tolerances and inputs: the range is the
// lowest and highest output over every corner (each part on its own at
// either end, the adjustment current at none or twice the typical), and no
// point inside the tolerances leaves it.
TEST(WorstCase, RangeIsTheExtremesOverEveryCornerAndHoldsInside)
{
    std::mt19937 random(20261217);
    std::uniform_real_distribution<double> ohms(10, 1e6), unit(0, 1);
    const Shape shapes[] = {Shape::Single, Shape::Series, Shape::Parallel, Shape::Series3,
                            Shape::Parallel3, Shape::SeriesParallel, Shape::ParallelSeries};
    for (int trial = 0; trial < 400; ++trial) {
        const DividerKind kind = trial % 2 ? DividerKind::Regulator : DividerKind::Divider;
        const Network r1 = Make(shapes[trial % 7], ohms(random), ohms(random), ohms(random));
        const Network r2 = Make(shapes[trial / 7 % 7], ohms(random), ohms(random), ohms(random));
        const double tolerances[] = {0.1, 0.25, 0.5, 1, 2, 5, 10, 20};
        const BenchConditions conditions{tolerances[trial % 8], 1e-6 + 1e-4 * unit(random)};
        const double input = 0.5 + 30 * unit(random);
        const OutputRange range = BenchOutput(kind, input, r1, r2, conditions);
        const double t = conditions.tolerancePercent / 100;
        const double adjust = kind == DividerKind::Regulator ? conditions.adjustCurrent : 0;

        double low = HUGE_VAL, high = -HUGE_VAL;
        for (unsigned corner = 0; corner < 64; ++corner) {
            double f1[3], f2[3];
            for (int k = 0; k < 3; ++k) {
                f1[k] = corner >> k & 1 ? 1 + t : 1 - t;
                f2[k] = corner >> (k + 3) & 1 ? 1 + t : 1 - t;
            }
            for (const double i : {0.0, 2 * adjust}) {
                const double out = OutputAt(kind, input, Scaled(r1, f1).Ohms(), Scaled(r2, f2).Ohms(), i);
                low = std::min(low, out);
                high = std::max(high, out);
            }
        }
        EXPECT_NEAR(range.low, low, 1e-12 * high) << "trial " << trial;
        EXPECT_NEAR(range.high, high, 1e-12 * high) << "trial " << trial;
        EXPECT_NEAR(range.nominal, OutputAt(kind, input, r1.Ohms(), r2.Ohms(), adjust), 1e-12 * high);

        for (int inside = 0; inside < 20; ++inside) {
            double f1[3], f2[3];
            for (int k = 0; k < 3; ++k) {
                f1[k] = 1 + t * (2 * unit(random) - 1);
                f2[k] = 1 + t * (2 * unit(random) - 1);
            }
            const double out = OutputAt(kind, input, Scaled(r1, f1).Ohms(), Scaled(r2, f2).Ohms(),
                                        2 * adjust * unit(random));
            EXPECT_GE(out, range.low * (1 - 1e-12));
            EXPECT_LE(out, range.high * (1 + 1e-12));
        }
    }
}

// Each part's voltage, found here from the leg's current (and a parallel
// pair's shared voltage), never exceeds its stress at any point inside the
// tolerances, reaches it at a corner, and the power stays under the bound.
TEST(WorstCase, PartStressesBoundEveryPointAndAreReached)
{
    std::mt19937 random(17);
    std::uniform_real_distribution<double> ohms(10, 1e5), unit(0, 1);
    const Shape legs[] = {Shape::Single, Shape::Series, Shape::Parallel};
    for (int trial = 0; trial < 200; ++trial) {
        const DividerKind kind = trial % 2 ? DividerKind::Regulator : DividerKind::Divider;
        const Network r1 = Make(legs[trial % 3], ohms(random), ohms(random));
        const Network r2 = Make(legs[trial / 3 % 3], ohms(random), ohms(random));
        const BenchConditions conditions{trial % 4 == 0 ? 20.0 : 5.0, 50e-6};
        const double input = kind == DividerKind::Regulator ? 1.25 : 1 + 40 * unit(random);
        const std::vector<PartStress> stresses = PartStresses(kind, input, r1, r2, conditions);
        ASSERT_EQ(stresses.size(), std::size_t(r1.Parts() + r2.Parts()));
        const double t = conditions.tolerancePercent / 100;

        // Voltages of every part at one point: the leg's current times each
        // part of a series leg, the leg's voltage across a parallel pair.
        const auto volts = [&](const double* f1, const double* f2, double adjust) {
            const Network a = Scaled(r1, f1), b = Scaled(r2, f2);
            double current1, current2;
            if (kind == DividerKind::Divider) {
                current1 = current2 = input / (a.Ohms() + b.Ohms());
            } else {
                current1 = input / a.Ohms();
                current2 = current1 + adjust;
            }
            std::vector<double> v;
            for (const auto& [leg, current] : {std::pair{a, current1}, std::pair{b, current2}}) {
                if (leg.shape == Shape::Series) {
                    v.push_back(current * leg.a);
                    v.push_back(current * leg.b);
                } else {
                    for (int k = 0; k < leg.Parts(); ++k)
                        v.push_back(current * leg.Ohms());
                }
            }
            return v;
        };
        const auto value = [&](std::size_t k, const double* f1, const double* f2) {
            const std::size_t n1 = std::size_t(r1.Parts());
            const Network& leg = k < n1 ? r1 : r2;
            const double* f = k < n1 ? f1 : f2;
            const std::size_t i = k < n1 ? k : k - n1;
            return (i == 0 ? leg.a : leg.b) * f[i];
        };

        std::vector<double> cornerMost(stresses.size(), 0);
        for (unsigned corner = 0; corner < 16; ++corner)
            for (const double adjust : {0.0, 2 * conditions.adjustCurrent}) {
                const double f1[3] = {corner & 1 ? 1 + t : 1 - t, corner & 2 ? 1 + t : 1 - t, 1};
                const double f2[3] = {corner & 4 ? 1 + t : 1 - t, corner & 8 ? 1 + t : 1 - t, 1};
                const std::vector<double> v = volts(f1, f2, kind == DividerKind::Regulator ? adjust : 0);
                for (std::size_t k = 0; k < v.size(); ++k)
                    cornerMost[k] = std::max(cornerMost[k], v[k]);
            }
        for (std::size_t k = 0; k < stresses.size(); ++k)
            EXPECT_NEAR(stresses[k].volts, cornerMost[k], 1e-12 * cornerMost[k]) << "trial " << trial << " part " << k;

        for (int inside = 0; inside < 30; ++inside) {
            double f1[3] = {1, 1, 1}, f2[3] = {1, 1, 1};
            for (int k = 0; k < 2; ++k) {
                f1[k] = 1 + t * (2 * unit(random) - 1);
                f2[k] = 1 + t * (2 * unit(random) - 1);
            }
            const double adjust = kind == DividerKind::Regulator ? 2 * conditions.adjustCurrent * unit(random) : 0;
            const std::vector<double> v = volts(f1, f2, adjust);
            for (std::size_t k = 0; k < v.size(); ++k) {
                EXPECT_LE(v[k], stresses[k].volts * (1 + 1e-12));
                EXPECT_LE(v[k] * v[k] / value(k, f1, f2), stresses[k].watts * (1 + 1e-12));
            }
        }
    }
}

// The parts of a series within [low, high].
std::vector<double> Slice(ESeries series, double low, double high)
{
    std::vector<double> parts;
    for (const double p : SeriesParts(series))
        if (p >= low && p <= high)
            parts.push_back(p);
    return parts;
}

// The solutions ranked by worst case, against every pair and every
// three-part solution of the parts within the nearness rule; the regulator
// with and without its adjustment current.
TEST(WorstCase, RankedByWorstCaseAsEveryPairAndTriple)
{
    struct Case
    {
        DividerKind kind;
        double input, output, near, adjust;
        std::vector<double> parts;
        double tolerance;
    };
    const std::vector<double> e6 = SeriesParts(ESeries::E6), e12 = SeriesParts(ESeries::E12);
    const std::vector<double> e96 = Slice(ESeries::E96, 100, 1000), e192 = Slice(ESeries::E192, 1e3, 5e3);
    const Case cases[] = {
        {DividerKind::Divider, 12, 3.3, 10e3, 0, e12, 10},
        {DividerKind::Divider, 5, 1.2, 4.7e3, 0, e12, 1},
        {DividerKind::Divider, 24, 23.5, 1e6, 0, e6, 20},
        {DividerKind::Divider, 3.3, 0.01, 1e3, 0, e12, 0.25},
        {DividerKind::Divider, 12, 3.3, 10e3, 0, e192, 0.5},
        {DividerKind::Regulator, 1.25, 24, 240, kTypicalAdjustCurrent, e12, 5},
        {DividerKind::Regulator, 1.25, 24, 240, 0, e12, 5},
        {DividerKind::Regulator, 1.25, 5, 1e3, kTypicalAdjustCurrent, e6, 0.1},
        {DividerKind::Regulator, 0.6, 3.3, 10e3, 1e-5, e12, 2},
        {DividerKind::Regulator, 1.25, 12, 240, 2 * kTypicalAdjustCurrent, e96, 1},
        // Goals every solution misses on one side: the other side is empty.
        {DividerKind::Divider, 10, 1e-6, 1, 0, e12, 5},
        {DividerKind::Regulator, 1.25, 1.2500001, 10, 0, e6, 5},
        {DividerKind::Regulator, 1.25, 1.2500001, 10, kTypicalAdjustCurrent, e6, 20},
    };
    constexpr std::size_t kCount = 5;
    for (const Case& c : cases) {
        const DividerGoal goal{c.kind, c.input, c.output, c.near, c.adjust};
        const BenchConditions conditions{c.tolerance, c.adjust};
        const std::string what = std::to_string(c.output) + " V from " + std::to_string(c.input) + " V, I_ADJ " +
                                 std::to_string(c.adjust) + ", ±" + std::to_string(c.tolerance) + "%";
        const auto within = [&](const Network& r1, const Network& r2) {
            const double measured = c.kind == DividerKind::Divider ? r1.Ohms() + r2.Ohms() : r1.Ohms();
            return measured >= c.near / 2 && measured <= c.near * 2;
        };
        const auto worst = [&](const Network& r1, const Network& r2) {
            return WorstDeviationPercent(BenchOutput(c.kind, c.input, r1, r2, conditions), c.output);
        };
        std::vector<double> pairs, triples;
        for (const double x : c.parts)
            for (const double y : c.parts) {
                if (within(Make(Shape::Single, x), Make(Shape::Single, y)))
                    pairs.push_back(worst(Make(Shape::Single, x), Make(Shape::Single, y)));
                for (const double z : c.parts) {
                    if (y > z)
                        continue;
                    for (const Shape leg : {Shape::Series, Shape::Parallel})
                        for (const bool legIsR1 : {true, false}) {
                            const Network r1 = legIsR1 ? Make(leg, y, z) : Make(Shape::Single, x);
                            const Network r2 = legIsR1 ? Make(Shape::Single, x) : Make(leg, y, z);
                            if (within(r1, r2))
                                triples.push_back(worst(r1, r2));
                        }
                }
            }
        std::sort(pairs.begin(), pairs.end());
        std::sort(triples.begin(), triples.end());
        const auto expectAsEvery = [&](const std::vector<GuaranteedSolution>& got, const std::vector<double>& every,
                                       const char* kind) {
            ASSERT_EQ(got.size(), std::min(kCount, every.size())) << what << kind;
            for (std::size_t i = 0; i < got.size(); ++i) {
                EXPECT_NEAR(got[i].worstPercent, every[i], 1e-12 * every[i]) << what << kind << " #" << i;
                EXPECT_TRUE(within(got[i].solution.r1, got[i].solution.r2)) << what << kind << " #" << i;
                EXPECT_EQ(got[i].worstPercent, worst(got[i].solution.r1, got[i].solution.r2)) << what << kind;
                EXPECT_NEAR(got[i].solution.output,
                            OutputAt(c.kind, c.input, got[i].solution.r1.Ohms(), got[i].solution.r2.Ohms(), c.adjust),
                            1e-12 * c.output)
                    << what << kind;
            }
        };
        expectAsEvery(GuaranteedPairs(goal, c.parts, c.tolerance, kCount), pairs, " (pairs)");
        expectAsEvery(GuaranteedTriples(goal, c.parts, c.tolerance, kCount), triples, " (triples)");
    }
    // A goal that cannot be met has no solution.
    const DividerGoal above{DividerKind::Divider, 5, 6, 1e3};
    EXPECT_TRUE(GuaranteedPairs(above, e12, 5, 5).empty());
    EXPECT_TRUE(GuaranteedTriples(above, e12, 5, 5).empty());
    EXPECT_TRUE(GuaranteedTriples(DividerGoal{DividerKind::Regulator, 1.25, 5, 1e-3}, e12, 5, 5).empty());
}

// The coarsest series for an accuracy asked, against trying each series in
// turn: every pair of the whole series, and every triple where that takes
// a moment (E6, E12); the finer series' triples by the exact ranking above.
TEST(WorstCase, CoarsestSeriesAsEachSeriesInTurn)
{
    struct Case
    {
        DividerKind kind;
        double input, output, near, adjust, required;
    };
    const Case cases[] = {
        {DividerKind::Divider, 12, 3.3, 10e3, 0, 2},  // the pair of E96
        {DividerKind::Divider, 5, 2.5, 1e3, 0, 20},   // equal parts of E6
        {DividerKind::Divider, 12, 3.3, 10e3, 0, 0.1}, // none
        {DividerKind::Regulator, 1.25, 24, 240, kTypicalAdjustCurrent, 6},
        {DividerKind::Regulator, 1.25, 5, 1e3, kTypicalAdjustCurrent, 12},
    };
    for (const Case& c : cases) {
        const DividerGoal goal{c.kind, c.input, c.output, c.near, c.adjust};
        const std::string what = std::to_string(c.output) + " V ±" + std::to_string(c.required) + "%";
        std::optional<SeriesGuarantee> expected;
        for (const ESeries series : kAllSeries) {
            const std::vector<double>& parts = SeriesParts(series);
            const BenchConditions conditions{SeriesTolerance(series), c.adjust};
            const auto worst = [&](const Network& r1, const Network& r2) {
                const double measured = c.kind == DividerKind::Divider ? r1.Ohms() + r2.Ohms() : r1.Ohms();
                if (measured < c.near / 2 || measured > c.near * 2)
                    return HUGE_VAL;
                return WorstDeviationPercent(BenchOutput(c.kind, c.input, r1, r2, conditions), c.output);
            };
            double pair = HUGE_VAL, triple = HUGE_VAL;
            for (const double x : parts)
                for (const double y : parts)
                    pair = std::min(pair, worst(Make(Shape::Single, x), Make(Shape::Single, y)));
            if (series <= ESeries::E12) {
                for (const double x : parts)
                    for (const double y : parts)
                        for (const double z : parts)
                            for (const Shape leg : {Shape::Series, Shape::Parallel})
                                if (y <= z)
                                    triple = std::min({triple, worst(Make(leg, y, z), Make(Shape::Single, x)),
                                                       worst(Make(Shape::Single, x), Make(leg, y, z))});
            } else {
                const auto best = GuaranteedTriples(goal, parts, SeriesTolerance(series), 1);
                triple = best.empty() ? HUGE_VAL : best.front().worstPercent;
            }
            for (const double w : {pair, triple}) {
                if (w <= c.required && !(expected && expected->met)) {
                    expected = SeriesGuarantee{true, series, {}};
                    expected->best.worstPercent = w;
                }
                if (!expected || (!expected->met && w < expected->best.worstPercent)) {
                    expected = SeriesGuarantee{false, series, {}};
                    expected->best.worstPercent = w;
                }
            }
            if (expected && expected->met)
                break;
        }
        const std::optional<SeriesGuarantee> got = CoarsestSeriesGuaranteeing(goal, c.required);
        ASSERT_TRUE(got && expected) << what;
        EXPECT_EQ(got->met, expected->met) << what;
        EXPECT_EQ(got->series, expected->series) << what;
        EXPECT_NEAR(got->best.worstPercent, expected->best.worstPercent, 1e-9) << what;
    }
}

} // namespace
