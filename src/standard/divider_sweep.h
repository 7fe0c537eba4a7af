// The walks the combination searches share (combination_search.cpp and
// worst_case.cpp), and the one sweep over a divider's or regulator's
// solutions that both the nominal ranking and the worst-case ranking make.
// Not for the pages: they call the searches of combination_search.h and
// worst_case.h.
#pragma once

#include "combination_search.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

namespace sweep {

using Shape = Network::Shape;

inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

// 1 / (1/x + 1/y) never falls as x rises, even after rounding, which the
// pointers and binary searches need; the rankings use Network::Ohms.
inline double InParallelRising(double x, double y)
{
    return 1 / (1 / x + 1 / y);
}

// Bounds on part values are widened by this much against rounding.
inline constexpr double kWiden = 1e-9;

inline double Lower(double x)
{
    return x - std::fabs(x) * kWiden;
}

inline double Upper(double x)
{
    return x + std::fabs(x) * kWiden;
}

inline Network MakeNetwork(Shape shape, double a, double b = 0, double c = 0)
{
    return Network{shape, a, b, c};
}

// Positive, finite, ascending, each value once.
std::vector<double> UsableValues(const std::vector<double>& parts);

// Input, output and near positive and finite, the adjustment current finite
// and not negative, the output between 0 and U总 or above Ref.
bool GoalCanBeMet(const DividerGoal& goal);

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

// The same split of [0, n), found from where it was for the previous row:
// one step when it moved by one, and steps that double when it moved far
// (then a binary search of the last), so O(log d) for a move of d.
template <class Before>
std::size_t MoveSplit(std::size_t at, std::size_t n, Before before)
{
    if (at > 0 && !before(at - 1)) {
        // Down: the split is at most at − 1.
        std::size_t high = at - 1, step = 1;
        while (high >= step && !before(high - step)) {
            high -= step;
            step *= 2;
        }
        const std::size_t low = high >= step ? high - step + 1 : 0;
        return SplitPoint(low, high, before);
    }
    if (at < n && before(at)) {
        // Up: the split is above at.
        std::size_t low = at + 1, step = 1;
        while (low + step <= n && before(low + step - 1)) {
            low += step;
            step *= 2;
        }
        return SplitPoint(low, std::min(n, low + step - 1), before);
    }
    return at;
}

// One side of a split: walks from `from` towards `to` (excluded) by `step`
// while the walk key, which never falls along the way, can still rank: the
// first `count` entries, any more that tie the count-th, and none that
// wanted(key) turns away. tied(k, reference) says whether k is as good as
// reference, give or take rounding.
template <class Key, class Offer, class Wanted, class Tied>
void WalkSide(std::ptrdiff_t from, std::ptrdiff_t to, std::ptrdiff_t step, std::size_t count, Key key,
              Offer offer, Wanted wanted, Tied tied)
{
    std::size_t taken = 0;
    double countth = 0;
    for (std::ptrdiff_t i = from; i != to; i += step) {
        const double k = key(i);
        if (taken == count && !tied(k, countth))
            return;
        if (!wanted(k))
            return;
        offer(i);
        if (taken < count && ++taken == count)
            countth = k;
    }
}

struct Range
{
    double low, high;
    bool Empty() const { return !(low <= high); }
};

// Widened against rounding: relatively, and by a margin of the largest
// total's size, since 1 − ratio loses digits when the ratio is near 1.
inline Range Widened(Range r, double most)
{
    const double slack = most * 1e-12;
    return {Lower(r.low) - slack, Upper(r.high) + slack};
}

// Every solution of a divider or regulator goal, a pair of single parts or a
// leg of two parts with a single part as the other leg, that may rank by a
// criterion, offered to it. The criterion says what ranks:
//
//   Short(r1, r2)   whether the legs' result lies short of the goal, so
//                   that a higher R2 or a lower R1 brings it nearer; as
//                   computed, it never turns from false to true as R2
//                   rises, nor from true to false as R1 rises.
//   Key(r1, r2)     how far the result lies from the goal, as the walks
//                   reckon it: while Short holds it never rises as R2 rises
//                   or R1 falls, and otherwise it never falls, rounding
//                   included.
//   Wanted(key)     whether a solution that far may still rank.
//   Tied(key, ref)  whether key is as good as ref, give or take rounding.
//   Offer(r1, r2)   a solution, which the criterion checks against the
//                   nearness rule exactly and ranks.
//   Leg(isR1)       the values leg R1 (or R2) can have in a solution that
//                   may still rank and meets the nearness rule, widened
//                   against rounding; as solutions rank, it only narrows.
//   Partner(isR1, other)  the same, with the other leg's value known.
//   Count()         how many solutions are wanted.
//   Changes()       a number that changes whenever the ranges may have
//                   narrowed, so that they are asked again only then.
//
// For each single part as one leg and each part b (series) or a (parallel)
// of the other leg, the third part is the one searched: the leg's value
// rises with it, so only the parts next to where Short changes, within the
// range Partner allows, can rank, and walks from there outwards stop at the
// first that cannot. The ranges' ends move little from one b to the next,
// and pointers follow them.
template <class Criterion>
class DividerSweep
{
public:
    DividerSweep(Criterion& criterion, const std::vector<double>& parts)
        : c_(criterion), parts_(parts), n_(parts.size())
    {
    }

    // Each part as R1, with single parts as R2.
    void Pairs()
    {
        std::size_t lo = 0, hi = 0;
        bool placed = false;
        for (std::size_t j = 0; j < n_; ++j) {
            const double r1 = parts_[j];
            const Range legs = c_.Leg(true);
            if (r1 > legs.high)
                return; // bounds only narrow, and R1 only grows
            if (r1 < legs.low)
                continue;
            const Range partner = c_.Partner(false, r1);
            if (partner.Empty())
                continue;
            Place(lo, hi, placed, partner.low, partner.high);
            if (lo >= hi)
                continue;
            Walk(lo, hi, count(), [&](std::size_t k) { return Single(parts_[k]); }, [&](std::size_t k) { return parts_[k]; },
                 false, r1);
        }
    }

    // A leg a + b (a ≤ b) as R1 or R2 and a single part as the other leg:
    // the single and b enumerated, a searched.
    void SeriesLegs(bool legIsR1)
    {
        ForEachSingle(legIsR1, [&](double single) {
            Partner leg(c_, legIsR1, single);
            if (leg.Empty())
                return;
            // b ≥ (a + b) / 2.
            std::size_t p = FirstAtLeast(leg.low / 2);
            std::size_t lo = 0, hi = 0;
            bool placed = false;
            for (; p < n_; ++p) {
                const double b = parts_[p];
                leg.Renew();
                if (b + parts_.front() > leg.high || leg.Empty())
                    return;
                Place(lo, hi, placed, leg.low - b, leg.high - b);
                const std::size_t end = std::min(hi, p + 1); // a ≤ b
                if (lo >= end)
                    continue;
                Walk(lo, end, count(), [&](std::size_t k) { return MakeNetwork(Shape::Series, parts_[k], b); },
                     [&](std::size_t k) { return parts_[k] + b; }, legIsR1, single);
            }
        });
    }

    // A leg a ∥ b (a ≤ b) as R1 or R2 and a single part as the other leg:
    // the single and a enumerated, b searched.
    void ParallelLegs(bool legIsR1)
    {
        ForEachSingle(legIsR1, [&](double single) {
            Partner leg(c_, legIsR1, single);
            if (leg.Empty())
                return;
            // a ∥ b < a.
            std::size_t p = FirstAtLeast(leg.low);
            std::size_t lo = 0, hi = 0;
            bool placed = false;
            for (; p < n_; ++p) {
                const double a = parts_[p];
                leg.Renew();
                if (a > 2 * leg.high || leg.Empty()) // a ∥ b ≥ a / 2
                    return;
                if (a <= leg.low)
                    continue;
                // a ∥ b = v for b = a·v / (a − v); a − v, of two doubles, is
                // rounded once, so the ends are good to a few units in their
                // last place, well within the widening.
                const double bLow = a * leg.low / (a - leg.low);
                const double bHigh = a > leg.high ? a * leg.high / (a - leg.high) : kInfinity;
                Place(lo, hi, placed, Lower(bLow), Upper(bHigh));
                const std::size_t first = std::max(lo, p); // b ≥ a
                if (first >= hi)
                    continue;
                Walk(first, hi, count(), [&](std::size_t k) { return MakeNetwork(Shape::Parallel, a, parts_[k]); },
                     [&](std::size_t k) { return InParallelRising(a, parts_[k]); }, legIsR1, single);
            }
        });
    }

private:
    static Network Single(double a) { return MakeNetwork(Shape::Single, a); }

    // The range Partner gives for one leg with the other leg's value known,
    // asked again only when the bounds have changed.
    struct Partner : Range
    {
        Partner(const Criterion& c, bool isR1, double other)
            : Range(c.Partner(isR1, other)), c_(c), isR1_(isR1), other_(other), changes_(c.Changes())
        {
        }
        void Renew()
        {
            if (c_.Changes() != changes_) {
                changes_ = c_.Changes();
                static_cast<Range&>(*this) = c_.Partner(isR1_, other_);
            }
        }
        const Criterion& c_;
        bool isR1_;
        double other_;
        std::size_t changes_;
    };

    std::size_t count() const { return c_.Count(); }

    std::size_t FirstAtLeast(double value) const
    {
        return std::size_t(std::lower_bound(parts_.begin(), parts_.end(), value) - parts_.begin());
    }

    // Indices [lo, hi) of the parts within [low, high], moved from where
    // they were for the previous row. Mostly the range holds no part or a
    // few: lo is found from hi in a step or two.
    void Place(std::size_t& lo, std::size_t& hi, bool& placed, double low, double high) const
    {
        const auto within = [&](std::size_t k) { return parts_[k] <= high; };
        hi = placed ? MoveSplit(hi, n_, within) : SplitPoint(0, n_, within);
        placed = true;
        if (hi == 0 || parts_[hi - 1] < low)
            lo = hi; // nothing in the range
        else
            lo = MoveSplit(hi, n_, [&](std::size_t k) { return parts_[k] < low; });
    }

    // The single parts that may be the other leg, ascending; bounds narrow
    // as solutions rank, so they are asked again for each.
    template <class Row>
    void ForEachSingle(bool legIsR1, Row row)
    {
        Range singles = c_.Leg(!legIsR1);
        std::size_t changes = c_.Changes();
        for (std::size_t q = FirstAtLeast(singles.low); q < n_; ++q) {
            if (c_.Changes() != changes) {
                changes = c_.Changes();
                singles = c_.Leg(!legIsR1);
            }
            if (parts_[q] > singles.high)
                return;
            if (parts_[q] >= singles.low)
                row(parts_[q]);
        }
    }

    // One leg made of parts with the searched part k in [lo, hi), its value
    // legAt(k) rising with k; the other leg the single part.
    template <class Make, class LegAt>
    void Walk(std::size_t lo, std::size_t hi, std::size_t count, Make make, LegAt legAt, bool legIsR1, double single)
    {
        const auto r1 = [&](std::size_t k) { return legIsR1 ? legAt(k) : single; };
        const auto r2 = [&](std::size_t k) { return legIsR1 ? single : legAt(k); };
        // Short holds before the split as R2 rises, and after it as R1 rises.
        const auto before = [&](std::size_t k) { return c_.Short(r1(k), r2(k)) != legIsR1; };
        const std::size_t split = SplitPoint(lo, hi, before);
        const auto key = [&](std::ptrdiff_t k) { return c_.Key(r1(std::size_t(k)), r2(std::size_t(k))); };
        const auto offer = [&](std::ptrdiff_t k) {
            const Network leg = make(std::size_t(k)), other = Single(single);
            if (legIsR1)
                c_.Offer(leg, other);
            else
                c_.Offer(other, leg);
        };
        const auto wanted = [&](double k) { return c_.Wanted(k); };
        const auto tied = [&](double k, double reference) { return c_.Tied(k, reference); };
        WalkSide(std::ptrdiff_t(split) - 1, std::ptrdiff_t(lo) - 1, -1, count, key, offer, wanted, tied);
        WalkSide(std::ptrdiff_t(split), std::ptrdiff_t(hi), 1, count, key, offer, wanted, tied);
    }

    Criterion& c_;
    const std::vector<double>& parts_;
    std::size_t n_;
};

} // namespace sweep
