#include "divider_figures.h"

#include <cmath>

namespace {

BenchSolution OnBench(const DividerGoal& goal, const GuaranteedSolution& g, const BenchConditions& conditions)
{
    return {g, conditions, PartStresses(goal.kind, goal.input, g.solution.r1, g.solution.r2, conditions)};
}

} // namespace

DividerFigures FigureDivider(const DividerGoal& goal, const std::vector<double>& parts, double tolerancePercent,
                             bool byWorstCase, std::optional<double> requiredPercent)
{
    DividerFigures figures;
    figures.adjustDominates =
        goal.kind == DividerKind::Regulator && goal.adjustCurrent > kMostAdjustShare * goal.input / goal.nearOhms;
    const BenchConditions conditions{tolerancePercent, goal.adjustCurrent};
    std::vector<GuaranteedSolution> shown;
    if (byWorstCase) {
        shown = GuaranteedPairs(goal, parts, tolerancePercent, kShownPairs);
        const double bestPair = shown.empty() ? HUGE_VAL : shown.front().worstPercent;
        for (const GuaranteedSolution& g : GuaranteedTriples(goal, parts, tolerancePercent, kShownTriples))
            if (g.worstPercent < bestPair)
                shown.push_back(g);
    } else {
        const auto pairs = BestDividerPairs(goal, parts, kShownPairs);
        const double bestPair = pairs.empty() ? HUGE_VAL : std::fabs(pairs.front().errorPercent);
        std::vector<DividerSolution> solutions = pairs;
        // Nothing beats an exact pair.
        if (bestPair > 0)
            for (const DividerSolution& s : BestDividerTriples(goal, parts, kShownTriples))
                if (std::fabs(s.errorPercent) < bestPair)
                    solutions.push_back(s);
        for (const DividerSolution& s : solutions)
            shown.push_back(OnTheBench(goal, s.r1, s.r2, s.current, tolerancePercent));
    }
    for (const GuaranteedSolution& g : shown)
        figures.shown.push_back(OnBench(goal, g, conditions));
    if (requiredPercent) {
        figures.accuracyAsked = true;
        figures.guarantee = CoarsestSeriesGuaranteeing(goal, *requiredPercent);
        if (figures.guarantee)
            figures.guaranteed = OnBench(goal, figures.guarantee->best,
                                         BenchConditions{SeriesTolerance(figures.guarantee->series), goal.adjustCurrent});
    }
    if (figures.shown.empty() && !figures.accuracyAsked)
        figures.status = DividerStatus::NoSolution;
    return figures;
}
