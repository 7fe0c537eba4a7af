#include "amplifier_gain.h"

#include "divider_figures.h"
#include "standard_values.h"
#include "worst_case.h"

#include <algorithm>
#include <cmath>

namespace {

bool NonInverting(AmplifierCircuit circuit)
{
    return circuit == AmplifierCircuit::NonInverting;
}

// A regulator solution's legs as the stage's: R1 is Rg (Rin), R2 is Rf.
GainSolution FromRegulator(const GainGoal& goal, const DividerSolution& s, double tolerancePercent)
{
    return GainOnTheBench(goal, s.r2, s.r1, tolerancePercent);
}

GainStatus CheckGoal(const GainGoal& goal, std::optional<double> requiredPercent)
{
    if (!std::isfinite(goal.gain) || !std::isfinite(goal.nearOhms))
        return GainStatus::NotFinite;
    const double least = NonInverting(goal.circuit) ? kLeastNonInvertingGain : kLeastInvertingGain;
    if (!(goal.gain >= least && goal.gain <= kMostGain))
        return GainStatus::GainOutOfRange;
    if (!(goal.nearOhms >= kMinStandardOhms && goal.nearOhms <= kMaxStandardOhms))
        return GainStatus::NearOutOfRange;
    if (requiredPercent && !(*requiredPercent > 0 && std::isfinite(*requiredPercent)))
        return GainStatus::RequiredOutOfRange;
    if (NonInverting(goal.circuit) && goal.gain == 1)
        return GainStatus::Follower;
    return GainStatus::Ok;
}

// CoarsestSeriesGuaranteeing's walk, judged by the stage's own worst case.
std::optional<GainGuarantee> CoarsestSeries(const GainGoal& goal, double requiredPercent)
{
    const DividerGoal search = RegulatorGoalOf(goal);
    std::optional<GainGuarantee> nearest;
    for (const ESeries series : kAllSeries) {
        const std::vector<double>& parts = SeriesParts(series);
        const double tolerance = SeriesTolerance(series);
        // Two parts where two do; three only where they must.
        for (const auto ranking : {GuaranteedPairs, GuaranteedTriples}) {
            const std::vector<GuaranteedSolution> found = ranking(search, parts, tolerance, 1);
            if (found.empty())
                continue;
            const GainSolution best = FromRegulator(goal, found.front().solution, tolerance);
            if (best.worstPercent <= requiredPercent)
                return GainGuarantee{true, series, best};
            if (!nearest || best.worstPercent < nearest->best.worstPercent)
                nearest = GainGuarantee{false, series, best};
        }
    }
    return nearest;
}

} // namespace

double GainOf(AmplifierCircuit circuit, double rf, double rg)
{
    // The regulator's own expression, Ref·(1 + R2 / R1) with Ref = 1, so
    // that the figures are the very numbers its searches ranked.
    return NonInverting(circuit) ? 1 + rf / rg : rf / rg;
}

GainRange BenchGain(AmplifierCircuit circuit, const Network& rf, const Network& rg, double tolerancePercent)
{
    const double t = tolerancePercent / 100;
    const double f = rf.Ohms(), g = rg.Ohms();
    GainRange range;
    range.nominal = GainOf(circuit, f, g);
    range.low = GainOf(circuit, f * (1 - t), g * (1 + t));
    range.high = GainOf(circuit, f * (1 + t), g * (1 - t));
    return range;
}

GainSolution GainOnTheBench(const GainGoal& goal, const Network& rf, const Network& rg, double tolerancePercent)
{
    GainSolution s;
    s.rf = rf;
    s.rg = rg;
    s.range = BenchGain(goal.circuit, rf, rg, tolerancePercent);
    s.gain = s.range.nominal;
    s.errorPercent = (s.gain / goal.gain - 1) * 100;
    s.worstPercent =
        std::max(std::fabs(s.range.low - goal.gain), std::fabs(s.range.high - goal.gain)) / goal.gain * 100;
    return s;
}

DividerGoal RegulatorGoalOf(const GainGoal& goal)
{
    DividerGoal search;
    search.kind = DividerKind::Regulator;
    search.input = 1;
    search.output = NonInverting(goal.circuit) ? goal.gain : goal.gain + 1;
    search.nearOhms = goal.nearOhms;
    search.adjustCurrent = 0;
    return search;
}

GainFigures FigureGain(const GainGoal& goal, const std::vector<double>& parts, double tolerancePercent,
                       bool byWorstCase, std::optional<double> requiredPercent)
{
    GainFigures figures;
    figures.status = CheckGoal(goal, requiredPercent);
    if (figures.status != GainStatus::Ok)
        return figures;
    const DividerFigures found =
        FigureDivider(RegulatorGoalOf(goal), parts, tolerancePercent, byWorstCase, std::nullopt);
    for (const BenchSolution& s : found.shown)
        figures.shown.push_back(FromRegulator(goal, s.figures.solution, tolerancePercent));
    if (requiredPercent) {
        figures.accuracyAsked = true;
        figures.guarantee = CoarsestSeries(goal, *requiredPercent);
    }
    if (figures.shown.empty() && !figures.accuracyAsked)
        figures.status = GainStatus::NoSolution;
    return figures;
}
