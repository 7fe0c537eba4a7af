// What a divider or regulator solution gives on the bench rather than on
// paper: the range of its output when every part lies anywhere within its
// tolerance (and, for the regulator, the adjustment pin's current anywhere
// from none to twice its typical value), and the most voltage and power each
// part may then see.
#pragma once

#include "combination_search.h"

#include <optional>
#include <vector>

// The common adjustable regulators (LM317 family, TI data sheet SLVS044):
// adjustment pin current 50 µA typical, 100 µA at most; the minimum load
// the output needs is 3.5 mA typical, 10 mA at most, and the usual design
// has R1 draw 5 mA at 1.25 V (240 Ω).
inline constexpr double kTypicalAdjustCurrent = 50e-6;
inline constexpr double kRegulatorMinimumLoad = 5e-3;
// The usual design keeps I_ADJ a small part of R1's current (50 μA of
// 5 mA). Beyond this share of Ref / near the output depends on I_ADJ, which
// varies from part to part, more than on the resistors: the page says so
// (DividerFigures::adjustDominates).
inline constexpr double kMostAdjustShare = 0.02;

struct BenchConditions
{
    double tolerancePercent = 5;                  // every part ± this
    double adjustCurrent = kTypicalAdjustCurrent; // regulator: typical I_ADJ, amperes
};

struct OutputRange
{
    double nominal = 0; // every part at its value, I_ADJ typical
    double low = 0;
    double high = 0;
};

// The divider's Ua = U·R2 / (R1 + R2), or the regulator's
// Vout = Ref·(1 + R2 / R1) + I_ADJ·R2 with Ref taken as given, at the parts'
// values and at the extremes. Every network grows with each of its parts
// and scales with them all, so the extremes are the legs at their ends:
// the divider's lowest output has R1 high and R2 low, the regulator's has
// R1 high, R2 low and no adjustment current (its highest twice the typical).
OutputRange BenchOutput(DividerKind kind, double input, const Network& r1, const Network& r2,
                        const BenchConditions& conditions);

// The larger of the range's two ends' distances from wanted, in per cent of
// wanted.
double WorstDeviationPercent(const OutputRange& range, double wanted);

// One part of a solution at its worst within the conditions.
struct PartStress
{
    double ohms = 0;  // the part's value
    double volts = 0; // the most voltage across it
    double watts = 0; // at most this power: that voltage over its lowest value
};

// R1's parts, then R2's (each leg's a, b, c as its shape uses them). The
// voltage across a part only rises or falls with each part's value and the
// adjustment current, so its most is found at a corner of the tolerances.
std::vector<PartStress> PartStresses(DividerKind kind, double input, const Network& r1, const Network& r2,
                                     const BenchConditions& conditions);

// A solution with its range and its worst deviation from the wanted output.
struct GuaranteedSolution
{
    DividerSolution solution; // its output and error at the parts' values
    OutputRange range;
    double worstPercent = 0;
};

// A solution's parts, with output and error at their values for the goal,
// its range within tolerancePercent and the goal's adjustment current, and
// its worst deviation.
GuaranteedSolution OnTheBench(const DividerGoal& goal, const Network& r1, const Network& r2, double current,
                              double tolerancePercent);

// The count pairs, or three-part solutions, of the parts within the goal's
// nearness rule whose worst case lies nearest the wanted output, nearest
// first; ties go to the nearer on paper (|errorPercent|), then to the
// smaller R1, R2, and the parts' values in order (r1.a, b, c, r2.a, b, c).
// Every part lies within tolerancePercent; the regulator's adjustment
// current is the goal's, from none to twice it. Parts and goals are taken
// as BestDividerPairs takes them.
//
// Exact, and as fast as the nominal searches: the worst case is the larger
// of Vout − low and high − Vout, where low and high, the range's ends, rise
// with R2 and fall with R1; so along any one part it falls to where they
// cross and rises beyond, and the same sweep as the nominal searches' walks
// out from there (combination_search.h). The count-th worst case so far, w,
// bounds the legs: the divider's R2 / R1 lies within the ratios whose ends
// stay within Vout(1 ± w), the regulator's within
// R2 / R1 ≥ (Vout(1 − w) − Ref) / (a·Ref) and
// R2·(Ref / (a·R1) + 2·I_ADJ·(1 + t)) ≤ Vout(1 + w) − Ref, a = (1 − t) / (1 + t),
// whatever I_ADJ is. Time as the nominal searches: O(n log n) for the
// pairs, O(n_s · n_b) rows for three parts.
std::vector<GuaranteedSolution> GuaranteedPairs(const DividerGoal& goal, const std::vector<double>& parts,
                                                double tolerancePercent, std::size_t count);
std::vector<GuaranteedSolution> GuaranteedTriples(const DividerGoal& goal, const std::vector<double>& parts,
                                                  double tolerancePercent, std::size_t count);

// The coarsest series, E6 to E192 in turn, each part within the series' own
// tolerance, with a solution whose worst case lies within requiredPercent of
// the wanted output: its best pair when that does, else its best three-part
// solution. When none does: met is false, and the series and solution are
// those with the least worst case (the first of equals). None when no
// series has a solution. At most twelve rankings of one solution each, the
// largest E192's three parts: a millisecond or two.
struct SeriesGuarantee
{
    bool met = false;
    ESeries series = ESeries::E6;
    GuaranteedSolution best;
};
std::optional<SeriesGuarantee> CoarsestSeriesGuaranteeing(const DividerGoal& goal, double requiredPercent);
