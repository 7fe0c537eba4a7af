// An op-amp stage's two resistors from standard parts for a gain: the
// non-inverting stage's G = 1 + Rf / Rg and the inverting one's
// |G| = Rf / Rin, Rg or Rin held near a value, with each solution's gain,
// error and the range its parts' tolerance allows, and the coarsest series
// that guarantees an accuracy.
//
// The searches are the standard value page's own. The non-inverting gain is
// the adjustable regulator's Vout / Ref with Ref = 1, no adjustment current,
// R1 = Rg (the leg held near a value) and R2 = Rf (any part). The inverting
// |G| is the same goal at Vout = |G| + 1: its relative error is the
// regulator's times (|G| + 1) / |G|, the same factor for every solution of a
// goal, and so are its worst cases, so both rankings are the regulator's.
// Every figure a solution carries is computed from its parts by the stage's
// own formula, never scaled from the regulator's.
#pragma once

#include "combination_search.h"
#include "e_series.h"

#include <optional>
#include <vector>

enum class AmplifierCircuit { NonInverting, Inverting };

// The gains taken, both ends included. Beyond 10⁶ the op-amp's own open-loop
// gain, not its resistors, sets the stage's. The inverting stage goes down
// to 10⁻³: the regulator's 1 + Rf / Rin, which ranks its solutions, keeps
// Rf / Rin to a relative 2·10⁻¹³ there, well within the searches' 10⁻¹¹
// percentage points; much smaller ratios would be ranked by rounding.
inline constexpr double kLeastNonInvertingGain = 1;
inline constexpr double kLeastInvertingGain = 1e-3;
inline constexpr double kMostGain = 1e6;

struct GainGoal
{
    AmplifierCircuit circuit = AmplifierCircuit::NonInverting;
    double gain = 0;     // times; the inverting stage's |G|
    double nearOhms = 0; // Rg or Rin stays within half to twice this, both ends included
};

// The gain the two legs' ohms give: 1 + rf / rg, or rf / rg.
double GainOf(AmplifierCircuit circuit, double rf, double rg);

struct GainRange
{
    double nominal = 0; // every part at its value
    double low = 0;     // Rf at its lowest, Rg (Rin) at its highest
    double high = 0;    // Rf at its highest, Rg (Rin) at its lowest
};

// The gain at the parts' values and its extremes with every part anywhere
// within ± tolerancePercent. A leg's ohms grow with each of its parts and
// scale with them all, so the extremes are the legs at their ends.
GainRange BenchGain(AmplifierCircuit circuit, const Network& rf, const Network& rg, double tolerancePercent);

struct GainSolution
{
    Network rf;
    Network rg; // Rg, or the inverting stage's Rin
    double gain = 0;         // at the parts' values
    double errorPercent = 0; // (gain / wanted − 1) × 100
    GainRange range;
    double worstPercent = 0; // the range's end farther from the wanted gain, in per cent of it
};

// A solution's figures for the goal, every part within ± tolerancePercent.
GainSolution GainOnTheBench(const GainGoal& goal, const Network& rf, const Network& rg, double tolerancePercent);

// The regulator goal the searches take for this goal (the header says why
// they are the same).
DividerGoal RegulatorGoalOf(const GainGoal& goal);

enum class GainStatus
{
    Ok,
    NotFinite,          // the gain or the near value is NaN or infinite
    GainOutOfRange,     // below the circuit's least (kLeast…Gain) or above kMostGain
    NearOutOfRange,     // outside 0.1 Ω to 1 GΩ (kMinStandardOhms, kMaxStandardOhms)
    RequiredOutOfRange, // an accuracy asked for that is not above 0
    // A non-inverting gain of exactly 1: the voltage follower, its output
    // wired to its inverting input, needs no resistor.
    Follower,
    NoSolution, // no part lies within the near value's range
};

// The coarsest series, E6 to E192 in turn, each part within the series' own
// tolerance, with a solution whose worst case lies within the accuracy: its
// best pair when that does, else its best three-part solution. When none
// does, met is false and the series and solution are those with the least
// worst case.
struct GainGuarantee
{
    bool met = false;
    ESeries series = ESeries::E6;
    GainSolution best;
};

struct GainFigures
{
    GainStatus status = GainStatus::Ok;
    // The best pairs (kShownPairs), then the solutions with one leg of two
    // parts (kShownTriples) that do better than the best pair: by their gain
    // at the parts' values, or by their worst case.
    std::vector<GainSolution> shown;
    // Asked for an accuracy: the coarsest series that guarantees it, or the
    // one that comes nearest; none when no series has a solution.
    bool accuracyAsked = false;
    std::optional<GainGuarantee> guarantee;
};

// The goal's solutions among parts, each within ± tolerancePercent; ranked
// by the worst case when byWorstCase; with the coarsest series for
// requiredPercent when it is given.
GainFigures FigureGain(const GainGoal& goal, const std::vector<double>& parts, double tolerancePercent,
                       bool byWorstCase, std::optional<double> requiredPercent);
