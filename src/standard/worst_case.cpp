#include "worst_case.h"

#include "divider_sweep.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <set>
#include <tuple>

namespace {

// The parts of a network, in the order a, b, c, as many as its shape uses.
std::vector<double> PartsOf(const Network& n)
{
    std::vector<double> parts = {n.a, n.b, n.c};
    parts.resize(std::size_t(n.Parts()));
    return parts;
}

Network WithParts(Network n, const double* parts)
{
    const int count = n.Parts();
    n.a = parts[0];
    if (count > 1)
        n.b = parts[1];
    if (count > 2)
        n.c = parts[2];
    return n;
}

// The voltage across each part of n when volts stand across the whole.
std::vector<double> PartVolts(const Network& n, double volts)
{
    using Shape = Network::Shape;
    const double a = n.a, b = n.b, c = n.c;
    switch (n.shape) {
    case Shape::Single: return {volts};
    case Shape::Series: return {volts * a / (a + b), volts * b / (a + b)};
    case Shape::Parallel: return {volts, volts};
    case Shape::Series3: return {volts * a / (a + b + c), volts * b / (a + b + c), volts * c / (a + b + c)};
    case Shape::Parallel3: return {volts, volts, volts};
    case Shape::SeriesParallel: return {volts * a / (a + b), volts * b / (a + b), volts};
    case Shape::ParallelSeries: {
        const double ab = a * b / (a + b);
        const double across = volts * ab / (ab + c);
        return {across, across, volts - across};
    }
    }
    return {};
}

// The voltages across the two legs.
void LegVolts(DividerKind kind, double input, double r1, double r2, double adjust, double& v1, double& v2)
{
    if (kind == DividerKind::Divider) {
        v1 = input * r1 / (r1 + r2);
        v2 = DividerOutput(kind, input, r1, r2, adjust); // Ua is taken across R2
    } else {
        v1 = input;
        v2 = (input / r1 + adjust) * r2;
    }
}

} // namespace

OutputRange BenchOutput(DividerKind kind, double input, const Network& r1, const Network& r2,
                        const BenchConditions& conditions)
{
    const double t = conditions.tolerancePercent / 100;
    const double i = kind == DividerKind::Regulator ? conditions.adjustCurrent : 0;
    const double n1 = r1.Ohms(), n2 = r2.Ohms();
    OutputRange range;
    range.nominal = DividerOutput(kind, input, n1, n2, i);
    range.low = DividerOutput(kind, input, n1 * (1 + t), n2 * (1 - t), 0);
    range.high = DividerOutput(kind, input, n1 * (1 - t), n2 * (1 + t), 2 * i);
    return range;
}

double WorstDeviationPercent(const OutputRange& range, double wanted)
{
    return std::max(std::fabs(range.low - wanted), std::fabs(range.high - wanted)) / wanted * 100;
}

std::vector<PartStress> PartStresses(DividerKind kind, double input, const Network& r1, const Network& r2,
                                     const BenchConditions& conditions)
{
    const double t = conditions.tolerancePercent / 100;
    const std::vector<double> parts1 = PartsOf(r1), parts2 = PartsOf(r2);
    std::vector<double> nominal = parts1;
    nominal.insert(nominal.end(), parts2.begin(), parts2.end());
    const std::size_t count = nominal.size();

    std::vector<PartStress> stresses(count);
    for (std::size_t k = 0; k < count; ++k)
        stresses[k].ohms = nominal[k];
    // Every corner: each part at either end of its tolerance, and the
    // regulator's adjustment current at none or twice the typical.
    const int adjustEnds = kind == DividerKind::Regulator ? 2 : 1;
    std::vector<double> values(count);
    for (unsigned corner = 0; corner < (1u << count); ++corner) {
        for (std::size_t k = 0; k < count; ++k)
            values[k] = nominal[k] * (corner >> k & 1 ? 1 + t : 1 - t);
        const Network leg1 = WithParts(r1, values.data());
        const Network leg2 = WithParts(r2, values.data() + parts1.size());
        for (int end = 0; end < adjustEnds; ++end) {
            double v1 = 0, v2 = 0;
            LegVolts(kind, input, leg1.Ohms(), leg2.Ohms(), end * 2 * conditions.adjustCurrent, v1, v2);
            std::vector<double> volts = PartVolts(leg1, v1);
            const std::vector<double> volts2 = PartVolts(leg2, v2);
            volts.insert(volts.end(), volts2.begin(), volts2.end());
            for (std::size_t k = 0; k < count; ++k)
                stresses[k].volts = std::max(stresses[k].volts, volts[k]);
        }
    }
    for (PartStress& s : stresses)
        s.watts = s.volts * s.volts / (s.ohms * (1 - t));
    return stresses;
}

namespace {

using sweep::kInfinity;
using sweep::MakeNetwork;
using sweep::Range;
using Shape = Network::Shape;

// Ties: the nearer on paper, then the smaller values. With the legs' ohms
// and every part in it, two different solutions never compare equal.
bool AheadOf(const GuaranteedSolution& x, const GuaranteedSolution& y)
{
    if (x.worstPercent != y.worstPercent)
        return x.worstPercent < y.worstPercent;
    const double ex = std::fabs(x.solution.errorPercent), ey = std::fabs(y.solution.errorPercent);
    if (ex != ey)
        return ex < ey;
    const auto values = [](const DividerSolution& s) {
        return std::make_tuple(s.r1.Ohms(), s.r2.Ohms(), s.r1.a, s.r1.b, s.r1.c, s.r2.a, s.r2.b, s.r2.c);
    };
    return values(x.solution) < values(y.solution);
}

// The ranking by worst case, as the sweep's criterion (divider_sweep.h).
//
// With every part at an end of its tolerance t the legs scale by 1 ± t, so
// with a = (1 − t) / (1 + t) and x = R2 / R1 the divider's range is
// U·a·x / (1 + a·x) to U·(x / a) / (1 + x / a), and the regulator's
// Ref·(1 + a·x) to Ref·(1 + x / a) + j·R2, j = 2·I_ADJ·(1 + t). The worst
// case is the larger of Vout − low and high − Vout: the first falls as R2
// rises or R1 falls, the second rises, so along any one part it falls to
// where they cross and rises beyond.
class WorstCase
{
public:
    WorstCase(const DividerGoal& goal, double tolerancePercent, std::size_t count)
        : goal_(goal), tolerance_(tolerancePercent), count_(count), t_(tolerancePercent / 100), up_(1 + t_),
          down_(1 - t_), a_(down_ / up_), adjust_(IsDivider() ? 0 : goal.adjustCurrent),
          least_(goal.nearOhms / 2), most_(goal.nearOhms * 2), ratio_(goal.output / goal.input),
          complement_((goal.input - goal.output) / goal.input)
    {
    }

    bool Short(double r1, double r2) const
    {
        double low, high;
        Ends(r1, r2, low, high);
        return high - goal_.output < goal_.output - low;
    }

    // Volts, not per cent: the same order, without a division.
    double Key(double r1, double r2) const
    {
        double low, high;
        Ends(r1, r2, low, high);
        return std::max(goal_.output - low, high - goal_.output);
    }

    bool Wanted(double key) const { return key <= limit_; }
    bool Tied(double key, double reference) const { return key <= Slack(reference); }
    std::size_t Count() const { return count_; }
    std::size_t Changes() const { return changes_; }

    void Offer(const Network& r1, const Network& r2)
    {
        const double n1 = r1.Ohms(), n2 = r2.Ohms();
        const double measured = IsDivider() ? n1 + n2 : n1;
        if (measured < least_ || measured > most_)
            return;
        const double current = IsDivider() ? goal_.input / (n1 + n2) : goal_.input / n1;
        const GuaranteedSolution g = OnTheBench(goal_, r1, r2, current, tolerance_);
        if (kept_.size() == count_ && !AheadOf(g, *kept_.rbegin()))
            return;
        if (!kept_.insert(g).second)
            return; // a seed offered again
        ++changes_;
        if (kept_.size() > count_)
            kept_.erase(std::prev(kept_.end()));
        if (kept_.size() == count_) {
            worst_ = kept_.rbegin()->worstPercent;
            limit_ = Slack(worst_ / 100 * goal_.output);
        }
    }

    // From the two ends within Vout·(1 ± w), w the count-th worst case so
    // far: the divider's x lies within [x_low, x_high], where
    // a·x / (1 + a·x) ≥ ρ(1 − w) and (x / a) / (1 + x / a) ≤ ρ(1 + w)
    // (ρ = Ua / U), and with the total within the nearness rule [L, H],
    // R1 = total / (1 + x) and R2 = total·x / (1 + x). The regulator's R1
    // lies within [L, H], x ≥ (Vout(1 − w) − Ref) / (a·Ref), and
    // R2·(Ref / (a·R1) + j) ≤ Vout(1 + w) − Ref.
    Range Leg(bool isR1) const
    {
        if (!Bounded())
            return IsDivider() ? Range{0, sweep::Upper(most_)} : Nearness(isR1, 0);
        const Ratios x = RatiosWithin();
        Range r;
        if (IsDivider()) {
            r = isR1 ? Range{least_ / (1 + x.high), most_ / (1 + x.low)}
                     : Range{least_ * x.low / (1 + x.low), std::isfinite(x.high) ? most_ * x.high / (1 + x.high) : most_};
        } else {
            r = isR1 ? Range{least_, most_} : Range{least_ * x.low, x.rise / (goal_.input / (a_ * most_) + Adjust())};
        }
        return sweep::Widened(r, most_);
    }

    Range Partner(bool isR1, double other) const
    {
        const Range near = Nearness(isR1, other);
        if (!Bounded())
            return near;
        const Ratios x = RatiosWithin();
        Range r;
        if (IsDivider()) {
            r = isR1 ? Range{other / x.high, x.low > 0 ? other / x.low : kInfinity} : Range{other * x.low, other * x.high};
        } else if (isR1) {
            // Ref·R2 / (a·R1) ≤ Vout(1 + w) − Ref − j·R2.
            const double taken = Adjust() * other;
            const double left = x.rise - taken + 4 * kEpsilon * (x.rise + taken);
            if (left <= 0)
                return {1, 0};
            r = {goal_.input * other / (a_ * left), x.low > 0 ? other / x.low : kInfinity};
        } else {
            r = {other * x.low, x.rise / (goal_.input / (a_ * other) + Adjust())};
        }
        r = sweep::Widened(r, most_);
        return {std::max(r.low, near.low), std::min(r.high, near.high)};
    }

    std::vector<GuaranteedSolution> Solutions() const { return {kept_.begin(), kept_.end()}; }

private:
    static constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

    struct Ahead
    {
        bool operator()(const GuaranteedSolution& x, const GuaranteedSolution& y) const { return AheadOf(x, y); }
    };

    bool IsDivider() const { return goal_.kind == DividerKind::Divider; }
    // j: the adjustment current at its highest, through R2 at its highest.
    double Adjust() const { return 2 * adjust_ * up_; }

    // The output's ends with R1 and R2 at the ends of their tolerance, as
    // BenchOutput has them, written so that each never falls as R2 rises
    // or R1 falls, rounding included (the divider's as U / (1 + R1 / R2)).
    void Ends(double r1, double r2, double& low, double& high) const
    {
        const double u = goal_.input;
        if (IsDivider()) {
            low = u / (1 + r1 * up_ / (r2 * down_));
            high = u / (1 + r1 * down_ / (r2 * up_));
        } else {
            low = u * (1 + r2 * down_ / (r1 * up_));
            high = u * (1 + r2 * up_ / (r1 * down_)) + 2 * adjust_ * (r2 * up_);
        }
    }

    // A key within rounding of reference volts: the walks' ends and
    // BenchOutput's differ in the last bits of the output.
    double Slack(double reference) const { return reference * (1 + 1e-10) + goal_.output * 1e-13; }

    // Bounds on the legs once count solutions are kept; at tolerances of
    // 100 % and more the ends no longer tell the legs apart.
    bool Bounded() const { return kept_.size() == count_ && std::isfinite(worst_) && a_ > 0; }

    sweep::Range Nearness(bool isR1, double other) const
    {
        if (IsDivider())
            return sweep::Widened({least_ - other, most_ - other}, most_);
        return isR1 ? sweep::Widened({least_, most_}, most_) : Range{0, kInfinity};
    }

    // x = R2 / R1 within [low, high]; rise: the regulator's
    // Vout(1 + w) − Ref, the most the range may climb above Ref.
    struct Ratios
    {
        double low, high, rise;
    };
    Ratios RatiosWithin() const
    {
        const double w = sweep::Upper(worst_ / 100) + 1e-15;
        const double out = goal_.output, margin = 4 * kEpsilon;
        if (IsDivider()) {
            // 1 − ρ(1 ± w) reckoned from U − Ua, so that no digits are
            // lost near ρ = 1.
            const double spread = ratio_ * w;
            const double lowShare = ratio_ - spread;
            const double highRest = complement_ - spread - margin * (complement_ + spread);
            return {lowShare > 0 ? lowShare / (a_ * (complement_ + spread)) : 0,
                    highRest > 0 ? a_ * (ratio_ + spread) / highRest : kInfinity, 0};
        }
        const double ref = goal_.input, slack = margin * (out * (1 + w) + ref);
        const double fall = out * (1 - w) - ref - slack;
        return {fall > 0 ? fall / (a_ * ref) : 0, 0, out * (1 + w) - ref + slack};
    }

    const DividerGoal& goal_;
    double tolerance_;
    std::size_t count_;
    double t_, up_, down_, a_, adjust_;
    double least_, most_;
    double ratio_, complement_; // the divider's Ua / U and (U − Ua) / U
    std::set<GuaranteedSolution, Ahead> kept_;
    std::size_t changes_ = 0;
    double worst_ = kInfinity; // per cent, the count-th kept
    double limit_ = kInfinity; // volts
};

// Three-part solutions close to the pairs: a bound from the start.
void SeedFromPairs(WorstCase& criterion, const std::vector<GuaranteedSolution>& pairs, const std::vector<double>& parts)
{
    for (const GuaranteedSolution& pair : pairs)
        for (const bool legIsR1 : {true, false}) {
            const DividerSolution& s = pair.solution;
            const double leg = (legIsR1 ? s.r1 : s.r2).a, single = (legIsR1 ? s.r2 : s.r1).a;
            for (const Network& n :
                 {MakeNetwork(Shape::Series, parts.front(), leg), MakeNetwork(Shape::Parallel, leg, parts.back())}) {
                if (legIsR1)
                    criterion.Offer(n, MakeNetwork(Shape::Single, single));
                else
                    criterion.Offer(MakeNetwork(Shape::Single, single), n);
            }
        }
}

} // namespace

GuaranteedSolution OnTheBench(const DividerGoal& goal, const Network& r1, const Network& r2, double current,
                              double tolerancePercent)
{
    GuaranteedSolution g;
    g.range = BenchOutput(goal.kind, goal.input, r1, r2, {tolerancePercent, goal.adjustCurrent});
    g.solution = DividerSolution{r1, r2, g.range.nominal, (g.range.nominal / goal.output - 1) * 100, current};
    g.worstPercent = WorstDeviationPercent(g.range, goal.output);
    return g;
}

std::vector<GuaranteedSolution> GuaranteedPairs(const DividerGoal& goal, const std::vector<double>& partsGiven,
                                                double tolerancePercent, std::size_t count)
{
    const std::vector<double> parts = sweep::UsableValues(partsGiven);
    if (!sweep::GoalCanBeMet(goal) || count == 0 || parts.empty())
        return {};
    WorstCase criterion(goal, tolerancePercent, count);
    sweep::DividerSweep<WorstCase>(criterion, parts).Pairs();
    return criterion.Solutions();
}

std::vector<GuaranteedSolution> GuaranteedTriples(const DividerGoal& goal, const std::vector<double>& partsGiven,
                                                  double tolerancePercent, std::size_t count)
{
    const std::vector<double> parts = sweep::UsableValues(partsGiven);
    if (!sweep::GoalCanBeMet(goal) || count == 0 || parts.empty())
        return {};
    WorstCase criterion(goal, tolerancePercent, count);
    SeedFromPairs(criterion, GuaranteedPairs(goal, parts, tolerancePercent, count), parts);
    sweep::DividerSweep<WorstCase> sweep(criterion, parts);
    for (const bool legIsR1 : {true, false}) {
        sweep.SeriesLegs(legIsR1);
        sweep.ParallelLegs(legIsR1);
    }
    return criterion.Solutions();
}

std::optional<SeriesGuarantee> CoarsestSeriesGuaranteeing(const DividerGoal& goal, double requiredPercent)
{
    std::optional<SeriesGuarantee> nearest;
    for (const ESeries series : kAllSeries) {
        const std::vector<double>& parts = SeriesParts(series);
        const double tolerance = SeriesTolerance(series);
        // Two parts where two do; three, the costlier search, only where
        // they must.
        for (const auto ranking : {GuaranteedPairs, GuaranteedTriples}) {
            const std::vector<GuaranteedSolution> found = ranking(goal, parts, tolerance, 1);
            if (found.empty())
                continue;
            if (found.front().worstPercent <= requiredPercent)
                return SeriesGuarantee{true, series, found.front()};
            if (!nearest || found.front().worstPercent < nearest->best.worstPercent)
                nearest = SeriesGuarantee{false, series, found.front()};
        }
    }
    return nearest;
}
