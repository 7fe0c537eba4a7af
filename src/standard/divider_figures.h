// What the standard value page lists for a divider or regulator goal, as
// numbers: the best solutions with what they do on the bench, and the
// answer to an accuracy asked for. Its words are made from these alone.
#pragma once

#include "combination_search.h"
#include "worst_case.h"

#include <optional>
#include <vector>

// How many pairs and how many three-part solutions the list shows.
inline constexpr std::size_t kShownPairs = 5;
inline constexpr std::size_t kShownTriples = 5;

// A solution on the bench: its range and worst case under the conditions,
// and each part's most voltage and power there.
struct BenchSolution
{
    GuaranteedSolution figures;
    BenchConditions conditions;
    std::vector<PartStress> stresses; // R1's parts, then R2's
};

enum class DividerStatus
{
    Ok,
    NoSolution, // nothing to list
};

struct DividerFigures
{
    DividerStatus status = DividerStatus::Ok;
    // The regulator's I_ADJ is more than kMostAdjustShare of R1's current
    // (Ref / near): its output then depends on I_ADJ, which varies from part
    // to part, more than on the resistors.
    bool adjustDominates = false;
    // The best pairs, then the three-part solutions that do better than the
    // best pair: by their output on paper, or by their worst case.
    std::vector<BenchSolution> shown;
    // Asked for an accuracy: the coarsest series that guarantees it, or the
    // one that comes nearest (met false); none when no series has a solution.
    bool accuracyAsked = false;
    std::optional<SeriesGuarantee> guarantee;
    std::optional<BenchSolution> guaranteed; // the guarantee's solution, in its series' tolerance
};

// Every part within tolerancePercent; the regulator's I_ADJ is the goal's.
DividerFigures FigureDivider(const DividerGoal& goal, const std::vector<double>& parts, double tolerancePercent,
                             bool byWorstCase, std::optional<double> requiredPercent);
