#include "combination_search.h"

#include "standard_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <tuple>

namespace {

using Shape = Network::Shape;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::size_t kMostParts = 65535; // pair tables index parts with 16 bits

// a·b / (a + b): for whole-ohm parts the product and the sum are exact, so
// two pairs with the same parallel value give the same double.
double InParallel(double x, double y)
{
    return x * y / (x + y);
}

// 1 / (1/x + 1/y) never falls as x rises, even after rounding, which the
// binary searches need; the ranking itself uses Network::Ohms.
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

// The searches walk by keys computed in an order that suits binary search
// and rank by keys computed from the networks; the two differ only by
// rounding, a step of the key or so, and keys that close count as ties while
// walking.
bool WithinRounding(double key, double reference)
{
    return key <= reference + 2 + reference * 1e-12;
}

// Positive, finite, ascending, each value once.
std::vector<double> UsableParts(const std::vector<double>& parts)
{
    std::vector<double> usable;
    usable.reserve(parts.size());
    for (double p : parts)
        if (p > 0 && std::isfinite(p))
            usable.push_back(p);
    std::sort(usable.begin(), usable.end());
    usable.erase(std::unique(usable.begin(), usable.end()), usable.end());
    if (usable.size() > kMostParts)
        usable.clear();
    return usable;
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

// One side of a binary search's split: walks from `from` towards `to`
// (excluded) by `step` while the walk key, which never falls along the way,
// can still rank: the first `count` entries, any more that tie the count-th,
// and none beyond `limit()`, the worst key still wanted.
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

// A leg of one or two parts, by index into the usable parts.
struct Leg
{
    double ohms;
    std::uint16_t first, second;
    Shape shape;
};

std::vector<Leg> SingleLegs(const std::vector<double>& parts)
{
    std::vector<Leg> legs;
    legs.reserve(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i)
        legs.push_back({parts[i], std::uint16_t(i), std::uint16_t(i), Shape::Single});
    return legs;
}

// Every two parts (each unordered pair once, a part with itself included)
// in series and in parallel, up to most ohms, ascending.
std::vector<Leg> PairLegs(const std::vector<double>& parts, double most)
{
    std::vector<Leg> legs;
    legs.reserve(parts.size() * (parts.size() + 1));
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i; j < parts.size(); ++j) {
            const double series = parts[i] + parts[j];
            if (series <= most)
                legs.push_back({series, std::uint16_t(i), std::uint16_t(j), Shape::Series});
            const double parallel = InParallel(parts[i], parts[j]);
            if (parallel <= most)
                legs.push_back({parallel, std::uint16_t(i), std::uint16_t(j), Shape::Parallel});
        }
    std::sort(legs.begin(), legs.end(), [](const Leg& x, const Leg& y) { return x.ohms < y.ohms; });
    return legs;
}

Network NetworkOf(const Leg& leg, const std::vector<double>& parts)
{
    Network n;
    n.shape = leg.shape;
    n.a = parts[leg.first];
    if (leg.shape != Shape::Single)
        n.b = parts[leg.second];
    return n;
}

bool GoalCanBeMet(const DividerGoal& goal)
{
    const bool finite = std::isfinite(goal.input) && std::isfinite(goal.output) && std::isfinite(goal.near);
    if (!finite || !(goal.input > 0 && goal.output > 0 && goal.near > 0))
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

    // The error a solution must not exceed to be kept.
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

// Solutions made of one leg from a table and a single part, the leg as R1 or
// as R2. For each single part the output is monotonic in the leg, so the
// best legs are the ones next to the ideal leg value on either side; the
// nearness rule cuts the table to a range first.
class DividerSearch
{
public:
    DividerSearch(const DividerGoal& goal, const std::vector<double>& parts, std::size_t count)
        : goal_(goal), parts_(parts), count_(count), best_(count), least_(goal.near / 2), most_(goal.near * 2)
    {
    }

    void Search(const std::vector<Leg>& legs, bool legIsR1)
    {
        for (std::size_t k = 0; k < parts_.size(); ++k)
            SearchWith(legs, legIsR1, k);
    }

    std::vector<DividerSolution> Solutions() const { return best_.Solutions(); }

private:
    bool IsDivider() const { return goal_.kind == DividerKind::Divider; }

    // Computed so that it never falls as R2 rises or as R1 falls, even after
    // rounding: the binary search relies on it.
    double WalkOutput(double r1, double r2) const
    {
        return IsDivider() ? goal_.input / (1 + r1 / r2) : goal_.input * (1 + r2 / r1);
    }

    double WalkError(double r1, double r2) const
    {
        return ErrorKey((WalkOutput(r1, r2) / goal_.output - 1) * 100);
    }

    void SearchWith(const std::vector<Leg>& legs, bool legIsR1, std::size_t singleIndex)
    {
        const double single = parts_[singleIndex];
        const auto r1 = [&](std::size_t i) { return legIsR1 ? legs[i].ohms : single; };
        const auto r2 = [&](std::size_t i) { return legIsR1 ? single : legs[i].ohms; };

        // The legs the nearness rule allows with this single part.
        std::size_t lo = 0, hi = legs.size();
        if (IsDivider()) {
            lo = SplitPoint(lo, hi, [&](std::size_t i) { return r1(i) + r2(i) < least_; });
            hi = SplitPoint(lo, hi, [&](std::size_t i) { return r1(i) + r2(i) <= most_; });
        } else if (legIsR1) {
            lo = SplitPoint(lo, hi, [&](std::size_t i) { return legs[i].ohms < least_; });
            hi = SplitPoint(lo, hi, [&](std::size_t i) { return legs[i].ohms <= most_; });
        } else if (single < least_ || single > most_) {
            return;
        }

        // Before the split the output misses on one side, from it on the other.
        const std::size_t split = SplitPoint(lo, hi, [&](std::size_t i) {
            const double out = WalkOutput(r1(i), r2(i));
            return legIsR1 ? out > goal_.output : out < goal_.output;
        });
        const auto key = [&](std::ptrdiff_t i) { return WalkError(r1(i), r2(i)); };
        const auto offer = [&](std::ptrdiff_t i) { Offer(NetworkOf(legs[i], parts_), legIsR1, singleIndex); };
        const auto limit = [&] { return best_.WorstWanted(); };
        WalkSide(std::ptrdiff_t(split) - 1, std::ptrdiff_t(lo) - 1, -1, count_, key, offer, limit);
        WalkSide(std::ptrdiff_t(split), std::ptrdiff_t(hi), 1, count_, key, offer, limit);
    }

    void Offer(const Network& leg, bool legIsR1, std::size_t singleIndex)
    {
        Network single;
        single.a = parts_[singleIndex];
        RankedSolution s;
        DividerSolution& d = s.solution;
        d.r1 = legIsR1 ? leg : single;
        d.r2 = legIsR1 ? single : leg;
        const double r1 = d.r1.Ohms(), r2 = d.r2.Ohms();
        if (IsDivider()) {
            d.output = goal_.input * r2 / (r1 + r2);
            d.current = goal_.input / (r1 + r2);
            s.nearness = RatioKey(RatioFrom(r1 + r2, goal_.near));
        } else {
            d.output = goal_.input * (1 + r2 / r1);
            d.current = goal_.input / r1;
            s.nearness = RatioKey(RatioFrom(r1, goal_.near));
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

// For one fixed quantity, entries [lo, hi) whose combined value value(i)
// never falls as i rises: the nearest to the target on each side of it,
// with anything that ties them within rounding.
template <class Value, class Make>
void OfferNearest(NearestNetwork& nearest, std::size_t lo, std::size_t hi, Value value, Make make)
{
    const double target = nearest.Target();
    const std::size_t split = SplitPoint(lo, hi, [&](std::size_t i) { return value(i) < target; });
    const auto key = [&](std::ptrdiff_t i) { return RatioKey(RatioFrom(value(i), target)); };
    const auto offer = [&](std::ptrdiff_t i) { nearest.Offer(make(i)); };
    const auto limit = [&] { return nearest.WorstWanted(); };
    WalkSide(std::ptrdiff_t(split) - 1, std::ptrdiff_t(lo) - 1, -1, 1, key, offer, limit);
    WalkSide(std::ptrdiff_t(split), std::ptrdiff_t(hi), 1, 1, key, offer, limit);
}

bool TargetUsable(double target)
{
    return target > 0 && std::isfinite(target);
}

// Two parts a ≤ b combined by `combine`, which rises with b.
template <class Combine>
Network BestPair(double target, const std::vector<double>& partsGiven, Shape shape, Combine combine)
{
    const std::vector<double> parts = UsableParts(partsGiven);
    if (!TargetUsable(target) || parts.empty())
        return Network{};
    NearestNetwork nearest(target);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const double a = parts[i];
        OfferNearest(
            nearest, i, parts.size(), [&](std::size_t j) { return combine(a, parts[j]); },
            [&](std::size_t j) {
                Network n;
                n.shape = shape;
                n.a = a;
                n.b = parts[j];
                return n;
            });
    }
    return nearest.Best();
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
    double most = goal.near * 10;
    if (goal.kind == DividerKind::Regulator)
        most *= std::max(1.0, goal.output / goal.input - 1);
    return OhmsOf(StandardValuesBetween(series, goal.near / 100, most));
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
    const std::vector<double> parts = UsableParts(partsGiven);
    if (!GoalCanBeMet(goal) || count == 0 || parts.empty())
        return {};
    DividerSearch search(goal, parts, count);
    // Every part as R1 with every part as R2.
    search.Search(SingleLegs(parts), false);
    return search.Solutions();
}

std::vector<DividerSolution> BestDividerTriples(const DividerGoal& goal, const std::vector<double>& partsGiven,
                                                std::size_t count)
{
    const std::vector<double> parts = UsableParts(partsGiven);
    if (!GoalCanBeMet(goal) || count == 0 || parts.empty())
        return {};
    // A divider's leg never exceeds the largest total allowed; a regulator's
    // R2 has no such bound.
    const double most = goal.kind == DividerKind::Divider ? goal.near * 2 : kInfinity;
    const std::vector<Leg> legs = PairLegs(parts, most);
    DividerSearch search(goal, parts, count);
    search.Search(legs, true);
    search.Search(legs, false);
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
    const std::vector<double> parts = UsableParts(partsGiven);
    if (!TargetUsable(target) || parts.empty())
        return Network{};
    const std::vector<Leg> legs = PairLegs(parts, kInfinity);
    NearestNetwork nearest(target);
    for (const double c : parts) {
        // The pair in series with c, then in parallel with it; both rise with
        // the pair's value.
        for (const bool inSeries : {true, false}) {
            const auto value = [&](std::size_t i) {
                return inSeries ? legs[i].ohms + c : InParallelRising(legs[i].ohms, c);
            };
            const auto make = [&](std::size_t i) {
                Network n = NetworkOf(legs[i], parts);
                const bool pairInSeries = n.shape == Shape::Series;
                n.c = c;
                if (inSeries)
                    n.shape = pairInSeries ? Shape::Series3 : Shape::ParallelSeries;
                else
                    n.shape = pairInSeries ? Shape::SeriesParallel : Shape::Parallel3;
                if (n.shape == Shape::Series3 || n.shape == Shape::Parallel3) {
                    std::array<double, 3> v = {n.a, n.b, n.c};
                    std::sort(v.begin(), v.end());
                    n.a = v[0], n.b = v[1], n.c = v[2];
                }
                return n;
            };
            OfferNearest(nearest, 0, legs.size(), value, make);
        }
    }
    return nearest.Best();
}
