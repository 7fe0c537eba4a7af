// Picking a resistor (the 555 astable's two) and a capacitor from standard
// series together for an RC circuit or a 555 timer (the formulas:
// timing_formulas.h), the best few first, each with the range its
// tolerances allow. Exact: the same list as trying every resistor (every
// pair) with every capacitor within the ranges.
#pragma once

#include "capacitor_pairs.h"
#include "part_source.h"
#include "standard_values.h"
#include "timing_formulas.h"

#include <cstddef>
#include <optional>
#include <vector>

// How many solutions a page lists unless it asks for another count.
inline constexpr std::size_t kTimingSolutions = 5;

// The ranges the parts are taken from unless the page gives others: 1 kΩ to
// 1 MΩ, 100 pF to 1000 μF. A range may lie anywhere within the domains the
// standard value page and the capacitor pairs search: 0.1 Ω to 1 GΩ
// (kMinStandardOhms, kMaxStandardOhms) and 1 pF to 10 mF
// (kLeastPairPicofarads, kMostPairPicofarads).
inline constexpr double kTimingLeastOhms = 1e3;
inline constexpr double kTimingMostOhms = 1e6;
inline constexpr double kTimingLeastPicofarads = 100;
inline constexpr double kTimingMostPicofarads = 1e9;

// The 555's resistor from the supply to the discharge pin (the astable's
// R1, the monostable's R) is never below this: while the discharge
// transistor is on it carries the supply's current through that resistor.
inline constexpr double kLeast555Ohms = 1e3;

// The goals a page takes, both ends included: τ and t in seconds, f in
// hertz. The duty in per cent lies strictly between its ends: above 50 %
// without the diode across R2, above 0 % with it, below 100 % either way.
inline constexpr double kLeastTimingSeconds = 1e-9;
inline constexpr double kMostTimingSeconds = 1e4;
inline constexpr double kLeastTimingHertz = 1e-3;
inline constexpr double kMostTimingHertz = 1e7;
inline constexpr double kLeastDutyPercent = 50;
inline constexpr double kLeastDiodeDutyPercent = 0;
inline constexpr double kMostDutyPercent = 100;

// The tolerances, in per cent, that capacitors of a series usually have:
// E3 and E6 20, E12 10, E24 5.
double CapacitorSeriesTolerance(CapacitorSeries series);

// Where the resistors come from: a series (E6 to E192) or the user's own
// list, within [leastOhms, mostOhms]; each within the tolerance given, else
// the series' own or the list's loosest part (PartSource::Tolerance()).
struct ResistorChoice
{
    PartSource parts;
    double leastOhms = kTimingLeastOhms;
    double mostOhms = kTimingMostOhms;
    std::optional<double> tolerancePercent;
};

// Where the capacitor comes from: a series within [leastPicofarads,
// mostPicofarads], within the tolerance given, else the series' own.
struct CapacitorChoice
{
    CapacitorSeries series = CapacitorSeries::E6;
    double leastPicofarads = kTimingLeastPicofarads;
    double mostPicofarads = kTimingMostPicofarads;
    std::optional<double> tolerancePercent;
};

enum class TimingStatus
{
    Ok,
    NotFinite,                    // a goal, range end or tolerance is NaN or infinite
    ResistorRangeBackwards,       // its low end above its high end
    ResistorRangeOutside,         // an end outside 0.1 Ω to 1 GΩ
    CapacitorRangeBackwards,
    CapacitorRangeOutside,        // an end outside 1 pF to 10 mF
    ResistorToleranceOutOfRange,  // given, or the list's, not from 0 to below 100 %
    CapacitorToleranceOutOfRange, // given, not from 0 to below 100 %
    GoalOutOfRange,               // τ or t outside 1 ns to 10⁴ s, f outside 1 mHz to 10 MHz
    DutyWithoutDiodeOutOfRange,   // no diode: the duty not above 50 % and below 100 %
    DutyWithDiodeOutOfRange,      // the diode: the duty not above 0 % and below 100 %
    RangeBelowLeast555Ohms,       // a 555's range ends below 1 kΩ
    NoResistorInRange,            // no part of the series or list in the range (a 555's: from 1 kΩ)
    NoCapacitorInRange,
};

struct RcSolution
{
    double ohms = 0;
    double picofarads = 0;
    double value = 0;        // τ or t in seconds, the cutoff in hertz
    double errorPercent = 0; // (value / goal − 1) × 100
    ValueRange range;        // on the bench
};

struct RcResult
{
    TimingStatus status = TimingStatus::Ok; // anything else: nothing below is set
    double resistorTolerancePercent = 0;    // what the ranges take
    double capacitorTolerancePercent = 0;
    std::vector<RcSolution> solutions; // best first
};

// One goal: τ or t in seconds, or the cutoff in hertz; the monostable's
// resistor from 1 kΩ (the range's low end raised to it). Ranked by the
// relative error |value / goal − 1| (ErrorKey: errors that agree to 1e-12
// rank as equal), then the smaller capacitor, then the smaller resistor;
// count solutions at most, each a different pair of parts.
RcResult BestRc(RcCircuit circuit, double goal, const ResistorChoice& resistors,
                const CapacitorChoice& capacitors, std::size_t count = kTimingSolutions);

struct AstableGoal
{
    double hertz = 1e3;
    double dutyPercent = 60;
    bool diode = false; // a diode across R2: any duty, t_high = ln 2·R1·C
};

struct AstableSolution
{
    double r1 = 0, r2 = 0;
    double picofarads = 0;
    double hertz = 0;
    double dutyPercent = 0;
    double hertzErrorPercent = 0; // (f / goal − 1) × 100
    double dutyErrorPercent = 0;  // (D / goal − 1) × 100, relative to the duty asked for
    double highSeconds = 0, lowSeconds = 0;
    ValueRange hertzRange; // on the bench
    ValueRange dutyPercentRange;
};

struct AstableResult
{
    TimingStatus status = TimingStatus::Ok; // anything else: nothing below is set
    double resistorTolerancePercent = 0;
    double capacitorTolerancePercent = 0;
    std::vector<AstableSolution> solutions; // best first
};

// R1 and R2 both from the resistors' range (R1 from 1 kΩ), C from the
// capacitors'. Ranked by the larger of the two relative errors, f's and
// D's (each |value / goal − 1|, as ErrorKey rounds it); then by f's; then
// the smaller capacitor, the smaller R1 + R2, the smaller R1 (and R2, which
// only rounding of the sum leaves to decide). count solutions at most, each
// a different R1, R2, C.
AstableResult BestAstable(const AstableGoal& goal, const ResistorChoice& resistors,
                          const CapacitorChoice& capacitors, std::size_t count = kTimingSolutions);
