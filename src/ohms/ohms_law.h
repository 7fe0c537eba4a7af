// Ohm's law and the power law, U = I·R and P = U·I: any two of the four
// quantities give the other two, and the nearest standard resistor of a
// series what it gives in their place.
#pragma once

#include "e_series.h"
#include "standard_values.h"

#include <array>

enum OhmQuantity : std::size_t { kOhmVolts, kOhmAmperes, kOhmOhms, kOhmWatts, kOhmQuantityCount };
using OhmValues = std::array<double, kOhmQuantityCount>;

// No resistor package carries more.
inline constexpr double kMostOhmWatts = 1e4;

enum class OhmStatus
{
    Ok,
    ResistanceOutOfRange, // outside 0.1 Ω to 1 GΩ, given or computed
    PowerTooLarge,        // above kMostOhmWatts, given or computed
};

struct OhmResult
{
    OhmStatus status = OhmStatus::Ok; // anything else: nothing below is set
    OhmValues values{};               // all four
    // The nearest member of the series to the resistance, with the current,
    // voltage and power it gives at the given voltage, else at the given
    // current, else at the computed voltage.
    StandardValue standard;
    bool atGivenCurrent = false;
    double standardVolts = 0, standardAmperes = 0, standardWatts = 0;
};

// Two different quantities with positive, finite values.
OhmResult SolveOhmsLaw(OhmQuantity first, double firstValue, OhmQuantity second, double secondValue,
                       ESeries series);
