#include "combination_search.h"

#include "standard_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <tuple>

// How the searches stay exact without trying everything: along a row of
// legs (a fixed, b rising through the parts, in series or in parallel; or a
// single part rising) the leg's value rises, and for each leg the output or
// the network's value is monotonic in the remaining single part. So the
// single parts nearest the ideal one on either side, found by one pointer
// that only moves one way along the row, are the only ones that can rank;
// a few past them are taken when count asks for more, or when they tie.
//
// A sorted table of every pair's value, searched for each single part, does
// the same; but it has n² entries (600 000 for four decades of E192), and
// filling fresh memory of that size costs more than this whole search.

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
    const bool finite = std::isfinite(goal.input) && std::isfinite(goal.output) && std::isfinite(goal.nearOhms);
    if (!finite || !(goal.input > 0 && goal.output > 0 && goal.nearOhms > 0))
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

// The best count solutions offered so far, best first.
class BestSolutions
{
public:
    explicit BestSolutions(std::size_t count) : count_(count) {}

    void Offer(const RankedSolution& s)
    {
        if (kept_.size() == count_ && !RanksBefore(s, kept_.back()))
            return;
        kept_.insert(std::upper_bound(kept_.begin(), kept_.end(), s, RanksBefore), s);
        if (kept_.size() > count_)
            kept_.pop_back();
    }

    // The error key a solution must not exceed to be kept.
    double WorstWanted() const { return kept_.size() < count_ ? kInfinity : kept_.back().error; }

    std::vector<DividerSolution> Solutions() const
    {
        std::vector<DividerSolution> out;
        out.reserve(kept_.size());
        for (const RankedSolution& s : kept_)
            out.push_back(s.solution);
        return out;
    }

private:
    std::size_t count_;
    std::vector<RankedSolution> kept_;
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

    std::vector<DividerSolution> Solutions() const { return best_.Solutions(); }

private:
    bool IsDivider() const { return goal_.kind == DividerKind::Divider; }

    // Computed so that it never falls as R2 rises or as R1 falls, even after
    // rounding: the pointers rely on it.
    double WalkOutput(double r1, double r2) const
    {
        return IsDivider() ? goal_.input / (1 + r1 / r2) : goal_.input * (1 + r2 / r1);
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
        if (IsDivider()) {
            d.output = goal_.input * r2 / (r1 + r2);
            d.current = goal_.input / (r1 + r2);
            s.nearness = RatioKey(RatioFrom(r1 + r2, goal_.nearOhms));
        } else {
            d.output = goal_.input * (1 + r2 / r1);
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
        const double ratio = RatioKey(RatioFrom(n.Ohms(), target_));
        if (!found_ || ratio < ratio_ || (ratio == ratio_ && PlainerNetwork(n, best_))) {
            found_ = true;
            ratio_ = ratio;
            best_ = n;
        }
    }

    double WorstWanted() const { return found_ ? ratio_ : kInfinity; }
    double Target() const { return target_; }
    Network Best() const { return best_; }

private:
    double target_;
    bool found_ = false;
    double ratio_ = kInfinity;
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

// Three-part networks from the pairs (a, b), a = parts[i] and b rising from
// a, with a third part c in series or in parallel. Along the row the pair's
// value rises, so the first c whose network reaches the target only moves
// down. All in series or all in parallel, c ≥ b: each set of three values
// once, in order.
void SweepTriples(NearestNetwork& nearest, const std::vector<double>& parts, std::size_t i, Shape pairShape,
                  bool thirdInSeries)
{
    const double target = nearest.Target(), a = parts[i];
    const std::size_t n = parts.size();
    Shape shape;
    if (pairShape == Shape::Series)
        shape = thirdInSeries ? Shape::Series3 : Shape::SeriesParallel;
    else
        shape = thirdInSeries ? Shape::ParallelSeries : Shape::Parallel3;
    const bool ordered = shape == Shape::Series3 || shape == Shape::Parallel3;
    const auto limit = [&] { return nearest.WorstWanted(); };

    std::size_t split = n; // first c reaching the target, for any c
    bool placed = false;
    for (std::size_t j = i; j < n; ++j) {
        const double pair = pairShape == Shape::Series ? a + parts[j] : InParallelRising(a, parts[j]);
        // A third part in parallel only lowers the pair: too far below, no c helps.
        if (!thirdInSeries && pair < target && !WithinRounding(RatioKey(target / pair), limit()))
            continue;
        const auto value = [&](std::size_t k) {
            return thirdInSeries ? pair + parts[k] : InParallelRising(pair, parts[k]);
        };
        const auto before = [&](std::size_t k) { return value(k) < target; };
        split = placed ? MoveSplit(split, n, before) : SplitPoint(0, n, before);
        placed = true;
        const std::size_t lo = ordered ? j : 0, from = std::max(split, lo);
        const auto key = [&](std::ptrdiff_t k) { return RatioKey(RatioFrom(value(k), target)); };
        // Already past the target with the smallest c allowed, and too far:
        // every later b gives more.
        if (from == lo && !WithinRounding(key(lo), limit()))
            return;
        const auto offer = [&](std::ptrdiff_t k) { nearest.Offer(MakeNetwork(shape, a, parts[j], parts[k])); };
        WalkSide(std::ptrdiff_t(from) - 1, std::ptrdiff_t(lo) - 1, -1, 1, key, offer, limit);
        WalkSide(std::ptrdiff_t(from), std::ptrdiff_t(n), 1, 1, key, offer, limit);
    }
}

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

std::vector<double> DividerParts(const DividerGoal& goal, ESeries series)
{
    if (!GoalCanBeMet(goal))
        return {};
    double most = goal.nearOhms * 10;
    if (goal.kind == DividerKind::Regulator)
        most *= std::max(1.0, goal.output / goal.input - 1);
    return OhmsOf(StandardValuesBetween(series, goal.nearOhms / 100, most));
}

std::vector<double> TargetParts(double target, ESeries series)
{
    if (!TargetUsable(target))
        return {};
    return OhmsOf(StandardValuesBetween(series, target / 100, target * 100));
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
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (const Shape shape : {Shape::Series, Shape::Parallel})
            for (const bool legIsR1 : {true, false})
                search.SweepRow(
                    i, [&](std::size_t j) { return MakeNetwork(shape, parts[i], parts[j]); }, legIsR1);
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
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (const Shape pairShape : {Shape::Series, Shape::Parallel})
            for (const bool thirdInSeries : {true, false})
                SweepTriples(nearest, parts, i, pairShape, thirdInSeries);
    return nearest.Best();
}
