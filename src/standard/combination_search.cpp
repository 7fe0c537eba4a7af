#include "combination_search.h"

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
// search or by a pointer that moves little from one row to the next, are the
// only ones that can rank; a few past them are taken when count asks for
// more, or when they tie. Which parts are fixed, and over which ranges, the
// header says.
//
// A sorted table of every pair's value, searched for each single part, does
// the same; but it has n² entries (1.8 million for E192), and filling fresh
// memory of that size costs more than this whole search.

namespace {

using Shape = Network::Shape;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// a·b / (a + b): for whole-ohm parts the product and the sum are exact, so
// two pairs with the same parallel value give the same double.
double InParallel(double x, double y)
{
    return x * y / (x + y);
}

// 1 / (1/x + 1/y) never falls as x rises, even after rounding, which the
// pointers and binary searches need; the ranking itself uses Network::Ohms.
double InParallelRising(double x, double y)
{
    return 1 / (1 / x + 1 / y);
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

// Bounds on part values are widened by this much against rounding.
constexpr double kWiden = 1e-9;

double Lower(double x)
{
    return x - std::fabs(x) * kWiden;
}

double Upper(double x)
{
    return x + std::fabs(x) * kWiden;
}

// Indices [first, end) of the sorted parts within [low, high].
std::pair<std::size_t, std::size_t> IndexRange(const std::vector<double>& parts, double low, double high)
{
    const auto first = std::size_t(std::lower_bound(parts.begin(), parts.end(), low) - parts.begin());
    const auto end = std::size_t(std::upper_bound(parts.begin(), parts.end(), high) - parts.begin());
    return {first, std::max(first, end)};
}

// Positive, finite, ascending, each value once.
std::vector<double> UsableValues(const std::vector<double>& parts)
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

Network MakeNetwork(Shape shape, double a, double b = 0, double c = 0)
{
    return Network{shape, a, b, c};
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

// First index in [lo, hi) where before(i) stops holding; before must hold
// for a prefix of the range.
template <class Before>
std::size_t SplitPoint(std::size_t lo, std::size_t hi, Before before)
{
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (before(mid))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// The same split of [0, n), found from where it was for the previous leg of
// a row: a few steps, since it moves little and mostly one way.
template <class Before>
std::size_t MoveSplit(std::size_t at, std::size_t n, Before before)
{
    while (at > 0 && !before(at - 1))
        --at;
    while (at < n && before(at))
        ++at;
    return at;
}

// One side of a split: walks from `from` towards `to` (excluded) by `step`
// while the walk key, which never falls along the way, can still rank: the
// first `count` entries, any more that tie the count-th, and none beyond
// `limit()`, the worst key still wanted.
template <class Key, class Offer, class Limit>
void WalkSide(std::ptrdiff_t from, std::ptrdiff_t to, std::ptrdiff_t step, std::size_t count, Key key,
              Offer offer, Limit limit)
{
    std::size_t taken = 0;
    double countth = 0;
    for (std::ptrdiff_t i = from; i != to; i += step) {
        const double k = key(i);
        if (taken == count && !WithinRounding(k, countth))
            return;
        if (!WithinRounding(k, limit()))
            return;
        offer(i);
        if (taken < count && ++taken == count)
            countth = k;
    }
}

bool GoalCanBeMet(const DividerGoal& goal)
{
    const bool finite = std::isfinite(goal.input) && std::isfinite(goal.output) && std::isfinite(goal.nearOhms)
                     && std::isfinite(goal.adjustCurrent);
    if (!finite || !(goal.input > 0 && goal.output > 0 && goal.nearOhms > 0 && goal.adjustCurrent >= 0))
        return false;
    return goal.kind == DividerKind::Divider ? goal.output < goal.input : goal.output > goal.input;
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
        if (kept_.size() > count_) {
            const auto last = std::prev(kept_.end());
            layouts_.erase(LayoutsOf(*last));
            kept_.erase(last);
        }
    }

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
    std::set<RankedSolution, Ranking> kept_;
    std::set<Layouts> layouts_;
};

// Divider or regulator solutions made of one leg and one single part.
class DividerSearch
{
public:
    DividerSearch(const DividerGoal& goal, const std::vector<double>& parts, std::size_t count)
        : goal_(goal), parts_(parts), count_(count), best_(count), least_(goal.nearOhms / 2), most_(goal.nearOhms * 2)
    {
    }

    // Legs legAt(j) for j from first to the last part, whose value rises with
    // j, each with every single part as the other leg; the legs as R1 or as
    // R2. The single part's output is monotonic, so for each leg only the
    // singles next to the ideal one on either side can rank.
    template <class LegAt>
    void SweepRow(std::size_t first, LegAt legAt, bool legIsR1)
    {
        const std::size_t n = parts_.size();
        // A regulator's R1 must stay near goal.near; as the single part,
        // that is one range for the whole row.
        std::size_t lo = 0, hi = n;
        if (!IsDivider() && !legIsR1) {
            lo = SplitPoint(0, n, [&](std::size_t k) { return parts_[k] < least_; });
            hi = SplitPoint(lo, n, [&](std::size_t k) { return parts_[k] <= most_; });
            if (lo == hi)
                return;
        }
        std::size_t split = 0;
        bool placed = false;
        for (std::size_t j = first; j < n; ++j) {
            const Network leg = legAt(j);
            const double x = leg.Ohms();
            // The leg alone already too large: so is every later one (the
            // margin covers the rounding of the leg's value).
            const double smallestMeasured = IsDivider() ? x + parts_.front() : legIsR1 ? x : least_;
            if (smallestMeasured > most_) {
                if (smallestMeasured > most_ * (1 + 1e-12))
                    return;
                continue;
            }
            if (!IsDivider() && legIsR1 && x < least_)
                continue;

            const auto r1 = [&](std::size_t k) { return legIsR1 ? x : parts_[k]; };
            const auto r2 = [&](std::size_t k) { return legIsR1 ? parts_[k] : x; };
            // Before the split the output misses on one side, from it on the
            // other: it rises with R2 and falls with R1.
            const auto before = [&](std::size_t k) {
                const double out = WalkOutput(r1(k), r2(k));
                return legIsR1 ? out < goal_.output : out > goal_.output;
            };
            const auto tooSmall = [&](std::size_t k) { return x + parts_[k] < least_; };
            const auto allowed = [&](std::size_t k) { return x + parts_[k] <= most_; };
            if (!placed) {
                split = SplitPoint(0, n, before);
                if (IsDivider())
                    lo = SplitPoint(0, n, tooSmall), hi = SplitPoint(0, n, allowed);
                placed = true;
            } else {
                split = MoveSplit(split, n, before);
                if (IsDivider())
                    lo = MoveSplit(lo, n, tooSmall), hi = MoveSplit(hi, n, allowed);
            }
            if (lo >= hi)
                continue;

            const std::size_t from = std::clamp(split, lo, hi);
            const auto key = [&](std::ptrdiff_t k) { return WalkError(r1(k), r2(k)); };
            const auto offer = [&](std::ptrdiff_t k) { Offer(leg, legIsR1, parts_[k]); };
            const auto limit = [&] { return best_.WorstWanted(); };
            WalkSide(std::ptrdiff_t(from) - 1, std::ptrdiff_t(lo) - 1, -1, count_, key, offer, limit);
            WalkSide(std::ptrdiff_t(from), std::ptrdiff_t(hi), 1, count_, key, offer, limit);
        }
    }

    // Solutions with a leg of two parts, each close to one of the pairs:
    // their errors bound the sweeps from the start.
    void SeedFromPairs(const std::vector<DividerSolution>& pairs)
    {
        for (const DividerSolution& pair : pairs)
            for (const bool legIsR1 : {true, false}) {
                const double leg = (legIsR1 ? pair.r1 : pair.r2).a, single = (legIsR1 ? pair.r2 : pair.r1).a;
                Offer(MakeNetwork(Shape::Series, parts_.front(), leg), legIsR1, single);
                Offer(MakeNetwork(Shape::Parallel, leg, parts_.back()), legIsR1, single);
            }
    }

    // A leg a + b (a ≤ b) as R1 or R2 and a single part as the other leg:
    // b and the single enumerated, a searched.
    void SweepSeriesLegs(bool legIsR1)
    {
        for (std::size_t p = 0; p < parts_.size(); ++p) {
            const double b = parts_[p];
            Range leg, other;
            LegRanges(legIsR1, leg, other);
            if (b > leg.high) // bounds only narrow, and b only grows
                return;
            if (2 * b < leg.low)
                continue;
            const auto [first, end] = IndexRange(parts_, other.low, other.high);
            for (std::size_t q = first; q < end; ++q)
                WalkLegPart([&](std::size_t k) { return parts_[k] + b; }, 0, p + 1, legIsR1, parts_[q],
                            [&](std::size_t k) { return MakeNetwork(Shape::Series, parts_[k], b); });
        }
    }

    // A leg a ∥ b (a ≤ b) as R1 or R2 and a single part as the other leg:
    // a and the single enumerated, b searched.
    void SweepParallelLegs(bool legIsR1)
    {
        for (std::size_t p = 0; p < parts_.size(); ++p) {
            const double a = parts_[p];
            Range leg, other;
            LegRanges(legIsR1, leg, other);
            if (a > 2 * leg.high) // a ∥ b ≥ a / 2
                return;
            if (a < leg.low) // a ∥ b < a
                continue;
            const auto [first, end] = IndexRange(parts_, other.low, other.high);
            for (std::size_t q = first; q < end; ++q)
                WalkLegPart([&](std::size_t k) { return InParallelRising(a, parts_[k]); }, p, parts_.size(), legIsR1,
                            parts_[q], [&](std::size_t k) { return MakeNetwork(Shape::Parallel, a, parts_[k]); });
        }
    }

    std::vector<DividerSolution> Solutions() const { return best_.Solutions(); }

private:
    struct Range
    {
        double low, high;
    };

    bool IsDivider() const { return goal_.kind == DividerKind::Divider; }

    // The relative output error no solution still wanted exceeds: the
    // count-th best so far (its key, widened by the keys' rounding).
    double ErrorBound() const
    {
        const double worst = best_.WorstWanted();
        return std::isfinite(worst) ? Upper((worst + 3) * 1e-13) : kInfinity;
    }

    // The values the leg (R1 or R2) and the other leg can take in a
    // solution within the error bound and the nearness rule.
    void LegRanges(bool legIsR1, Range& leg, Range& other) const
    {
        const double e = ErrorBound();
        Range r1, r2;
        if (IsDivider()) {
            const double ratio = goal_.output / goal_.input;
            const double low = std::max(0.0, ratio * (1 - e)), high = std::min(1.0, ratio * (1 + e));
            r1 = {(1 - high) * least_, (1 - low) * most_};
            r2 = {low * least_, high * most_};
        } else {
            const double i = goal_.adjustCurrent;
            const double low = std::max(0.0, goal_.output * (1 - e) - goal_.input);
            const double high = goal_.output * (1 + e) - goal_.input;
            r1 = {least_, most_};
            r2 = {low / (goal_.input / least_ + i), high / (goal_.input / most_ + i)};
        }
        // 1 − ratio loses digits when the ratio is near 1: a margin of the
        // total's size as well.
        const double slack = most_ * 1e-12;
        for (Range* r : {&r1, &r2})
            *r = {Lower(r->low) - slack, Upper(r->high) + slack};
        leg = legIsR1 ? r1 : r2;
        other = legIsR1 ? r2 : r1;
    }

    // One leg made of parts with the searched part k in [lo, hi), its value
    // legAt(k) rising with k; the other leg the single part.
    template <class LegAt, class Make>
    void WalkLegPart(LegAt legAt, std::size_t lo, std::size_t hi, bool legIsR1, double single, Make make)
    {
        // The nearness rule as a range of k: the total (divider) or the leg
        // as R1 (regulator) rises with k. Offer checks it exactly.
        if (IsDivider()) {
            lo = SplitPoint(lo, hi, [&](std::size_t k) { return legAt(k) + single < Lower(least_); });
            hi = SplitPoint(lo, hi, [&](std::size_t k) { return legAt(k) + single <= Upper(most_); });
        } else if (legIsR1) {
            lo = SplitPoint(lo, hi, [&](std::size_t k) { return legAt(k) < Lower(least_); });
            hi = SplitPoint(lo, hi, [&](std::size_t k) { return legAt(k) <= Upper(most_); });
        }
        if (lo >= hi)
            return;
        const auto r1 = [&](std::size_t k) { return legIsR1 ? legAt(k) : single; };
        const auto r2 = [&](std::size_t k) { return legIsR1 ? single : legAt(k); };
        // The output falls as R1 rises and rises with R2.
        const auto before = [&](std::size_t k) {
            const double out = WalkOutput(r1(k), r2(k));
            return legIsR1 ? out > goal_.output : out < goal_.output;
        };
        const std::size_t split = SplitPoint(lo, hi, before);
        const auto key = [&](std::ptrdiff_t k) { return WalkError(r1(std::size_t(k)), r2(std::size_t(k))); };
        const auto offer = [&](std::ptrdiff_t k) { Offer(make(std::size_t(k)), legIsR1, single); };
        const auto limit = [&] { return best_.WorstWanted(); };
        WalkSide(std::ptrdiff_t(split) - 1, std::ptrdiff_t(lo) - 1, -1, count_, key, offer, limit);
        WalkSide(std::ptrdiff_t(split), std::ptrdiff_t(hi), 1, count_, key, offer, limit);
    }

    // Computed so that it never falls as R2 rises or as R1 falls, even after
    // rounding: the pointers rely on it. The regulator's output already does;
    // the divider's is written U / (1 + R1 / R2) for it, which may differ from
    // the ranked output in the last bit.
    double WalkOutput(double r1, double r2) const
    {
        return IsDivider() ? goal_.input / (1 + r1 / r2) : Output(r1, r2);
    }

    // The output a solution is ranked by and reports.
    double Output(double r1, double r2) const
    {
        return DividerOutput(goal_.kind, goal_.input, r1, r2, goal_.adjustCurrent);
    }

    double WalkError(double r1, double r2) const
    {
        return ErrorKey((WalkOutput(r1, r2) / goal_.output - 1) * 100);
    }

    void Offer(const Network& leg, bool legIsR1, double single)
    {
        RankedSolution s;
        DividerSolution& d = s.solution;
        d.r1 = legIsR1 ? leg : MakeNetwork(Shape::Single, single);
        d.r2 = legIsR1 ? MakeNetwork(Shape::Single, single) : leg;
        const double r1 = d.r1.Ohms(), r2 = d.r2.Ohms();
        const double measured = IsDivider() ? r1 + r2 : r1;
        if (measured < least_ || measured > most_)
            return;
        d.output = Output(r1, r2);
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

    const DividerGoal& goal_;
    const std::vector<double>& parts_;
    std::size_t count_;
    BestSolutions best_;
    double least_, most_;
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
            ratio_ = ratio;
            exact_ = exact;
            best_ = n;
        }
    }

    double WorstWanted() const { return found_ ? ratio_ : kInfinity; }
    // The values a network must lie within to be wanted: [Target() / r,
    // Target() · r], r the best ratio so far, widened for ties and rounding.
    double Reach() const { return found_ ? Upper(exact_ * (1 + 1e-11)) : kInfinity; }
    double Target() const { return target_; }
    Network Best() const { return best_; }

private:
    double target_;
    bool found_ = false;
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
    const auto limit = [&] { return nearest.WorstWanted(); };
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const double a = parts[i];
        const auto value = [&](std::size_t j) { return combine(a, parts[j]); };
        const std::size_t split = SplitPoint(i, parts.size(), [&](std::size_t j) { return value(j) < target; });
        const auto key = [&](std::ptrdiff_t j) { return RatioKey(RatioFrom(value(j), target)); };
        const auto offer = [&](std::ptrdiff_t j) { nearest.Offer(MakeNetwork(shape, a, parts[j])); };
        WalkSide(std::ptrdiff_t(split) - 1, std::ptrdiff_t(i) - 1, -1, 1, key, offer, limit);
        WalkSide(std::ptrdiff_t(split), std::ptrdiff_t(parts.size()), 1, 1, key, offer, limit);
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

    // Inner parts q from first to end; for each, the searched part k in
    // [lo, hi), or from q on when fromInner, where value(q, k) rises with k
    // and with q.
    template <class Value, class Make>
    void Row(std::size_t first, std::size_t end, std::size_t lo, std::size_t hi, Value value, Make make, bool fromInner)
    {
        std::size_t split = 0;
        bool placed = false;
        const auto limit = [&] { return nearest_.WorstWanted(); };
        for (std::size_t q = first; q < end; ++q) {
            const std::size_t from = fromInner ? q : lo;
            const auto before = [&](std::size_t k) { return value(q, k) < target_; };
            split = placed ? MoveSplit(split, hi, before) : SplitPoint(0, hi, before);
            placed = true;
            const std::size_t at = std::max(split, from);
            const auto key = [&](std::ptrdiff_t k) { return RatioKey(RatioFrom(value(q, std::size_t(k)), target_)); };
            const auto offer = [&](std::ptrdiff_t k) { nearest_.Offer(make(q, std::size_t(k))); };
            WalkSide(std::ptrdiff_t(at) - 1, std::ptrdiff_t(from) - 1, -1, 1, key, offer, limit);
            WalkSide(std::ptrdiff_t(at), std::ptrdiff_t(hi), 1, 1, key, offer, limit);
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
    static std::array<std::vector<double>, kAllSeries.size()> parts;
    std::vector<double>& p = parts[std::size_t(series)];
    if (p.empty())
        p = OhmsOf(StandardValuesBetween(series, kMinStandardOhms, kMaxStandardOhms));
    return p;
}

std::vector<DividerSolution> BestDividerPairs(const DividerGoal& goal, const std::vector<double>& partsGiven,
                                              std::size_t count)
{
    const std::vector<double> parts = UsableValues(partsGiven);
    if (!GoalCanBeMet(goal) || count == 0 || parts.empty())
        return {};
    DividerSearch search(goal, parts, count);
    // Each part as R1, rising, with the R2 on either side of the ideal one.
    search.SweepRow(0, [&](std::size_t j) { return MakeNetwork(Shape::Single, parts[j]); }, true);
    return search.Solutions();
}

std::vector<DividerSolution> BestDividerTriples(const DividerGoal& goal, const std::vector<double>& partsGiven,
                                                std::size_t count)
{
    const std::vector<double> parts = UsableValues(partsGiven);
    if (!GoalCanBeMet(goal) || count == 0 || parts.empty())
        return {};
    DividerSearch search(goal, parts, count);
    search.SeedFromPairs(BestDividerPairs(goal, parts, count));
    for (const bool legIsR1 : {true, false}) {
        search.SweepSeriesLegs(legIsR1);
        search.SweepParallelLegs(legIsR1);
    }
    return search.Solutions();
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
