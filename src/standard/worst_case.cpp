#include "worst_case.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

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
        v2 = input * r2 / (r1 + r2);
    } else {
        v1 = input;
        v2 = (input / r1 + adjust) * r2;
    }
}

double Output(DividerKind kind, double input, double r1, double r2, double adjust)
{
    if (kind == DividerKind::Divider)
        return input * r2 / (r1 + r2);
    return input * (1 + r2 / r1) + adjust * r2;
}

} // namespace

OutputRange BenchOutput(DividerKind kind, double input, const Network& r1, const Network& r2,
                        const BenchConditions& conditions)
{
    const double t = conditions.tolerancePercent / 100;
    const double i = kind == DividerKind::Regulator ? conditions.adjustCurrent : 0;
    const double n1 = r1.Ohms(), n2 = r2.Ohms();
    OutputRange range;
    range.nominal = Output(kind, input, n1, n2, i);
    range.low = Output(kind, input, n1 * (1 + t), n2 * (1 - t), 0);
    range.high = Output(kind, input, n1 * (1 - t), n2 * (1 + t), 2 * i);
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

std::optional<GuaranteedSolution> BestGuaranteed(const DividerGoal& goal, const std::vector<double>& parts,
                                                 const BenchConditions& conditions)
{
    std::optional<GuaranteedSolution> best;
    const auto consider = [&](const std::vector<DividerSolution>& solutions) {
        for (const DividerSolution& s : solutions) {
            const OutputRange range = BenchOutput(goal.kind, goal.input, s.r1, s.r2, conditions);
            const double worst = WorstDeviationPercent(range, goal.output);
            if (!best || worst < best->worstPercent)
                best = GuaranteedSolution{s, range, worst};
        }
    };
    // Whether every solution the list left out errs more on paper than the
    // best worst case: none of them can do better.
    const auto seenAll = [&](const std::vector<DividerSolution>& solutions, std::size_t count) {
        return solutions.size() < count || (best && std::fabs(solutions.back().errorPercent) > best->worstPercent);
    };
    for (std::size_t count = 16;; count *= 4) {
        best.reset();
        const std::vector<DividerSolution> pairs = BestDividerPairs(goal, parts, count);
        const std::vector<DividerSolution> triples = BestDividerTriples(goal, parts, count);
        consider(pairs);
        consider(triples);
        if (seenAll(pairs, count) && seenAll(triples, count))
            return best;
    }
}
