#include "combination_search.h"

#include "divider_sweep.h"
#include "standard_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <tuple>

// How the searches stay exact without trying everything: with all parts but
// one fixed, the output or the network's value is monotonic in the remaining
// part. So the parts nearest the ideal one on either side, found by binary
// search within the range the bounds allow, are the only ones that can rank;
// a few past them are taken when count asks for more, or when they tie.
// Which parts are fixed, and over which ranges, the header says; the divider
// searches' sweep is divider_sweep.h, which the worst-case ranking shares.
//
// A sorted table of every pair's value, searched for each single part, does
// the same; but it has n² entries (1.8 million for E192), and filling fresh
// memory of that size costs more than this whole search.

namespace {

using Shape = Network::Shape;
using sweep::InParallelRising;
using sweep::kInfinity;
using sweep::Lower;
using sweep::MakeNetwork;
using sweep::MoveSplit;
using sweep::SplitPoint;
using sweep::Upper;
using sweep::UsableValues;

// a·b / (a + b): for whole-ohm parts the product and the sum are exact, so
// two pairs with the same parallel value give the same double.
double InParallel(double x, double y)
{
    return x * y / (x + y);
}

// exp(|ln(value / reference)|): how far value is from reference by ratio,
// 1 when equal. Each side is one correctly rounded division, so it never
// falls as value moves away from reference.
double RatioFrom(double value, double reference)
{
    return value >= reference ? value / reference : reference / value;
}

// Ranking keys. Errors that agree to 1e-11 percentage points and ratios that
// agree to 1e-13 rank as equal, so that two exact hits, one of which rounds
// to 3.3000000000000003 V, are told apart by the next rule and not by
// rounding. Both keys keep the order of what they are made from.
double ErrorKey(double percent)
{
    return std::round(std::abs(percent) * 1e11);
}

double RatioKey(double ratio)
{
    return std::round((ratio - 1) * 1e13);
}

// The searches walk by keys computed in an order that suits the pointers and
// rank by keys computed from the networks; the two differ only by rounding,
// a step of the key or so, and keys that close count as ties while walking.
bool WithinRounding(double key, double reference)
{
    return key <= reference + 2 + reference * 1e-12;
}

// One side of a split, for the nearest network: the first entry, any more
// that tie it, and none that cannot rank.
template <class Key, class Offer, class Wanted>
void WalkSide(std::ptrdiff_t from, std::ptrdiff_t to, std::ptrdiff_t step, Key key, Offer offer, Wanted wanted)
{
    sweep::WalkSide(from, to, step, 1, key, offer, wanted, WithinRounding);
}

// Indices [first, end) of the sorted parts within [low, high].
std::pair<std::size_t, std::size_t> IndexRange(const std::vector<double>& parts, double low, double high)
{
    const auto first = std::size_t(std::lower_bound(parts.begin(), parts.end(), low) - parts.begin());
    const auto end = std::size_t(std::upper_bound(parts.begin(), parts.end(), high) - parts.begin());
    return {first, std::max(first, end)};
}

// The part values of a network from the largest down, padded with zeros.
std::array<double, 3> ValuesLargestFirst(const Network& n)
{
    std::array<double, 3> v = {n.a, n.Parts() > 1 ? n.b : 0, n.Parts() > 2 ? n.c : 0};
    std::sort(v.begin(), v.end(), std::greater<double>());
    return v;
}

auto Layout(const Network& n)
{
    return std::make_tuple(int(n.shape), n.a, n.b, n.c);
}

// Among networks as near as each other: fewer parts, then smaller values
// (largest part first), then the shape's order, then a, b, c.
bool PlainerNetwork(const Network& x, const Network& y)
{
    if (x.Parts() != y.Parts())
        return x.Parts() < y.Parts();
    const auto vx = ValuesLargestFirst(x), vy = ValuesLargestFirst(y);
    if (vx != vy)
        return vx < vy;
    return Layout(x) < Layout(y);
}

// Two legs' values together, from the largest down, padded with zeros.
std::array<double, 6> ValuesLargestFirst(const Network& r1, const Network& r2)
{
    const auto v1 = ValuesLargestFirst(r1), v2 = ValuesLargestFirst(r2);
    std::array<double, 6> v;
    std::merge(v1.begin(), v1.end(), v2.begin(), v2.end(), v.begin(), std::greater<double>());
    return v;
}

struct RankedSolution
{
    DividerSolution solution;
    double error;    // ErrorKey(errorPercent)
    double nearness; // RatioKey of the total or R1 against near
};

bool RanksBefore(const RankedSolution& x, const RankedSolution& y)
{
    if (x.error != y.error)
        return x.error < y.error;
    if (x.nearness != y.nearness)
        return x.nearness < y.nearness;
    const DividerSolution &sx = x.solution, &sy = y.solution;
    const int px = sx.r1.Parts() + sx.r2.Parts(), py = sy.r1.Parts() + sy.r2.Parts();
    if (px != py)
        return px < py;
    const auto vx = ValuesLargestFirst(sx.r1, sx.r2), vy = ValuesLargestFirst(sy.r1, sy.r2);
    if (vx != vy)
        return vx < vy;
    return std::make_tuple(Layout(sx.r1), Layout(sx.r2)) < std::make_tuple(Layout(sy.r1), Layout(sy.r2));
}

// The best count solutions offered so far, best first. Sets, not lists: a
// goal of the fine series may keep tens of thousands of them.
class BestSolutions
{
public:
    explicit BestSolutions(std::size_t count) : count_(count) {}

    void Offer(const RankedSolution& s)
    {
        if (kept_.size() == count_ && !RanksBefore(s, *kept_.rbegin()))
            return;
        // The seeds are offered again by the sweeps.
        if (!layouts_.insert(LayoutsOf(s)).second)
            return;
        kept_.insert(s);
        ++changes_;
        if (kept_.size() > count_) {
            const auto last = std::prev(kept_.end());
            layouts_.erase(LayoutsOf(*last));
            kept_.erase(last);
        }
    }

    // How many times the kept solutions have changed.
    std::size_t Changes() const { return changes_; }

    // The error key a solution must not exceed to be kept.
    double WorstWanted() const { return kept_.size() < count_ ? kInfinity : kept_.rbegin()->error; }

    std::vector<DividerSolution> Solutions() const
    {
        std::vector<DividerSolution> out;
        out.reserve(kept_.size());
        for (const RankedSolution& s : kept_)
            out.push_back(s.solution);
        return out;
    }

private:
    struct Ranking
    {
        bool operator()(const RankedSolution& x, const RankedSolution& y) const { return RanksBefore(x, y); }
    };
    using Layouts = std::tuple<std::tuple<int, double, double, double>, std::tuple<int, double, double, double>>;
    static Layouts LayoutsOf(const RankedSolution& s) { return {Layout(s.solution.r1), Layout(s.solution.r2)}; }

    std::size_t count_;
    std::size_t changes_ = 0;
    std::set<RankedSolution, Ranking> kept_;
    std::set<Layouts> layouts_;
};

// The nominal ranking, as the sweep's criterion (divider_sweep.h): by the
// error of the output on paper, then nearness, parts and values.
class Nominal
{
public:
    Nominal(const DividerGoal& goal, std::size_t count)
        : goal_(goal), count_(count), best_(count), least_(goal.nearOhms / 2), most_(goal.nearOhms * 2),
          ratio_(goal.output / goal.input), complement_((goal.input - goal.output) / goal.input)
    {
    }

    bool Short(double r1, double r2) const { return WalkOutput(r1, r2) < goal_.output; }
    double Key(double r1, double r2) const { return ErrorKey((WalkOutput(r1, r2) / goal_.output - 1) * 100); }
    bool Wanted(double key) const { return WithinRounding(key, best_.WorstWanted()); }
    bool Tied(double key, double reference) const { return WithinRounding(key, reference); }
    std::size_t Count() const { return count_; }
    std::size_t Changes() const { return best_.Changes(); }

    void Offer(const Network& r1Leg, const Network& r2Leg)
    {
        RankedSolution s;
        DividerSolution& d = s.solution;
        d.r1 = r1Leg;
        d.r2 = r2Leg;
        const double r1 = d.r1.Ohms(), r2 = d.r2.Ohms();
        const double measured = IsDivider() ? r1 + r2 : r1;
        if (measured < least_ || measured > most_)
            return;
        d.output = DividerOutput(goal_.kind, goal_.input, r1, r2, goal_.adjustCurrent);
        if (IsDivider()) {
            d.current = goal_.input / (r1 + r2);
            s.nearness = RatioKey(RatioFrom(r1 + r2, goal_.nearOhms));
        } else {
            d.current = goal_.input / r1;
            s.nearness = RatioKey(RatioFrom(r1, goal_.nearOhms));
        }
        d.errorPercent = (d.output / goal_.output - 1) * 100;
        s.error = ErrorKey(d.errorPercent);
        best_.Offer(s);
    }

    // A solution within the error bound E has its output within
    // Vout·(1 ± E). The divider's R2 / (R1 + R2) then lies within ρ(1 ± E)
    // and R1 / (R1 + R2) within 1 − ρ ± ρE, reckoned from U − Ua so that
    // no digits are lost near ρ = 1; with the total within the nearness
    // rule [L, H], R2 lies within [L·ρ(1 − E), H·ρ(1 + E)] and R1 likewise.
    // The regulator's R1 lies within [L, H] and, since
    // R2 = (Vout − Ref) / (Ref / R1 + I_ADJ), R2 within
    // [(Vout(1 − E) − Ref) / (Ref / L + I_ADJ), (Vout(1 + E) − Ref) / (Ref / H + I_ADJ)].
    sweep::Range Leg(bool isR1) const
    {
        const double e = ErrorBound();
        if (!std::isfinite(e))
            return IsDivider() ? sweep::Range{0, sweep::Upper(most_)} : Nearness(isR1, 0);
        if (IsDivider()) {
            const Shares shares = SharesWithin(e);
            return sweep::Widened(isR1 ? sweep::Range{shares.r1Low * least_, shares.r1High * most_}
                                       : sweep::Range{shares.r2Low * least_, shares.r2High * most_},
                                  most_);
        }
        if (isR1)
            return sweep::Widened({least_, most_}, most_);
        const Rise rise = RiseWithin(e);
        return sweep::Widened({rise.low / (goal_.input / least_ + goal_.adjustCurrent),
                               rise.high / (goal_.input / most_ + goal_.adjustCurrent)},
                              most_);
    }

    // The same with the other leg's value known: the divider's R2 / R1 is
    // its shares' ratio; the regulator's Ref·R2 / R1 is the output's rise
    // over Ref less I_ADJ·R2.
    sweep::Range Partner(bool isR1, double other) const
    {
        const double e = ErrorBound();
        const sweep::Range near = Nearness(isR1, other);
        if (!std::isfinite(e))
            return near;
        sweep::Range r;
        if (IsDivider()) {
            const Shares s = SharesWithin(e);
            r = isR1 ? sweep::Range{other * s.r1Low / s.r2High, s.r2Low > 0 ? other * s.r1High / s.r2Low : kInfinity}
                     : sweep::Range{other * s.r2Low / s.r1High, s.r1Low > 0 ? other * s.r2High / s.r1Low : kInfinity};
        } else if (isR1) {
            const double i = goal_.adjustCurrent * other;
            const Rise rise = RiseWithin(e, i);
            if (rise.high <= 0)
                return {1, 0};
            r = {goal_.input * other / rise.high, rise.low > 0 ? goal_.input * other / rise.low : kInfinity};
        } else {
            const Rise rise = RiseWithin(e);
            const double perOhm = goal_.input / other + goal_.adjustCurrent;
            r = {rise.low / perOhm, rise.high / perOhm};
        }
        r = sweep::Widened(r, most_);
        return {std::max(r.low, near.low), std::min(r.high, near.high)};
    }

    // Solutions with a leg of two parts, each close to one of the pairs:
    // their errors bound the sweeps from the start.
    void SeedFromPairs(const std::vector<DividerSolution>& pairs, const std::vector<double>& parts)
    {
        for (const DividerSolution& pair : pairs)
            for (const bool legIsR1 : {true, false}) {
                const double leg = (legIsR1 ? pair.r1 : pair.r2).a, single = (legIsR1 ? pair.r2 : pair.r1).a;
                for (const Network& n : {MakeNetwork(Shape::Series, parts.front(), leg),
                                         MakeNetwork(Shape::Parallel, leg, parts.back())}) {
                    if (legIsR1)
                        Offer(n, MakeNetwork(Shape::Single, single));
                    else
                        Offer(MakeNetwork(Shape::Single, single), n);
                }
            }
    }

    std::vector<DividerSolution> Solutions() const { return best_.Solutions(); }

private:
    bool IsDivider() const { return goal_.kind == DividerKind::Divider; }

    // Computed so that it never falls as R2 rises or as R1 falls, even after
    // rounding: the walks rely on it. The regulator's output already does;
    // the divider's is written U / (1 + R1 / R2) for it, which may differ from
    // the ranked output in the last bit.
    double WalkOutput(double r1, double r2) const
    {
        return IsDivider() ? goal_.input / (1 + r1 / r2)
                           : DividerOutput(goal_.kind, goal_.input, r1, r2, goal_.adjustCurrent);
    }

    // The relative output error no solution still wanted exceeds: the
    // count-th best so far (its key, widened by the keys' rounding).
    double ErrorBound() const
    {
        const double worst = best_.WorstWanted();
        return std::isfinite(worst) ? sweep::Upper((worst + 3) * 1e-13) : kInfinity;
    }

    // The nearness rule alone: the divider's total, the regulator's R1.
    sweep::Range Nearness(bool isR1, double other) const
    {
        if (IsDivider())
            return sweep::Widened({least_ - other, most_ - other}, most_);
        return isR1 ? sweep::Widened({least_, most_}, most_) : sweep::Range{0, kInfinity};
    }

    // The divider's shares of the total, R1 / (R1 + R2) and R2 / (R1 + R2),
    // for outputs within Ua·(1 ± e).
    struct Shares
    {
        double r1Low, r1High, r2Low, r2High;
    };
    Shares SharesWithin(double e) const
    {
        const double spread = ratio_ * e;
        // The rounding of the complement and of the spread, a few units in
        // their last places.
        const double margin = 4 * std::numeric_limits<double>::epsilon() * (complement_ + spread);
        return {std::max(0.0, complement_ - spread - margin), std::min(1.0, complement_ + spread + margin),
                std::max(0.0, ratio_ - spread), std::min(1.0, ratio_ + spread)};
    }

    // The regulator's Vout − Ref (less taken, volts) for outputs within
    // Vout·(1 ± e), widened by the rounding of the subtractions.
    struct Rise
    {
        double low, high;
    };
    Rise RiseWithin(double e, double taken = 0) const
    {
        const double high = goal_.output * (1 + e);
        const double margin = 4 * std::numeric_limits<double>::epsilon() * (high + goal_.input + taken);
        return {goal_.output * (1 - e) - goal_.input - taken - margin, high - goal_.input - taken + margin};
    }

    const DividerGoal& goal_;
    std::size_t count_;
    BestSolutions best_;
    double least_, most_;
    double ratio_, complement_; // the divider's Ua / U and (U − Ua) / U
};

// The nearest network to a target among those offered, ties broken by
// PlainerNetwork.
class NearestNetwork
{
public:
    explicit NearestNetwork(double target) : target_(target) {}

    void Offer(const Network& n)
    {
        const double exact = RatioFrom(n.Ohms(), target_);
        const double ratio = RatioKey(exact);
        if (!found_ || ratio < ratio_ || (ratio == ratio_ && PlainerNetwork(n, best_))) {
            found_ = true;
            ++changes_;
            ratio_ = ratio;
            exact_ = exact;
            best_ = n;
        }
    }

    double WorstWanted() const { return found_ ? ratio_ : kInfinity; }
    // How many times the nearest so far has changed.
    std::size_t Changes() const { return changes_; }
    // The values a network must lie within to be wanted: [Target() / r,
    // Target() · r], r the best ratio so far, widened for ties and rounding.
    double Reach() const { return found_ ? Upper(exact_ * (1 + 1e-11)) : kInfinity; }
    double Target() const { return target_; }
    Network Best() const { return best_; }

private:
    double target_;
    bool found_ = false;
    std::size_t changes_ = 0;
    double ratio_ = kInfinity;
    double exact_ = kInfinity;
    Network best_;
};

bool TargetUsable(double target)
{
    return target > 0 && std::isfinite(target);
}

// Two parts a ≤ b combined by `combine`, which rises with b: for each a, the
// b on either side of the target.
template <class Combine>
Network BestPair(double target, const std::vector<double>& partsGiven, Shape shape, Combine combine)
{
    const std::vector<double> parts = UsableValues(partsGiven);
    if (!TargetUsable(target) || parts.empty())
        return Network{};
    NearestNetwork nearest(target);
    const auto wanted = [&](double key) { return WithinRounding(key, nearest.WorstWanted()); };
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const double a = parts[i];
        const auto value = [&](std::size_t j) { return combine(a, parts[j]); };
        const std::size_t split = SplitPoint(i, parts.size(), [&](std::size_t j) { return value(j) < target; });
        const auto key = [&](std::ptrdiff_t j) { return RatioKey(RatioFrom(value(j), target)); };
        const auto offer = [&](std::ptrdiff_t j) { nearest.Offer(MakeNetwork(shape, a, parts[j])); };
        WalkSide(std::ptrdiff_t(split) - 1, std::ptrdiff_t(i) - 1, -1, key, offer, wanted);
        WalkSide(std::ptrdiff_t(split), std::ptrdiff_t(parts.size()), 1, key, offer, wanted);
    }
    return nearest.Best();
}

// Three-part networks nearest a target, each shape family with two parts
// enumerated and the third searched (the header says why the ranges hold).
// Along a row the enumerated inner part rises, so the searched part's split
// moves little and is moved, not searched again.
class TripleSearch
{
public:
    TripleSearch(NearestNetwork& nearest, const std::vector<double>& parts)
        : nearest_(nearest), parts_(parts), n_(parts.size()), target_(nearest.Target())
    {
    }

    // A few networks near the best pairs and the nearest members: a bound
    // from the start.
    void Seed()
    {
        const double smallest = parts_.front(), largest = parts_.back();
        const Network series = BestSeriesPair(target_, parts_), parallel = BestParallelPair(target_, parts_);
        nearest_.Offer(MakeNetwork(Shape::Series3, smallest, series.a, series.b));
        nearest_.Offer(MakeNetwork(Shape::Parallel3, parallel.a, parallel.b, largest));
        const std::size_t above = std::size_t(std::lower_bound(parts_.begin(), parts_.end(), target_) - parts_.begin());
        for (std::size_t i : {above, above - 1})
            if (i < n_) {
                nearest_.Offer(MakeNetwork(Shape::Series3, smallest, smallest, parts_[i]));
                nearest_.Offer(MakeNetwork(Shape::Parallel3, parts_[i], largest, largest));
            }
    }

    // a + b + c, a ≤ b ≤ c: rows b, then c; a searched.
    void Series3()
    {
        for (std::size_t p = 0; p < n_; ++p) {
            const double b = parts_[p];
            double low, high;
            Reach(low, high);
            if (parts_.front() + 2 * b > high)
                return;
            auto [first, end] = IndexRange(parts_, low - 2 * b, high - b - parts_.front());
            first = std::max(first, p);
            Row(first, end, 0, p + 1, [&](std::size_t q, std::size_t k) { return (parts_[k] + b) + parts_[q]; },
                [&](std::size_t q, double low, double high) {
                    return Window::Between(low - b - parts_[q], high - b - parts_[q]);
                },
                [&](std::size_t q, std::size_t k) { return MakeNetwork(Shape::Series3, parts_[k], b, parts_[q]); },
                false);
        }
    }

    // a ∥ b ∥ c, a ≤ b ≤ c: rows a, then b; c searched.
    void Parallel3()
    {
        const double largest = parts_.back();
        for (std::size_t p = 0; p < n_; ++p) {
            const double a = parts_[p];
            double low, high;
            Reach(low, high);
            if (a > 3 * high) // the smallest of three is at most three times their value
                return;
            if (a <= low)
                continue;
            // With c from b to the largest part the value runs from a ∥ b/2
            // to a ∥ b ∥ largest.
            const std::size_t first = SplitPoint(p, n_, [&](std::size_t q) {
                return InParallelRising(InParallelRising(a, parts_[q]), largest) < low;
            });
            const std::size_t end =
                SplitPoint(first, n_, [&](std::size_t q) { return InParallelRising(a, parts_[q] / 2) <= high; });
            Row(first, end, n_, n_,
                [&](std::size_t q, std::size_t k) { return InParallelRising(InParallelRising(a, parts_[q]), parts_[k]); },
                [&](std::size_t q, double low, double high) {
                    return Window::InParallelWith(InParallelRising(a, parts_[q]), low, high);
                },
                [&](std::size_t q, std::size_t k) { return MakeNetwork(Shape::Parallel3, a, parts_[q], parts_[k]); },
                true);
        }
    }

    // (a + b) ∥ c, a ≤ b: rows b, then c; a searched.
    void SeriesParallel()
    {
        for (std::size_t p = 0; p < n_; ++p) {
            const double b = parts_[p];
            double low, high;
            Reach(low, high);
            if (2 * b <= low) // below a + b ≤ 2b
                continue;
            // With a from the smallest part to b the value runs from
            // (smallest + b) ∥ c to 2b ∥ c.
            const std::size_t first =
                SplitPoint(0, n_, [&](std::size_t q) { return InParallelRising(2 * b, parts_[q]) < low; });
            const std::size_t end = SplitPoint(
                first, n_, [&](std::size_t q) { return InParallelRising(parts_.front() + b, parts_[q]) <= high; });
            Row(first, end, 0, p + 1,
                [&](std::size_t q, std::size_t k) { return InParallelRising(parts_[k] + b, parts_[q]); },
                [&](std::size_t q, double low, double high) {
                    return Window::InParallelWith(parts_[q], low, high, b);
                },
                [&](std::size_t q, std::size_t k) { return MakeNetwork(Shape::SeriesParallel, parts_[k], b, parts_[q]); },
                false);
        }
    }

    // (a ∥ b) + c, a ≤ b: rows c, then a; b searched.
    void ParallelSeries()
    {
        for (std::size_t p = 0; p < n_; ++p) {
            const double c = parts_[p];
            double low, high;
            Reach(low, high);
            if (c >= high)
                return;
            // a ∥ b lies in [a / 2, a).
            const auto [first, end] = IndexRange(parts_, low - c, 2 * (high - c));
            Row(first, end, n_, n_, [&](std::size_t q, std::size_t k) { return InParallelRising(parts_[q], parts_[k]) + c; },
                [&](std::size_t q, double low, double high) {
                    return Window::InParallelWith(parts_[q], low - c, high - c);
                },
                [&](std::size_t q, std::size_t k) { return MakeNetwork(Shape::ParallelSeries, parts_[q], parts_[k], c); },
                true);
        }
    }

private:
    void Reach(double& low, double& high) const
    {
        const double r = nearest_.Reach();
        low = Lower(target_ / r);
        high = Upper(target_ * r);
    }

    // The values y the searched part may have for the network to lie
    // within [low, high], as two tests on y, each true for the lower values:
    // Below(y), too small, and Within(y), not too large. Either y itself
    // lies between two ends, or x ∥ (y + shift) does, which is written with
    // products (x ∥ v ≥ low for v·(x − low) ≥ x·low), not quotients; none
    // when x ≤ low, since x ∥ v < x. Widened against rounding.
    struct Window
    {
        static Window Between(double low, double high) { return {false, false, 0, Lower(low), Upper(high), 0}; }
        static Window InParallelWith(double x, double low, double high, double shift = 0)
        {
            return {x <= low, true, x, low, high, shift};
        }

        bool Below(double y) const
        {
            if (!parallel)
                return y < low;
            return low > 0 && (y + shift) * (x - low) < x * low * (1 - sweep::kWiden);
        }
        bool Within(double y) const
        {
            if (!parallel)
                return y <= high;
            return x <= high || (y + shift) * (x - high) <= x * high * (1 + sweep::kWiden);
        }

        bool empty, parallel;
        double x, low, high, shift;
    };

    // Inner parts q from first to end; for each, the searched part k in
    // [lo, hi), or from q on when fromInner, where value(q, k) rises with k.
    // window(q, low, high) gives the values the searched part may have for
    // the network to lie within [low, high], the reach so far: mostly none,
    // which two pointers that move little from one q to the next tell at
    // once, and only where there are some are the networks reckoned.
    template <class Value, class WindowOf, class Make>
    void Row(std::size_t first, std::size_t end, std::size_t lo, std::size_t hi, Value value, WindowOf window, Make make,
             bool fromInner)
    {
        std::size_t windowLow = 0, windowHigh = 0;
        bool placed = false;
        const auto wanted = [&](double key) { return WithinRounding(key, nearest_.WorstWanted()); };
        double low = 0, high = 0;
        std::size_t changes = 0;
        for (std::size_t q = first; q < end; ++q) {
            if (q == first || nearest_.Changes() != changes) {
                changes = nearest_.Changes();
                Reach(low, high);
            }
            const Window w = window(q, low, high);
            if (w.empty)
                continue;
            const auto within = [&](std::size_t k) { return w.Within(parts_[k]); };
            windowHigh = placed ? MoveSplit(windowHigh, n_, within) : SplitPoint(0, n_, within);
            placed = true;
            if (windowHigh == 0 || w.Below(parts_[windowHigh - 1]))
                continue; // nothing in the window
            windowLow = MoveSplit(windowHigh, n_, [&](std::size_t k) { return w.Below(parts_[k]); });
            const std::size_t from = std::max(windowLow, fromInner ? q : lo), to = std::min(windowHigh, hi);
            if (from >= to)
                continue;
            const std::size_t at = SplitPoint(from, to, [&](std::size_t k) { return value(q, k) < target_; });
            const auto key = [&](std::ptrdiff_t k) { return RatioKey(RatioFrom(value(q, std::size_t(k)), target_)); };
            const auto offer = [&](std::ptrdiff_t k) { nearest_.Offer(make(q, std::size_t(k))); };
            WalkSide(std::ptrdiff_t(at) - 1, std::ptrdiff_t(from) - 1, -1, key, offer, wanted);
            WalkSide(std::ptrdiff_t(at), std::ptrdiff_t(to), 1, key, offer, wanted);
        }
    }

    NearestNetwork& nearest_;
    const std::vector<double>& parts_;
    std::size_t n_;
    double target_;
};

std::vector<double> OhmsOf(const std::vector<StandardValue>& values)
{
    std::vector<double> ohms;
    ohms.reserve(values.size());
    for (const StandardValue& v : values)
        ohms.push_back(v.Ohms());
    return ohms;
}

} // namespace

std::vector<double> sweep::UsableValues(const std::vector<double>& parts)
{
    std::vector<double> usable;
    usable.reserve(parts.size());
    for (double p : parts)
        if (p > 0 && std::isfinite(p))
            usable.push_back(p);
    std::sort(usable.begin(), usable.end());
    usable.erase(std::unique(usable.begin(), usable.end()), usable.end());
    return usable;
}

bool sweep::GoalCanBeMet(const DividerGoal& goal)
{
    const bool finite = std::isfinite(goal.input) && std::isfinite(goal.output) && std::isfinite(goal.nearOhms)
                     && std::isfinite(goal.adjustCurrent);
    if (!finite || !(goal.input > 0 && goal.output > 0 && goal.nearOhms > 0 && goal.adjustCurrent >= 0))
        return false;
    return goal.kind == DividerKind::Divider ? goal.output < goal.input : goal.output > goal.input;
}

double Network::Ohms() const
{
    switch (shape) {
    case Shape::Single: return a;
    case Shape::Series: return a + b;
    case Shape::Parallel: return InParallel(a, b);
    case Shape::SeriesParallel: return InParallel(a + b, c);
    case Shape::ParallelSeries: return InParallel(a, b) + c;
    case Shape::Series3:
    case Shape::Parallel3: {
        // In one order whatever order the parts are given in.
        std::array<double, 3> v = {a, b, c};
        std::sort(v.begin(), v.end());
        return shape == Shape::Series3 ? (v[0] + v[1]) + v[2] : InParallel(InParallel(v[0], v[1]), v[2]);
    }
    }
    return 0;
}

int Network::Parts() const
{
    switch (shape) {
    case Shape::Single: return 1;
    case Shape::Series:
    case Shape::Parallel: return 2;
    default: return 3;
    }
}

const std::vector<double>& SeriesParts(ESeries series)
{
    // Made at once, the first time, so that searches beside the window may
    // ask for them too.
    static const std::array<std::vector<double>, kAllSeries.size()> parts = [] {
        std::array<std::vector<double>, kAllSeries.size()> all;
        for (ESeries each : kAllSeries)
            all[std::size_t(each)] = OhmsOf(StandardValuesBetween(each, kMinStandardOhms, kMaxStandardOhms));
        return all;
    }();
    return parts[std::size_t(series)];
}

std::vector<DividerSolution> BestDividerPairs(const DividerGoal& goal, const std::vector<double>& partsGiven,
                                              std::size_t count)
{
    const std::vector<double> parts = UsableValues(partsGiven);
    if (!sweep::GoalCanBeMet(goal) || count == 0 || parts.empty())
        return {};
    Nominal nominal(goal, count);
    sweep::DividerSweep<Nominal>(nominal, parts).Pairs();
    return nominal.Solutions();
}

std::vector<DividerSolution> BestDividerTriples(const DividerGoal& goal, const std::vector<double>& partsGiven,
                                                std::size_t count)
{
    const std::vector<double> parts = UsableValues(partsGiven);
    if (!sweep::GoalCanBeMet(goal) || count == 0 || parts.empty())
        return {};
    Nominal nominal(goal, count);
    nominal.SeedFromPairs(BestDividerPairs(goal, parts, count), parts);
    sweep::DividerSweep<Nominal> sweep(nominal, parts);
    for (const bool legIsR1 : {true, false}) {
        sweep.SeriesLegs(legIsR1);
        sweep.ParallelLegs(legIsR1);
    }
    return nominal.Solutions();
}

Network BestSeriesPair(double target, const std::vector<double>& parts)
{
    return BestPair(target, parts, Shape::Series, [](double a, double b) { return a + b; });
}

Network BestParallelPair(double target, const std::vector<double>& parts)
{
    return BestPair(target, parts, Shape::Parallel, InParallelRising);
}

Network BestTriple(double target, const std::vector<double>& partsGiven)
{
    const std::vector<double> parts = UsableValues(partsGiven);
    if (!TargetUsable(target) || parts.empty())
        return Network{};
    NearestNetwork nearest(target);
    TripleSearch search(nearest, parts);
    search.Seed();
    search.Series3();
    search.Parallel3();
    search.SeriesParallel();
    search.ParallelSeries();
    return nearest.Best();
}
