#include "random_circuits.h"

#include "node_voltage.h"
#include "parallel_resistance.h"
#include "regulator.h"
#include "series_divider.h"

#include <charconv>
#include <cmath>

namespace {

// From the engine's bits alone, as the standard distributions differ between
// standard libraries; a failure prints its circuit's texts in any case.
double Uniform(std::mt19937_64& rng, double low, double high)
{
    const double unit = double(rng() >> 11) * 0x1p-53;
    return low + (high - low) * unit;
}

double LogUniform(std::mt19937_64& rng, double low, double high)
{
    return std::exp(Uniform(rng, std::log(low), std::log(high)));
}

FieldValues Divider(std::mt19937_64& rng)
{
    FieldValues v(kSeriesFieldCount);
    v[kSeriesR2] = LogUniform(rng, 10, 1e6);
    v[kSeriesR1] = v[kSeriesR2] * LogUniform(rng, 0.01, 100);
    v[kSeriesUa] = Uniform(rng, 1, 24);
    const double current = v[kSeriesUa] / v[kSeriesR2];
    v[kSeriesU] = v[kSeriesUa] + current * v[kSeriesR1]; // the drops on R2 and R1
    return v;
}

FieldValues Parallel(std::mt19937_64& rng)
{
    // Resistors of 1 Ω and up, within ten times each other, keep the total
    // well below either after rounding to a thousandth.
    FieldValues v(kParallelFieldCount);
    v[kParallelR1] = LogUniform(rng, 10, 1e6);
    v[kParallelR2] = v[kParallelR1] * LogUniform(rng, 0.1, 10);
    const double volts = 1;
    const double current = volts / v[kParallelR1] + volts / v[kParallelR2]; // both branches
    v[kParallelRTotal] = volts / current;
    return v;
}

FieldValues Regulator(std::mt19937_64& rng)
{
    FieldValues v(kRegulatorFieldCount);
    v[kRegulatorRef] = Uniform(rng, 0.5, 5);
    v[kRegulatorR1] = LogUniform(rng, 50, 10e3);
    v[kRegulatorR2] = v[kRegulatorR1] * LogUniform(rng, 0.05, 100);
    const double current = v[kRegulatorRef] / v[kRegulatorR1]; // Ref across R1
    v[kRegulatorVout] = v[kRegulatorRef] + current * v[kRegulatorR2];
    return v;
}

FieldValues Node(std::mt19937_64& rng)
{
    // R3 the smallest resistor and both sources feeding the node, as the page
    // requires; the margins outlast a result rounded to a thousandth.
    FieldValues v(kNodeFieldCount);
    v[kNodeU3] = Uniform(rng, 2, 30);
    v[kNodeR3] = LogUniform(rng, 10, 1e5);
    v[kNodeR1] = v[kNodeR3] * LogUniform(rng, 1.2, 20);
    v[kNodeR2] = v[kNodeR3] * LogUniform(rng, 1.2, 20);
    const double toGround = v[kNodeU3] / v[kNodeR3];
    const double fromU1 = toGround * Uniform(rng, 0.1, 0.9);
    const double fromU2 = toGround - fromU1;
    v[kNodeU1] = v[kNodeU3] + fromU1 * v[kNodeR1];
    v[kNodeU2] = v[kNodeU3] + fromU2 * v[kNodeR2];
    return v;
}

} // namespace

FieldValues RandomCircuit(PageId page, std::mt19937_64& rng)
{
    switch (page) {
    case kSeriesPage: return Divider(rng);
    case kParallelPage: return Parallel(rng);
    case kRegulatorPage: return Regulator(rng);
    default: return Node(rng);
    }
}

wxString ExactText(double value)
{
    char buffer[64];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return wxString::FromAscii(buffer, r.ptr - buffer);
}
