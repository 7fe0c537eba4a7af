#include "worst_case.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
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

using Search = std::vector<DividerSolution> (*)(const DividerGoal&, const std::vector<double>&, std::size_t);

// A goal whose searches list solutions in the order of one quantity's
// distance from a centre, and the least worst deviation (per cent) that any
// solution the list left out can have.
struct Stream
{
    DividerGoal goal;
    // From the distance d (relative, as the searches' error) that every
    // solution left out has at least.
    std::function<double(double)> leftOutWorst;
};

double DividerLow(double input, double o, double a) { return input * a * o / (input - o + a * o); }
double DividerHigh(double input, double o, double a) { return input * o / (a * (input - o) + o); }

// The divider's range depends on its output on paper o alone: both ends
// rise with o, so the worst case is least where they lie evenly about the
// wanted output, and grows with o's distance from there.
Stream DividerStream(const DividerGoal& goal, double t)
{
    const double a = (1 - t) / (1 + t), u = goal.input, want = goal.output;
    const auto worst = [=](double o) {
        return std::max(want - DividerLow(u, o, a), DividerHigh(u, o, a) - want) / want * 100;
    };
    double lo = 0, hi = u;
    for (int i = 0; i < 200 && lo < hi; ++i) {
        const double mid = (lo + hi) / 2;
        if (DividerHigh(u, mid, a) - want < want - DividerLow(u, mid, a))
            lo = mid;
        else
            hi = mid;
    }
    Stream s;
    s.goal = goal;
    s.goal.output = (lo + hi) / 2;
    const double centre = s.goal.output;
    // Outputs lie between 0 and U: a side that reaches past either holds
    // nothing more.
    s.leftOutWorst = [=](double d) {
        const double below = centre * (1 - d), above = centre * (1 + d);
        return std::min(below > 0 ? worst(below) : HUGE_VAL, above < u ? worst(above) : HUGE_VAL);
    };
    return s;
}

// The regulator's highest output, Ref·(1 + x / a) + 2·I·(1 + t)·R2 (x =
// R2 / R1), is the searches' own formula with Ref / a as the reference and
// 2·I·(1 + t) as the adjustment current, shifted by Ref / a − Ref. Its
// lowest, Ref·(1 + a·x), has x at most (high − Ref) / (Ref / a + 2·I·(1 + t)·L)
// for the smallest R1 the nearness rule allows, L: a solution whose highest
// output lies below the listed ones' can do no better than that. The centre
// is where both ends lie evenly about the wanted output with R1 at L.
Stream RegulatorStream(const DividerGoal& goal, double t)
{
    const double a = (1 - t) / (1 + t), ref = goal.input, want = goal.output;
    const double j = 2 * goal.adjustCurrent * (1 + t), least = goal.nearOhms / 2;
    const double slope = ref / a + j * least; // the highest output per x at R1 = L
    const double x = 2 * (want - ref) / (a * ref + slope);
    const double centre = ref + x * slope;
    const double shift = ref / a - ref;
    Stream s;
    s.goal = goal;
    s.goal.input = ref / a;
    s.goal.output = centre + shift;
    s.goal.adjustCurrent = j;
    const double target = s.goal.output;
    // The highest output lies above Ref: below that the side holds nothing.
    s.leftOutWorst = [=](double d) {
        const double above = target * (1 + d) - shift - want;
        const double highBelow = target * (1 - d) - shift;
        const double lowBelow = ref + a * ref * (highBelow - ref) / slope;
        return std::min(above, highBelow > ref ? want - lowBelow : HUGE_VAL) / want * 100;
    };
    return s;
}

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

std::vector<GuaranteedSolution> Guaranteed(const DividerGoal& goal, const std::vector<double>& parts,
                                           double tolerancePercent, std::size_t count, Search search)
{
    std::vector<GuaranteedSolution> best;
    if (count == 0 || search(goal, parts, 1).empty())
        return best;
    const double t = tolerancePercent / 100;
    const Stream stream = goal.kind == DividerKind::Divider ? DividerStream(goal, t) : RegulatorStream(goal, t);
    for (std::size_t taken = 4 * count + 12;; taken *= 4) {
        const std::vector<DividerSolution> listed = search(stream.goal, parts, taken);
        best.clear();
        for (const DividerSolution& s : listed)
            best.push_back(OnTheBench(goal, s.r1, s.r2, s.current, tolerancePercent));
        std::sort(best.begin(), best.end(), AheadOf);
        if (best.size() > count)
            best.resize(count);
        if (listed.size() < taken)
            return best; // every solution was listed
        // Every solution left out lies at least this far from the centre
        // (less a margin for rounding), so it can do no better than this.
        const double d = std::fabs(listed.back().errorPercent) / 100 * (1 - 1e-9);
        const double bound = stream.leftOutWorst(d);
        if (best.size() == count && bound > best.back().worstPercent * (1 + 1e-9))
            return best;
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

std::vector<GuaranteedSolution> GuaranteedPairs(const DividerGoal& goal, const std::vector<double>& parts,
                                                double tolerancePercent, std::size_t count)
{
    return Guaranteed(goal, parts, tolerancePercent, count, BestDividerPairs);
}

std::vector<GuaranteedSolution> GuaranteedTriples(const DividerGoal& goal, const std::vector<double>& parts,
                                                  double tolerancePercent, std::size_t count)
{
    return Guaranteed(goal, parts, tolerancePercent, count, BestDividerTriples);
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
