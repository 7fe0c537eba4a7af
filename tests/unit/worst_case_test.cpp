// A solution's output range and its parts' stresses, against the circuit
// laws at every corner of the tolerances and at points inside them; the
// worst-case rankings and the coarsest series against judging every pair
// and every three-part solution of the parts.
#include "worst_case.h"

#include "circuit_laws.h"
#include "divider_figures.h"
#include "whole_space.h"
#include "series_divider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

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

// A network's resistance from its parts: resistances add in series,
// conductances in parallel.
double LawOhms(const Network& n)
{
    const auto parallel = [](double x, double y) { return 1 / (1 / x + 1 / y); };
    switch (n.shape) {
    case Shape::Single: return n.a;
    case Shape::Series: return n.a + n.b;
    case Shape::Parallel: return parallel(n.a, n.b);
    case Shape::Series3: return n.a + n.b + n.c;
    case Shape::Parallel3: return 1 / (1 / n.a + 1 / n.b + 1 / n.c);
    case Shape::SeriesParallel: return parallel(n.a + n.b, n.c);
    case Shape::ParallelSeries: return parallel(n.a, n.b) + n.c;
    }
    return NAN;
}

// The output by the circuit's law, solved for it: the series page's divider,
// or the regulator with its adjustment current.
double LawOutput(DividerKind kind, double input, double r1, double r2, double adjust)
{
    if (kind == DividerKind::Divider)
        return LawSolution(Page(kSeriesPage).law, {input, r1, r2, 0}, kSeriesUa);
    return LawSolution(RegulatorLawWithAdjustCurrent(), {r1, r2, 0, input, adjust}, kRegulatorVout);
}

// The network with each part scaled by its own factor.
Network Scaled(Network n, const double* factors)
{
    n.a *= factors[0];
    n.b *= factors[1];
    n.c *= factors[2];
    return n;
}

TEST(WorstCase, WorkedExamples)
{
    const struct
    {
        DividerKind kind;
        double input, r1, r2, tolerance, adjust;
        double nominal, low, high, wanted, worstPercent;
    } examples[] = {
        // 12 V to 3.3 V with 4.7 kΩ over 1.8 kΩ.
        {DividerKind::Divider, 12, 4700, 1800, 5, 0, 3.3231, 3.0880, 3.5688, 3.3, 8.1468},
        // An LM317 with 240 Ω and 4.3 kΩ, without and with 50 µA from its
        // adjustment pin (the highest output with 100 µA).
        {DividerKind::Regulator, 1.25, 240, 4300, 5, 0, 23.6458, 21.5129, 26.0033, 24, 10.3629},
        {DividerKind::Regulator, 1.25, 240, 4300, 1, 50e-6, 23.8608, 23.2024, 24.5326, 24, 3.3235},
    };
    for (const auto& e : examples) {
        const OutputRange range = BenchOutput(e.kind, e.input, Make(Shape::Single, e.r1), Make(Shape::Single, e.r2),
                                              BenchConditions{e.tolerance, e.adjust});
        EXPECT_NEAR(range.nominal, e.nominal, 1e-4) << e.nominal;
        EXPECT_NEAR(range.low, e.low, 1e-4) << e.nominal;
        EXPECT_NEAR(range.high, e.high, 1e-4) << e.nominal;
        EXPECT_NEAR(WorstDeviationPercent(range, e.wanted), e.worstPercent, 1e-4) << e.nominal;
    }
}

// Random legs of every shape, random tolerances and inputs: the range is the
// lowest and highest output by the circuit's law over every corner (each
// part on its own at either end, the adjustment current at none or twice
// the typical), and no point inside the tolerances leaves it.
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
        const auto output = [&](const double* f1, const double* f2, double current) {
            return LawOutput(kind, input, LawOhms(Scaled(r1, f1)), LawOhms(Scaled(r2, f2)), current);
        };

        double low = HUGE_VAL, high = -HUGE_VAL;
        for (unsigned corner = 0; corner < 64; ++corner) {
            double f1[3], f2[3];
            for (int k = 0; k < 3; ++k) {
                f1[k] = corner >> k & 1 ? 1 + t : 1 - t;
                f2[k] = corner >> (k + 3) & 1 ? 1 + t : 1 - t;
            }
            for (const double current : {0.0, 2 * adjust}) {
                const double out = output(f1, f2, current);
                low = std::min(low, out);
                high = std::max(high, out);
            }
        }
        EXPECT_NEAR(range.low, low, 1e-12 * high) << "trial " << trial;
        EXPECT_NEAR(range.high, high, 1e-12 * high) << "trial " << trial;
        const double ones[3] = {1, 1, 1};
        EXPECT_NEAR(range.nominal, output(ones, ones, adjust), 1e-12 * high) << "trial " << trial;

        for (int inside = 0; inside < 20; ++inside) {
            double f1[3], f2[3];
            for (int k = 0; k < 3; ++k) {
                f1[k] = 1 + t * (2 * unit(random) - 1);
                f2[k] = 1 + t * (2 * unit(random) - 1);
            }
            const double out = output(f1, f2, 2 * adjust * unit(random));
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
                current1 = current2 = input / (LawOhms(a) + LawOhms(b));
            } else {
                current1 = input / LawOhms(a);
                current2 = current1 + adjust;
            }
            std::vector<double> v;
            for (const auto& [leg, current] : {std::pair{a, current1}, std::pair{b, current2}}) {
                if (leg.shape == Shape::Series) {
                    v.push_back(current * leg.a);
                    v.push_back(current * leg.b);
                } else {
                    for (int k = 0; k < leg.Parts(); ++k)
                        v.push_back(current * LawOhms(leg));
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

// ---------------------------------------------------------------------------
// The rankings against judging every solution

// A goal's solutions judged one by one: the nearness rule (R1 + R2, or the
// regulator's R1, within a factor of two of near, both ends included), and
// the worst deviation from the wanted output over every corner of the legs'
// tolerances and both ends of the adjustment current. A leg's resistance
// grows with each of its parts and scales with them all, so its ends are
// all its parts at either end (the range test above holds BenchOutput to
// every part's corners).
class Judge
{
public:
    Judge(const DividerGoal& goal, double tolerancePercent)
        : goal_(goal), divider_(goal.kind == DividerKind::Divider), least_(goal.nearOhms / 2),
          most_(goal.nearOhms * 2), ends_{1 - tolerancePercent / 100, 1 + tolerancePercent / 100},
          currents_{0, 2 * goal.adjustCurrent}, currentEnds_(divider_ || goal.adjustCurrent == 0 ? 1 : 2)
    {
    }

    bool Within(double r1, double r2) const
    {
        const double measured = divider_ ? r1 + r2 : r1;
        return measured >= least_ && measured <= most_;
    }

    double WorstPercent(double r1, double r2) const
    {
        double most = 0;
        ForEachCorner(r1, r2, [&](double numerator, double divisor) {
            most = std::max(most, std::fabs(numerator / divisor - goal_.output));
        });
        return most / goal_.output * 100;
    }

    // Whether WorstPercent could be at most percent (give or take more than
    // a rounding): the same corners, with the law's divisor, which is
    // positive, multiplied out, so that most solutions are turned away
    // without a division.
    bool MayBeWithin(double r1, double r2, double percent) const
    {
        const double volts = (percent / 100 * (1 + 1e-9) + 1e-12) * goal_.output;
        bool within = true;
        ForEachCorner(r1, r2, [&](double numerator, double divisor) {
            within = within && std::fabs(numerator - goal_.output * divisor) <= volts * divisor;
        });
        return within;
    }

private:
    // The output at each corner as the law gives it, numerator over divisor:
    // the current U/(R1 + R2) makes Ua across R2; the regulator's Ref across
    // R1 drives Ref/R1, which with I_ADJ flows on through R2, and Vout is Ref
    // above R2's voltage, Vout = (Ref·(R1 + R2) + I_ADJ·R1·R2) / R1.
    template <class Corner>
    void ForEachCorner(double r1, double r2, Corner corner) const
    {
        const double u = goal_.input;
        for (const double f1 : ends_)
            for (const double f2 : ends_) {
                const double a = r1 * f1, b = r2 * f2;
                for (int k = 0; k < currentEnds_; ++k) {
                    if (divider_)
                        corner(u * b, a + b);
                    else
                        corner(u * (a + b) + currents_[k] * a * b, a);
                }
            }
    }

    DividerGoal goal_;
    bool divider_;
    double least_, most_;
    double ends_[2], currents_[2];
    int currentEnds_;
};

// The count least values offered, ascending.
class Least
{
public:
    explicit Least(std::size_t count) : count_(count) {}

    bool Full() const { return values_.size() == count_; }
    double Last() const { return values_.back(); }

    void Offer(double value)
    {
        if (Full() && !(value < Last()))
            return;
        values_.insert(std::upper_bound(values_.begin(), values_.end(), value), value);
        if (values_.size() > count_)
            values_.pop_back();
    }

    const std::vector<double>& Values() const { return values_; }

private:
    std::size_t count_;
    std::vector<double> values_;
};

// The least worst cases of every solution of the parts within the goal's
// nearness rule: every pair of single parts, or every three-part solution
// (one leg two parts a ≤ b in series or in parallel, the other one part).
// Each is judged; the loops only skip what the nearness rule excludes,
// widened against rounding.
std::vector<double> EveryWorst(const DividerGoal& goal, const std::vector<double>& parts, double tolerancePercent,
                               std::size_t count, bool threeParts)
{
    const Judge judge(goal, tolerancePercent);
    Least least(count);
    const auto offer = [&](double r1, double r2) {
        if (judge.Within(r1, r2) && (!least.Full() || judge.MayBeWithin(r1, r2, least.Last())))
            least.Offer(judge.WorstPercent(r1, r2));
    };
    const bool divider = goal.kind == DividerKind::Divider;
    const double low = goal.nearOhms / 2 * (1 - 1e-9), high = goal.nearOhms * 2 * (1 + 1e-9);
    // The single parts from lowest to highest ohms.
    const auto each = [&](double lowest, double highest, auto take) {
        const auto end = std::upper_bound(parts.begin(), parts.end(), highest);
        for (auto x = std::lower_bound(parts.begin(), parts.end(), lowest); x < end; ++x)
            take(*x);
    };

    if (!threeParts) {
        for (const double x : parts)
            for (const double y : parts)
                offer(x, y);
        return least.Values();
    }
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (const Shape shape : {Shape::Series, Shape::Parallel})
            for (std::size_t j = i; j < parts.size(); ++j) {
                const double leg = Make(shape, parts[i], parts[j]).Ohms();
                if (divider) {
                    // Both legs count in the total, and the leg rises with b.
                    if (leg > high)
                        break;
                    each(low - leg, high - leg, [&](double x) {
                        offer(leg, x);
                        offer(x, leg);
                    });
                } else {
                    // Only R1 counts: the leg as R2 goes with every R1.
                    each(low, high, [&](double x) { offer(x, leg); });
                    if (leg >= low && leg <= high)
                        for (const double x : parts)
                            offer(leg, x);
                }
            }
    return least.Values();
}

std::string Describe(const DividerGoal& goal)
{
    return std::string(goal.kind == DividerKind::Divider ? "divider " : "regulator ") + std::to_string(goal.output) +
           " V from " + std::to_string(goal.input) + " V near " + std::to_string(goal.nearOhms) + " Ω, I_ADJ " +
           std::to_string(goal.adjustCurrent);
}

// The solutions ranked by worst case, against every pair and every
// three-part solution of the parts within the nearness rule; the regulator
// with and without its adjustment current.
TEST(WorstCase, RankedByWorstCaseAsEveryPairAndTriple)
{
    struct Case
    {
        DividerGoal goal;
        ESeries series;
        double tolerance;
    };
    using K = DividerKind;
    const Case cases[] = {
        {{K::Divider, 12, 3.3, 10e3}, ESeries::E12, 10},
        {{K::Divider, 5, 1.2, 4.7e3}, ESeries::E12, 1},
        {{K::Divider, 24, 23.5, 1e6}, ESeries::E6, 20},
        {{K::Divider, 3.3, 0.01, 1e3}, ESeries::E12, 0.25},
        {{K::Divider, 12, 3.3, 10e3}, ESeries::E192, 0.5},
        {{K::Regulator, 1.25, 24, 240, kTypicalAdjustCurrent}, ESeries::E12, 5},
        {{K::Regulator, 1.25, 24, 240}, ESeries::E12, 5},
        {{K::Regulator, 1.25, 5, 1e3, kTypicalAdjustCurrent}, ESeries::E6, 0.1},
        {{K::Regulator, 0.6, 3.3, 10e3, 1e-5}, ESeries::E12, 2},
        {{K::Regulator, 1.25, 12, 240, 2 * kTypicalAdjustCurrent}, ESeries::E96, 1},
        // Goals every solution misses on one side: the other side is empty.
        {{K::Divider, 10, 1e-6, 1}, ESeries::E12, 5},
        {{K::Regulator, 1.25, 1.2500001, 10}, ESeries::E6, 5},
        {{K::Regulator, 1.25, 1.2500001, 10, kTypicalAdjustCurrent}, ESeries::E6, 20},
    };
    constexpr std::size_t kCount = 5;
    for (const Case& c : cases) {
        const std::vector<double>& parts = SeriesParts(c.series);
        const std::string what = Describe(c.goal) + ", ±" + std::to_string(c.tolerance) + "%";
        const Judge judge(c.goal, c.tolerance);
        const auto expectAsEvery = [&](const std::vector<GuaranteedSolution>& got, bool threeParts) {
            const std::vector<double> every = EveryWorst(c.goal, parts, c.tolerance, kCount, threeParts);
            const std::string kind = threeParts ? " (triples)" : " (pairs)";
            ASSERT_EQ(got.size(), every.size()) << what << kind;
            for (std::size_t i = 0; i < got.size(); ++i) {
                const DividerSolution& s = got[i].solution;
                const std::string which = what + kind + " #" + std::to_string(i);
                EXPECT_NEAR(got[i].worstPercent, every[i], 1e-12 * every[i] + 1e-12) << which;
                EXPECT_EQ(s.r1.Parts() + s.r2.Parts(), threeParts ? 3 : 2) << which;
                EXPECT_TRUE(judge.Within(s.r1.Ohms(), s.r2.Ohms())) << which;
                const double r1 = LawOhms(s.r1), r2 = LawOhms(s.r2);
                EXPECT_NEAR(got[i].worstPercent, judge.WorstPercent(r1, r2), 1e-12 * every[i] + 1e-12) << which;
                const double output = LawOutput(c.goal.kind, c.goal.input, r1, r2, c.goal.adjustCurrent);
                EXPECT_NEAR(s.output, output, 1e-12 * output) << which;
            }
        };
        expectAsEvery(GuaranteedPairs(c.goal, parts, c.tolerance, kCount), false);
        expectAsEvery(GuaranteedTriples(c.goal, parts, c.tolerance, kCount), true);
    }
    // A goal that cannot be met has no solution.
    const std::vector<double>& e12 = SeriesParts(ESeries::E12);
    const DividerGoal above{DividerKind::Divider, 5, 6, 1e3};
    EXPECT_TRUE(GuaranteedPairs(above, e12, 5, 5).empty());
    EXPECT_TRUE(GuaranteedTriples(above, e12, 5, 5).empty());
    EXPECT_TRUE(GuaranteedTriples(DividerGoal{DividerKind::Regulator, 1.25, 5, 1e-3}, e12, 5, 5).empty());
}

// The coarsest series for an accuracy asked, against judging each series in
// turn, E6 to E192, each at its own tolerance: every pair of the whole
// series, then, where no pair is good enough, every three-part solution.
TEST(WorstCase, CoarsestSeriesAsEachSeriesInTurn)
{
    struct Case
    {
        DividerGoal goal;
        double required;
    };
    using K = DividerKind;
    const Case cases[] = {
        {{K::Divider, 12, 3.3, 10e3}, 2},  // the pair of E96
        {{K::Divider, 5, 2.5, 1e3}, 20},   // equal parts of E6
        {{K::Divider, 12, 3.3, 10e3}, 0.1}, // none
        {{K::Regulator, 1.25, 24, 240, kTypicalAdjustCurrent}, 6},
        {{K::Regulator, 1.25, 5, 1e3, kTypicalAdjustCurrent}, 12},
    };
    for (const Case& c : cases) {
        const std::string what = Describe(c.goal) + ", within ±" + std::to_string(c.required) + "%";
        bool met = false;
        ESeries series = ESeries::E6;
        double worst = HUGE_VAL;
        for (const ESeries s : kAllSeries) {
            for (const bool threeParts : {false, true}) {
                const std::vector<double> best = EveryWorst(c.goal, SeriesParts(s), SeriesTolerance(s), 1, threeParts);
                if (!best.empty() && (best[0] <= c.required || best[0] < worst)) {
                    met = best[0] <= c.required;
                    series = s;
                    worst = best[0];
                }
                if (met)
                    break;
            }
            if (met)
                break;
        }
        const std::optional<SeriesGuarantee> got = CoarsestSeriesGuaranteeing(c.goal, c.required);
        ASSERT_TRUE(got) << what;
        EXPECT_EQ(got->met, met) << what;
        EXPECT_EQ(got->series, series) << what;
        EXPECT_NEAR(got->best.worstPercent, worst, 1e-9) << what;
    }
}

// ---------------------------------------------------------------------------
// The rankings against every pair and every triple of a whole series or of
// a user's list, each solution's figures as OnTheBench gives them (the
// tests above hold those to the circuit's laws), ranked by the header's
// order: the least worst case, then the least error on paper, then the
// smaller R1, R2 and the parts' values in order.

bool Ahead(const GuaranteedSolution& x, const GuaranteedSolution& y)
{
    const auto key = [](const GuaranteedSolution& g) {
        const DividerSolution& s = g.solution;
        return std::make_tuple(g.worstPercent, std::fabs(s.errorPercent), s.r1.Ohms(), s.r2.Ohms(), s.r1.a, s.r1.b,
                               s.r1.c, s.r2.a, s.r2.b, s.r2.c);
    };
    return key(x) < key(y);
}

// Every solution of one single part and one leg of the table, for every
// single part: those within the nearness rule judged, the count best kept.
// Which legs can do better than the count-th best so far is told by the
// circuit's formulas for the range's ends, which rise with R2 and fall with
// R1: for one single part the legs whose ends lie within that worst case of
// the output are found by bisection of the table, with a margin. With
// pruned false every leg within the nearness rule is judged.
class EveryRanked
{
public:
    EveryRanked(const DividerGoal& goal, double tolerancePercent, std::size_t count, bool pruned = true)
        : goal_(goal), tolerance_(tolerancePercent), count_(count), pruned_(pruned),
          divider_(goal.kind == DividerKind::Divider), least_(goal.nearOhms / 2), most_(goal.nearOhms * 2),
          t_(tolerancePercent / 100)
    {
    }

    // Singles: every part alone; legs: the other leg's table (the same for
    // pairs, every two parts for three-part solutions).
    std::vector<GuaranteedSolution> Best(const EveryLeg& singles, const EveryLeg& legs, bool threeParts)
    {
        // First the legs about the output on paper, for a bound; then
        // every leg that can still do better.
        for (const bool seeding : {true, false})
            for (std::size_t s = 0; s < singles.Size(); ++s)
                for (const bool legIsR1 : {true, false}) {
                    if (!threeParts && legIsR1)
                        continue; // a pair has the single as R1 and every part as R2
                    Rows(singles.At(s), legs, legIsR1, seeding);
                }
        return {kept_.begin(), kept_.end()};
    }

private:
    struct Order
    {
        bool operator()(const GuaranteedSolution& x, const GuaranteedSolution& y) const { return Ahead(x, y); }
    };

    double Output(double r1, double r2, double adjust) const
    {
        return divider_ ? goal_.input * r2 / (r1 + r2) : goal_.input * (r1 + r2) / r1 + adjust * r2;
    }
    double Low(double r1, double r2) const { return Output(r1 * (1 + t_), r2 * (1 - t_), 0); }
    double High(double r1, double r2) const
    {
        return Output(r1 * (1 - t_), r2 * (1 + t_), divider_ ? 0 : 2 * goal_.adjustCurrent);
    }

    void Offer(const Network& r1, const Network& r2)
    {
        const double n1 = r1.Ohms(), n2 = r2.Ohms(), measured = divider_ ? n1 + n2 : n1;
        if (measured < least_ || measured > most_)
            return;
        kept_.insert(OnTheBench(goal_, r1, r2, divider_ ? goal_.input / (n1 + n2) : goal_.input / n1, tolerance_));
        if (kept_.size() > count_)
            kept_.erase(std::prev(kept_.end()));
    }

    void Rows(const Network& single, const EveryLeg& legs, bool legIsR1, bool seeding)
    {
        const double s = single.a;
        if (!divider_ && !legIsR1 && (s < least_ || s > most_))
            return;
        // The legs the nearness rule allows (widened; Offer holds to it).
        double low = 0, high = HUGE_VAL;
        if (divider_)
            low = least_ - s, high = most_ - s;
        else if (legIsR1)
            low = least_, high = most_;
        std::size_t first = legs.Split(0, legs.Size(), [&](double v) { return v < low * (1 - 1e-9); });
        std::size_t end = legs.Split(first, legs.Size(), [&](double v) { return v <= high * (1 + 1e-9); });
        const auto r1 = [&](double leg) { return legIsR1 ? leg : s; };
        const auto r2 = [&](double leg) { return legIsR1 ? s : leg; };
        // The output rises with the leg as R2 and falls with it as R1.
        const auto rising = [&](double value, double bound) { return legIsR1 ? value > bound : value < bound; };
        if (seeding) {
            const std::size_t at = legs.Split(first, end, [&](double v) {
                return rising(Output(r1(v), r2(v), goal_.adjustCurrent), goal_.output);
            });
            first = at > first + 2 ? at - 2 : first;
            end = std::min(end, at + 2);
        } else if (pruned_ && kept_.size() == count_) {
            const double volts = kept_.rbegin()->worstPercent / 100 * goal_.output * (1 + 1e-9) + goal_.output * 1e-12;
            const double lowest = goal_.output - volts, highest = goal_.output + volts;
            // Before the band: the low end below it (leg as R2) or the
            // high end above it (leg as R1); after: the other end beyond.
            const std::size_t from = legs.Split(first, end, [&](double v) {
                return legIsR1 ? High(r1(v), r2(v)) > highest : Low(r1(v), r2(v)) < lowest;
            });
            end = legs.Split(from, end, [&](double v) {
                return legIsR1 ? Low(r1(v), r2(v)) >= lowest : High(r1(v), r2(v)) <= highest;
            });
            first = from;
        }
        for (std::size_t i = first; i < end; ++i) {
            if (legIsR1)
                Offer(legs.At(i), single);
            else
                Offer(single, legs.At(i));
        }
    }

    DividerGoal goal_;
    double tolerance_;
    std::size_t count_;
    bool pruned_, divider_;
    double least_, most_, t_;
    std::set<GuaranteedSolution, Order> kept_;
};

std::vector<GuaranteedSolution> EveryBest(const DividerGoal& goal, const EveryLeg& singles, const EveryLeg& legs,
                                          double tolerancePercent, std::size_t count, bool threeParts,
                                          bool pruned = true)
{
    return EveryRanked(goal, tolerancePercent, count, pruned).Best(singles, legs, threeParts);
}

std::string Show(const Network& n)
{
    std::string s = std::to_string(int(n.shape)) + "(" + std::to_string(n.a);
    if (n.Parts() > 1)
        s += ", " + std::to_string(n.b);
    return s + ")";
}

// The same solutions in the same order, with the same figures.
void ExpectSame(const std::vector<GuaranteedSolution>& got, const std::vector<GuaranteedSolution>& every,
                const std::string& what)
{
    ASSERT_EQ(got.size(), every.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) {
        const DividerSolution &g = got[i].solution, &e = every[i].solution;
        const std::string which = what + " #" + std::to_string(i) + ": " + Show(g.r1) + " " + Show(g.r2) + " for " +
                                  Show(e.r1) + " " + Show(e.r2);
        EXPECT_TRUE(g.r1.shape == e.r1.shape && g.r1.a == e.r1.a && g.r1.b == e.r1.b && g.r2.shape == e.r2.shape &&
                    g.r2.a == e.r2.a && g.r2.b == e.r2.b)
            << which;
        EXPECT_EQ(got[i].worstPercent, every[i].worstPercent) << which;
        EXPECT_EQ(g.errorPercent, e.errorPercent) << which;
        EXPECT_EQ(g.current, e.current) << which;
    }
}

std::string Describe(const PageGoals::Goal& g)
{
    return Describe(g.goal) + ", ±" + std::to_string(g.tolerance) + "%, " + std::to_string(g.count) + " best";
}

// Both rankings on goals over the page's range against every pair and
// every triple of the whole series (E6 and E12 with every solution of the
// nearness rule judged, the finer ones through the bisected tables).
class WholeSeriesWorstCase : public testing::TestWithParam<ESeries> {};

TEST_P(WholeSeriesWorstCase, RankingsAsEveryPairAndTriple)
{
    const ESeries series = GetParam();
    const std::vector<double>& parts = SeriesParts(series);
    const EveryLeg &singles = EveryLegOf(series, false), &legs = EveryLegOf(series, true);
    const bool pruned = series > ESeries::E12;
    PageGoals goals(20261218 + std::uint64_t(series));
    for (int i = 0; i < (pruned ? 60 : 24); ++i) {
        PageGoals::Goal g = goals.Next();
        if (i % 3 == 0)
            g.tolerance = SeriesTolerance(series);
        const std::string what = Describe(g) + " in " + wxString(SeriesName(series)).ToStdString();
        ExpectSame(GuaranteedPairs(g.goal, parts, g.tolerance, g.count),
                   EveryBest(g.goal, singles, singles, g.tolerance, g.count, false, pruned), what + " (pairs)");
        ExpectSame(GuaranteedTriples(g.goal, parts, g.tolerance, g.count),
                   EveryBest(g.goal, singles, legs, g.tolerance, g.count, true, pruned), what + " (triples)");
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(EachSeries, WholeSeriesWorstCase, testing::ValuesIn(kAllSeries),
                         [](const testing::TestParamInfo<ESeries>& info) {
                             return wxString(SeriesName(info.param)).ToStdString();
                         });

// A user's lists, from one part to a thousand, against every pair and every
// triple of each; the goals mostly where the list's parts lie.
TEST(WorstCase, RankingsOfOwnedListsAsEveryPairAndTriple)
{
    PageGoals goals(20261219);
    std::mt19937_64 rng(20261219);
    const std::size_t sizes[] = {1, 2, 3, 7, 30, 120, 300, 1000};
    for (const std::size_t size : sizes) {
        const std::vector<double> parts = OwnedList(size, 7 + size);
        const EveryLeg singles(parts, false), legs(parts, true);
        for (int i = 0; i < 16; ++i) {
            PageGoals::Goal g = goals.Next();
            if (i % 4 != 0) // near a part of the list, or two
                g.goal.nearOhms = parts[std::uniform_int_distribution<std::size_t>(0, parts.size() - 1)(rng)] * (1 + i % 2);
            const std::string what = Describe(g) + " in a list of " + std::to_string(parts.size());
            ExpectSame(GuaranteedPairs(g.goal, parts, g.tolerance, g.count),
                       EveryBest(g.goal, singles, singles, g.tolerance, g.count, false, size > 30), what + " (pairs)");
            ExpectSame(GuaranteedTriples(g.goal, parts, g.tolerance, g.count),
                       EveryBest(g.goal, singles, legs, g.tolerance, g.count, true, size > 30), what + " (triples)");
            if (HasFailure())
                return;
        }
    }
}

// The coarsest series for an accuracy asked, on goals over the page's range
// with random accuracies, against each series in turn, E6 to E192, at its
// own tolerance: every pair, then where none is good enough every triple.
TEST(WorstCase, CoarsestSeriesAsEveryPairAndTripleOfEachSeries)
{
    PageGoals goals(20261220);
    std::mt19937_64 rng(20261220);
    for (int i = 0; i < 30; ++i) {
        const DividerGoal goal = goals.Next().goal;
        const double required = i % 5 == 0 ? std::uniform_real_distribution<double>(0.01, 50)(rng)
                                           : std::uniform_real_distribution<double>(0.5, 3.5)(rng);
        std::optional<SeriesGuarantee> want;
        for (const ESeries s : kAllSeries) {
            for (const bool threeParts : {false, true}) {
                const std::vector<GuaranteedSolution> best = EveryBest(
                    goal, EveryLegOf(s, false), EveryLegOf(s, threeParts), SeriesTolerance(s), 1, threeParts);
                if (best.empty())
                    continue;
                if (best[0].worstPercent <= required) {
                    want = SeriesGuarantee{true, s, best[0]};
                    break;
                }
                if (!want || best[0].worstPercent < want->best.worstPercent)
                    want = SeriesGuarantee{false, s, best[0]};
            }
            if (want && want->met)
                break;
        }
        const std::string what = Describe(goal) + ", within ±" + std::to_string(required) + "%";
        const std::optional<SeriesGuarantee> got = CoarsestSeriesGuaranteeing(goal, required);
        ASSERT_EQ(bool(got), bool(want)) << what;
        if (!got)
            continue;
        EXPECT_EQ(got->met, want->met) << what;
        EXPECT_EQ(got->series, want->series) << what;
        ExpectSame({got->best}, {want->best}, what);
    }
}

// I_ADJ beyond kMostAdjustShare of R1's current is said, not refused: the
// worst-case list and the accuracy asked for are answered all the same.
TEST(DividerFigures, SayWhenTheAdjustmentCurrentDominatesAndAnswerAllTheSame)
{
    using K = DividerKind;
    const struct
    {
        DividerGoal goal;
        bool dominates;
    } cases[] = {
        {{K::Regulator, 1.25, 5, 500, 50e-6}, false}, // 2 % of the 2.5 mA through R1
        {{K::Regulator, 1.25, 5, 1e3, 50e-6}, true},  // 4 %
        {{K::Regulator, 1.25, 24, 240, 1e-3}, true},  // 19 %
        {{K::Regulator, 1.25, 24, 1e9, 1e-3}, true},  // a million times R1's
        {{K::Regulator, 1.25, 5, 1e3, 0}, false},
        {{K::Divider, 12, 3.3, 1e9, 1e-3}, false},    // a divider has no adjustment pin
    };
    const std::vector<double>& parts = SeriesParts(ESeries::E96);
    for (const auto& c : cases) {
        const DividerFigures figures = FigureDivider(c.goal, parts, 1, true, 2.0);
        EXPECT_EQ(figures.adjustDominates, c.dominates) << Describe(c.goal);
        EXPECT_EQ(figures.status, DividerStatus::Ok) << Describe(c.goal);
        EXPECT_FALSE(figures.shown.empty()) << Describe(c.goal);
        EXPECT_TRUE(figures.accuracyAsked && figures.guarantee && figures.guaranteed) << Describe(c.goal);
    }
}

} // namespace
