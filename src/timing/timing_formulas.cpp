#include "timing_formulas.h"

namespace {

struct Ends
{
    double low, high; // value × (1 ∓ tolerance)
};

Ends EndsOf(double value, double percent)
{
    return {value * (1 - percent / 100), value * (1 + percent / 100)};
}

} // namespace

ValueRange RcRange(RcCircuit circuit, double ohms, double picofarads, double resistorPercent,
                   double capacitorPercent)
{
    const Ends r = EndsOf(ohms, resistorPercent), c = EndsOf(picofarads, capacitorPercent);
    const double least = RcValue(circuit, r.low, c.low), most = RcValue(circuit, r.high, c.high);
    // The cutoff falls as the parts grow.
    if (circuit == RcCircuit::Cutoff)
        return {most, least};
    return {least, most};
}

AstableRange AstableRangeOf(double r1, double r2, double picofarads, bool diode, double resistorPercent,
                            double capacitorPercent)
{
    const Ends a = EndsOf(r1, resistorPercent), b = EndsOf(r2, resistorPercent);
    const Ends c = EndsOf(picofarads, capacitorPercent);
    AstableRange range;
    range.hertz = {AstableHertz(a.high, b.high, c.high, diode), AstableHertz(a.low, b.low, c.low, diode)};
    range.duty = {AstableDuty(a.low, b.high, diode), AstableDuty(a.high, b.low, diode)};
    return range;
}
