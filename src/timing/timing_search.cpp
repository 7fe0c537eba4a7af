#include "timing_search.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <tuple>

// How the searches stay exact without trying everything.
//
// With the capacitor (and, for the astable, R2) fixed, each quantity only
// rises or only falls as the remaining resistor grows, to the last bit
// (timing_formulas.h). So its deviation from the goal, value / goal − 1, is
// monotonic along the sorted resistors, and its error key
// ErrorKey(|deviation|) falls up to the point where the deviation changes
// sign and rises after it. Hence, for a key limit K, the resistors whose
// key is at most K are one run of neighbours, found by binary search, and
// walking outward from the sign change meets keys that never fall.
//
// A candidate can only enter the best count if its key is at most the key
// of the count-th best so far (ties on the key are settled by the parts, so
// an equal key may still enter); that limit only falls as the search goes
// on. So whatever lies beyond the first resistor whose key exceeds the
// limit, on the far side from the sign change, has a key above the limit at
// that moment and at every later one, and can never be among the best:
// skipping it cuts nothing.
//
// One goal (τ, the cutoff, t): for each capacitor, the sign change by
// binary search, then a walk down and a walk up that each stop at the first
// key above the limit (once count solutions are held). Time O(C·(log R +
// count)) for C capacitors and R resistors.
//
// The astable: for each capacitor and each R2, the R1 whose frequency key
// is at most the limit are one run, and so are those whose duty key is;
// the larger of the two keys is at most the limit exactly on the overlap of
// the two runs (the key of the larger error is the larger key), and each
// R1 there is tried. Which R2 can have such an R1 at all is bounded first,
// for each capacitor, from the limit, by necessary conditions in exact
// arithmetic: with both relative errors at most E, S = R1 + 2·R2 (diode:
// R1 + R2) lies within 1 / (ln 2·C·f·(1 ± E)) and D within D_goal·(1 ± E);
// in both circuits R2 = (1 − D)·S, and R1 = (2·D − 1)·S (diode: D·S);
// R2 = (S − R1) / 2 (diode: S − R1) and R1 / R2 = (2·D − 1) / (1 − D)
// (diode: R2 / R1 = (1 − D) / D), with R1 within its range. A key at most
// K means a computed error at most (K + 0.5)·1e-12, within rounding (some
// 1e-15) of the exact one; E is taken as (K + 2)·1e-12, the duty's factors
// 1 − D and 2·D − 1 get 1e-12 more, and the bounds on ohms are widened by
// 1e-9 of their value, far more than the rounding of the few operations
// that make them. A capacitor none of whose R1 or R2 can qualify is
// skipped.
//
// The bounds are only as tight as the limit, which is infinite until count
// solutions are held; so a seed comes first, for each capacitor: the R2 on
// either side of the ideal (1 − D)·S, each with its best R1, and the R1 on
// either side of the ideal one, each with its best R2. Along one part the
// larger error falls and then rises (f falls as any part grows, D rises
// with R1 and falls with R2), so its turn is found by binary search. When
// the ideal pair lies beyond the ranges (a duty of 99.99 % with R1 at most
// 1 MΩ, say), the best pairs lie along the range's edge, which these lines
// follow, and the limit starts near its end. Time O(C·log R) for the seed
// and O(W·log R) for the sweep, W the R2 that pass the bounds: a few per
// capacitor, at most C·R.
//
// The order is total (the parts break every tie of the keys), the same
// pair of parts is only listed once, and a candidate is kept exactly when
// it ranks among the count best of everything offered, so the list is the
// count best of all combinations, as trying every one gives.

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool Finite(double x)
{
    return std::isfinite(x);
}

bool ToleranceUsable(double percent)
{
    return percent >= 0 && percent < 100;
}

// The positive, finite values within [low, high], ascending, each once.
std::vector<double> WithinRange(const std::vector<double>& values, double low, double high)
{
    std::vector<double> within;
    for (double v : values)
        if (v > 0 && Finite(v) && v >= low && v <= high)
            within.push_back(v);
    std::sort(within.begin(), within.end());
    within.erase(std::unique(within.begin(), within.end()), within.end());
    return within;
}

// The first index of [first, last) where pred fails; pred holds on a prefix.
template <class Pred>
std::size_t FirstFailing(std::size_t first, std::size_t last, Pred pred)
{
    while (first < last) {
        const std::size_t middle = first + (last - first) / 2;
        if (pred(middle))
            first = middle + 1;
        else
            last = middle;
    }
    return first;
}

// value(i), for i of [0, n), only rises (rising) or only falls with i.
// towardStart(i) is the deviation as seen from index 0: positive while
// value(i) lies on the side of the goal where the values start.
template <class ValueOf>
double TowardStart(const ValueOf& value, std::size_t i, double goal, bool rising)
{
    const double d = Deviation(value(i), goal);
    return rising ? -d : d;
}

// The first index where the deviation is no longer on the start side.
template <class ValueOf>
std::size_t SignChange(std::size_t n, const ValueOf& value, double goal, bool rising)
{
    return FirstFailing(0, n, [&](std::size_t i) { return TowardStart(value, i, goal, rising) > 0; });
}

// The run [first, last) of indices whose error key is at most limit.
template <class ValueOf>
std::pair<std::size_t, std::size_t> KeyRun(std::size_t n, const ValueOf& value, double goal, bool rising,
                                           double limit)
{
    const std::size_t first = FirstFailing(0, n, [&](std::size_t i) {
        const double s = TowardStart(value, i, goal, rising);
        return s > 0 && ErrorKey(s) > limit;
    });
    const std::size_t last = FirstFailing(first, n, [&](std::size_t i) {
        const double s = -TowardStart(value, i, goal, rising);
        return !(s > 0 && ErrorKey(s) > limit);
    });
    return {first, last};
}

// The indices of the ascending values within [low, high].
std::pair<std::size_t, std::size_t> IndexRange(const std::vector<double>& values, double low, double high)
{
    const auto first = std::size_t(std::lower_bound(values.begin(), values.end(), low) - values.begin());
    const auto last = std::size_t(std::upper_bound(values.begin(), values.end(), high) - values.begin());
    return {first, std::max(first, last)};
}

// The count best candidates offered, best first, each once; Candidate has
// a key (what limits the searches) and a total order.
template <class Candidate>
class BestList
{
public:
    explicit BestList(std::size_t count) : m_count(count) {}

    bool Full() const { return m_list.size() >= m_count; }
    // Only a candidate with a key at most this can still enter.
    double Limit() const { return Full() ? (m_count ? m_list.back().key : -kInfinity) : kInfinity; }

    void Offer(const Candidate& c)
    {
        if (m_count == 0 || (Full() && !(c < m_list.back())))
            return;
        const auto at = std::lower_bound(m_list.begin(), m_list.end(), c);
        if (at != m_list.end() && !(c < *at))
            return; // the same parts, offered before
        m_list.insert(at, c);
        if (m_list.size() > m_count)
            m_list.pop_back();
    }

    const std::vector<Candidate>& List() const { return m_list; }

private:
    std::size_t m_count;
    std::vector<Candidate> m_list;
};

struct RcCandidate
{
    double key;
    double picofarads;
    double ohms;
    double value;

    bool operator<(const RcCandidate& o) const
    {
        return std::tie(key, picofarads, ohms) < std::tie(o.key, o.picofarads, o.ohms);
    }
};

struct AstableCandidate
{
    double key;      // of the larger error
    double hertzKey; // of f's error
    double picofarads;
    double sum; // R1 + R2
    double r1, r2;
    double hertz, duty;

    bool operator<(const AstableCandidate& o) const
    {
        return std::tie(key, hertzKey, picofarads, sum, r1, r2) <
               std::tie(o.key, o.hertzKey, o.picofarads, o.sum, o.r1, o.r2);
    }
};

TimingStatus RangeStatus(double low, double high, double least, double most, TimingStatus backwards,
                         TimingStatus outside)
{
    const auto within = [&](double x) { return x >= least && x <= most; };
    if (!within(low) || !within(high))
        return outside;
    if (low > high)
        return backwards;
    return TimingStatus::Ok;
}

// What every query checks, in this order: finite inputs, the ranges, the
// tolerances; the goal and the parts are the caller's.
struct Checked
{
    TimingStatus status = TimingStatus::Ok;
    double resistorPercent = 0, capacitorPercent = 0;
};

Checked CheckChoices(const ResistorChoice& r, const CapacitorChoice& c, std::initializer_list<double> goals)
{
    Checked checked;
    bool finite = Finite(r.leastOhms) && Finite(r.mostOhms) && Finite(c.leastPicofarads) &&
                  Finite(c.mostPicofarads) && (!r.tolerancePercent || Finite(*r.tolerancePercent)) &&
                  (!c.tolerancePercent || Finite(*c.tolerancePercent));
    for (double g : goals)
        finite = finite && Finite(g);
    if (!finite) {
        checked.status = TimingStatus::NotFinite;
        return checked;
    }
    checked.status = RangeStatus(r.leastOhms, r.mostOhms, kMinStandardOhms, kMaxStandardOhms,
                                 TimingStatus::ResistorRangeBackwards, TimingStatus::ResistorRangeOutside);
    if (checked.status == TimingStatus::Ok)
        checked.status =
            RangeStatus(c.leastPicofarads, c.mostPicofarads, kLeastPairPicofarads, kMostPairPicofarads,
                        TimingStatus::CapacitorRangeBackwards, TimingStatus::CapacitorRangeOutside);
    if (checked.status != TimingStatus::Ok)
        return checked;
    checked.resistorPercent = r.tolerancePercent.value_or(r.parts.Tolerance());
    checked.capacitorPercent = c.tolerancePercent.value_or(CapacitorSeriesTolerance(c.series));
    if (!ToleranceUsable(checked.resistorPercent))
        checked.status = TimingStatus::ResistorToleranceOutOfRange;
    else if (!ToleranceUsable(checked.capacitorPercent))
        checked.status = TimingStatus::CapacitorToleranceOutOfRange;
    return checked;
}

bool GoalUsable(RcCircuit circuit, double goal)
{
    if (circuit == RcCircuit::Cutoff)
        return goal >= kLeastTimingHertz && goal <= kMostTimingHertz;
    return goal >= kLeastTimingSeconds && goal <= kMostTimingSeconds;
}

double Percent(double deviation)
{
    return deviation * 100;
}

class AstableSearch
{
public:
    AstableSearch(const AstableGoal& goal, std::vector<double> r1s, std::vector<double> r2s,
                  std::vector<double> capacitors, std::size_t count)
        : m_hertz(goal.hertz), m_duty(goal.dutyPercent / 100), m_diode(goal.diode), m_r1s(std::move(r1s)),
          m_r2s(std::move(r2s)), m_capacitors(std::move(capacitors)), m_best(count)
    {
    }

    // For each capacitor: the R2 on either side of the ideal one, each with
    // its best R1, and the R1 on either side of the ideal one, each with its
    // best R2. Where the ideal pair lies beyond the ranges, the best pair
    // lies on their edge, which these lines follow.
    void Seed()
    {
        for (double pf : m_capacitors) {
            const double s = 1 / (kLn2 * Farads(pf) * m_hertz);
            for (const std::size_t j : Neighbours(m_r2s, (1 - m_duty) * s)) {
                const auto along = [&](std::size_t i) { return Make(pf, m_r1s[i], m_r2s[j]); };
                for (const std::size_t i : BestPartners(m_r1s.size(), along, true))
                    m_best.Offer(along(i));
            }
            for (const std::size_t i : Neighbours(m_r1s, (m_diode ? m_duty : 2 * m_duty - 1) * s)) {
                const auto along = [&](std::size_t j) { return Make(pf, m_r1s[i], m_r2s[j]); };
                for (const std::size_t j : BestPartners(m_r2s.size(), along, false))
                    m_best.Offer(along(j));
            }
        }
    }

    void Sweep()
    {
        for (double pf : m_capacitors) {
            const auto [first, last] = R2Within(pf);
            for (std::size_t j = first; j < last; ++j)
                SweepR1(pf, m_r2s[j]);
        }
    }

    const std::vector<AstableCandidate>& List() const { return m_best.List(); }

private:
    AstableCandidate Make(double pf, double r1, double r2) const
    {
        const double hertz = AstableHertz(r1, r2, pf, m_diode), duty = AstableDuty(r1, r2, m_diode);
        const double hertzKey = ErrorKey(RelativeError(hertz, m_hertz));
        const double dutyKey = ErrorKey(RelativeError(duty, m_duty));
        return {std::max(hertzKey, dutyKey), hertzKey, pf, r1 + r2, r1, r2, hertz, duty};
    }

    // The indices of the values just below and at or above ideal (one
    // when ideal lies beyond an end).
    static std::vector<std::size_t> Neighbours(const std::vector<double>& values, double ideal)
    {
        const auto above = std::size_t(std::lower_bound(values.begin(), values.end(), ideal) - values.begin());
        std::vector<std::size_t> near;
        if (above > 0)
            near.push_back(above - 1);
        if (above < values.size())
            near.push_back(above);
        return near;
    }

    // Along one part, the others fixed, f falls and D rises (R1) or falls
    // (R2), so the larger of their errors falls and then rises. The two
    // indices about where it turns: the first from which the larger error
    // is one that only grows, and the one before it.
    template <class CandidateOf>
    std::vector<std::size_t> BestPartners(std::size_t n, const CandidateOf& along, bool dutyRises) const
    {
        const auto falling = [&](std::size_t i) {
            const AstableCandidate c = along(i);
            const double f = Deviation(c.hertz, m_hertz), d = Deviation(c.duty, m_duty);
            const bool fGrows = f <= 0, dGrows = dutyRises ? d >= 0 : d <= 0;
            const double a = std::fabs(f), b = std::fabs(d);
            return !((a >= b && fGrows) || (b >= a && dGrows));
        };
        const std::size_t turn = FirstFailing(0, n, falling);
        std::vector<std::size_t> near;
        if (turn > 0)
            near.push_back(turn - 1);
        if (turn < n)
            near.push_back(turn);
        return near;
    }

    // The R2 that can make a solution within the limit with capacitor pf
    // (the bounds of the comment at the top); all of them while the limit
    // is infinite.
    std::pair<std::size_t, std::size_t> R2Within(double pf) const
    {
        const double limit = m_best.Limit();
        if (limit == kInfinity)
            return {0, m_r2s.size()};
        constexpr double widen = 1e-9, slack = 1e-12;
        const double e = (limit + 2) / kErrorKeyScale;
        const double base = kLn2 * Farads(pf) * m_hertz; // 1 / S at the goal
        const double sLow = 1 / (base * (1 + e)), sHigh = e < 1 ? 1 / (base * (1 - e)) : kInfinity;
        const double dLow = m_duty * (1 - e), dHigh = std::min(1.0, m_duty * (1 + e));
        const double r1Least = m_r1s.front(), r1Most = m_r1s.back();

        // R1 = (2·D − 1)·S, with the diode D·S.
        const double r1Low = (m_diode ? std::max(0.0, dLow) : std::max(0.0, 2 * dLow - 1 - slack)) * sLow;
        const double r1High = (m_diode ? dHigh : 2 * dHigh - 1 + slack) * sHigh;
        if (r1Low * (1 - widen) > r1Most || r1High * (1 + widen) < r1Least)
            return {0, 0};

        // R2 = (1 − D)·S, and S − R1 (diode) or (S − R1) / 2.
        const double share = m_diode ? 1 : 0.5;
        double low = std::max((sLow - r1Most) * share, std::max(0.0, 1 - dHigh - slack) * sLow);
        double high = std::min((sHigh - r1Least) * share, (1 - dLow + slack) * sHigh);
        // R1 / R2 = (2·D − 1) / (1 − D); with the diode R2 / R1 = (1 − D) / D.
        if (m_diode) {
            if (dHigh < 1)
                low = std::max(low, (1 - dHigh - slack) / dHigh * r1Least);
            if (dLow > 0)
                high = std::min(high, (1 - dLow + slack) / dLow * r1Most);
        } else {
            if (dHigh < 1)
                low = std::max(low, r1Least * (1 - dHigh - slack) / (2 * dHigh - 1 + slack));
            if (2 * dLow - 1 > slack)
                high = std::min(high, r1Most * (1 - dLow + slack) / (2 * dLow - 1 - slack));
        }
        return IndexRange(m_r2s, low * (1 - widen), high * (1 + widen));
    }

    void SweepR1(double pf, double r2)
    {
        const double limit = m_best.Limit();
        const std::size_t n = m_r1s.size();
        const auto duty = [&](std::size_t i) { return AstableDuty(m_r1s[i], r2, m_diode); };
        const auto [dutyFirst, dutyLast] = KeyRun(n, duty, m_duty, true, limit);
        if (dutyFirst == dutyLast)
            return;
        const auto hertz = [&](std::size_t i) { return AstableHertz(m_r1s[i], r2, pf, m_diode); };
        const auto [hertzFirst, hertzLast] = KeyRun(n, hertz, m_hertz, false, limit);
        for (std::size_t i = std::max(dutyFirst, hertzFirst); i < std::min(dutyLast, hertzLast); ++i)
            m_best.Offer(Make(pf, m_r1s[i], r2));
    }

    double m_hertz, m_duty;
    bool m_diode;
    std::vector<double> m_r1s, m_r2s, m_capacitors;
    BestList<AstableCandidate> m_best;
};

} // namespace

double CapacitorSeriesTolerance(CapacitorSeries series)
{
    switch (series) {
    case CapacitorSeries::E3:
    case CapacitorSeries::E6: return 20;
    case CapacitorSeries::E12: return 10;
    case CapacitorSeries::E24: return 5;
    }
    return 20;
}

RcResult BestRc(RcCircuit circuit, double goal, const ResistorChoice& resistors,
                const CapacitorChoice& capacitors, std::size_t count)
{
    RcResult result;
    const Checked checked = CheckChoices(resistors, capacitors, {goal});
    result.status = checked.status;
    if (result.status != TimingStatus::Ok)
        return result;
    const bool timer = circuit == RcCircuit::Monostable;
    if (!GoalUsable(circuit, goal))
        result.status = TimingStatus::GoalOutOfRange;
    else if (timer && resistors.mostOhms < kLeast555Ohms)
        result.status = TimingStatus::RangeBelowLeast555Ohms;
    if (result.status != TimingStatus::Ok)
        return result;
    const double least = timer ? std::max(resistors.leastOhms, kLeast555Ohms) : resistors.leastOhms;
    const std::vector<double> ohms = WithinRange(resistors.parts.Values(), least, resistors.mostOhms);
    const std::vector<double> pfs =
        WithinRange(CapacitorSeriesValues(capacitors.series), capacitors.leastPicofarads, capacitors.mostPicofarads);
    if (ohms.empty())
        result.status = TimingStatus::NoResistorInRange;
    else if (pfs.empty())
        result.status = TimingStatus::NoCapacitorInRange;
    if (result.status != TimingStatus::Ok)
        return result;
    result.resistorTolerancePercent = checked.resistorPercent;
    result.capacitorTolerancePercent = checked.capacitorPercent;
    if (count == 0)
        return result;

    // τ and t rise with R, the cutoff falls.
    const bool rising = circuit != RcCircuit::Cutoff;
    BestList<RcCandidate> best(count);
    for (double pf : pfs) {
        const auto value = [&](std::size_t i) { return RcValue(circuit, ohms[i], pf); };
        const auto offer = [&](std::size_t i) {
            const double v = value(i);
            const RcCandidate c{ErrorKey(RelativeError(v, goal)), pf, ohms[i], v};
            if (c.key > best.Limit())
                return false;
            best.Offer(c);
            return true;
        };
        const std::size_t change = SignChange(ohms.size(), value, goal, rising);
        for (std::size_t i = change; i-- > 0 && offer(i);) {
        }
        for (std::size_t i = change; i < ohms.size() && offer(i); ++i) {
        }
    }

    for (const RcCandidate& c : best.List())
        result.solutions.push_back({c.ohms, c.picofarads, c.value, Percent(Deviation(c.value, goal)),
                                    RcRange(circuit, c.ohms, c.picofarads, checked.resistorPercent,
                                            checked.capacitorPercent)});
    return result;
}

AstableResult BestAstable(const AstableGoal& goal, const ResistorChoice& resistors,
                          const CapacitorChoice& capacitors, std::size_t count)
{
    AstableResult result;
    const Checked checked = CheckChoices(resistors, capacitors, {goal.hertz, goal.dutyPercent});
    result.status = checked.status;
    if (result.status != TimingStatus::Ok)
        return result;
    const double leastDuty = goal.diode ? kLeastDiodeDutyPercent : kLeastDutyPercent;
    if (!(goal.hertz >= kLeastTimingHertz && goal.hertz <= kMostTimingHertz))
        result.status = TimingStatus::GoalOutOfRange;
    else if (!(goal.dutyPercent > leastDuty && goal.dutyPercent < kMostDutyPercent))
        result.status =
            goal.diode ? TimingStatus::DutyWithDiodeOutOfRange : TimingStatus::DutyWithoutDiodeOutOfRange;
    else if (resistors.mostOhms < kLeast555Ohms)
        result.status = TimingStatus::RangeBelowLeast555Ohms;
    if (result.status != TimingStatus::Ok)
        return result;
    const std::vector<double>& values = resistors.parts.Values();
    std::vector<double> r2s = WithinRange(values, resistors.leastOhms, resistors.mostOhms);
    std::vector<double> r1s =
        WithinRange(values, std::max(resistors.leastOhms, kLeast555Ohms), resistors.mostOhms);
    std::vector<double> pfs =
        WithinRange(CapacitorSeriesValues(capacitors.series), capacitors.leastPicofarads, capacitors.mostPicofarads);
    if (r1s.empty())
        result.status = TimingStatus::NoResistorInRange;
    else if (pfs.empty())
        result.status = TimingStatus::NoCapacitorInRange;
    if (result.status != TimingStatus::Ok)
        return result;
    result.resistorTolerancePercent = checked.resistorPercent;
    result.capacitorTolerancePercent = checked.capacitorPercent;
    if (count == 0)
        return result;

    AstableSearch search(goal, std::move(r1s), std::move(r2s), std::move(pfs), count);
    search.Seed();
    search.Sweep();
    const double duty = goal.dutyPercent / 100;
    for (const AstableCandidate& c : search.List()) {
        AstableSolution s;
        s.r1 = c.r1;
        s.r2 = c.r2;
        s.picofarads = c.picofarads;
        s.hertz = c.hertz;
        s.dutyPercent = c.duty * 100;
        s.hertzErrorPercent = Percent(Deviation(c.hertz, goal.hertz));
        s.dutyErrorPercent = Percent(Deviation(c.duty, duty));
        s.highSeconds = AstableHighSeconds(c.r1, c.r2, c.picofarads, goal.diode);
        s.lowSeconds = AstableLowSeconds(c.r2, c.picofarads);
        const AstableRange range = AstableRangeOf(c.r1, c.r2, c.picofarads, goal.diode, checked.resistorPercent,
                                                  checked.capacitorPercent);
        s.hertzRange = range.hertz;
        s.dutyPercentRange = {range.duty.low * 100, range.duty.high * 100};
        result.solutions.push_back(s);
    }
    return result;
}
