#include "circuit_laws.h"

#include "node_voltage.h"
#include "number_text.h"
#include "parallel_resistance.h"
#include "regulator.h"
#include "series_divider.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Units of double rounding (2^-53, relative) allowed per term of a law.
// The page's formula puts at most 5 roundings on any term (NodeU1's
// ((U2 − U3)·R1)/R2 term), LawSum here at most 6 (two products, then up to
// four additions) and reading the printed result back one more: 12, within 16.
constexpr double kRoundingsPerTerm = 16;
constexpr double kUnitRounding = std::numeric_limits<double>::epsilon() / 2;
constexpr double kRoundingAllowance = kRoundingsPerTerm * kUnitRounding;

// Values beyond these bounds are far from any bench quantity, and products of
// three such fields could under- or overflow.
constexpr double kSmallestPrecise = 1e-30;
constexpr double kLargestPrecise = 1e30;

bool Contains(const LawTerm& term, std::size_t field)
{
    return std::find(term.fields.begin(), term.fields.end(), field) != term.fields.end();
}

double Product(const LawTerm& term, const FieldValues& v, std::size_t skip)
{
    double p = term.sign;
    for (std::size_t f : term.fields)
        if (f != skip)
            p *= v[f];
    return p;
}

// The pages' own solve functions, as the window calls them.
SolveDecision PressSeries(std::size_t t, const FieldTexts& x) { return SolveSeries(SeriesField(t), x); }
SolveDecision PressParallel(std::size_t t, const FieldTexts& x) { return SolveParallel(ParallelField(t), x); }
SolveDecision PressRegulator(std::size_t t, const FieldTexts& x)
{
    return SolveRegulator(RegulatorField(t), x);
}
SolveDecision PressNode(std::size_t t, const FieldTexts& x) { return SolveNode(NodeField(t), x); }

} // namespace

bool Physical(Quantity quantity, double value)
{
    if (quantity == Quantity::kVoltage)
        return std::isfinite(value);
    return value > 0 && std::isfinite(value);
}

const CalculatorPage& Page(PageId id)
{
    constexpr Quantity V = Quantity::kVoltage, P = Quantity::kPositiveVoltage, R = Quantity::kResistance;
    static const CalculatorPage pages[kPageCount] = {
        // One current, U总/(R1 + R2), flows through both resistors and
        // makes Ua across R2: U总·R2 = Ua·(R1 + R2).
        {"series", {"U总", "R1", "R2", "Ua"}, {V, R, R, V}, 2,
         {{+1, {kSeriesU, kSeriesR2}}, {-1, {kSeriesUa, kSeriesR1}}, {-1, {kSeriesUa, kSeriesR2}}},
         PressSeries},
        // Conductances add: 1/R总 = 1/R1 + 1/R2, times R1·R2·R总.
        {"parallel", {"R1", "R2", "R总"}, {R, R, R}, 3,
         {{+1, {kParallelR1, kParallelR2}}, {-1, {kParallelRTotal, kParallelR1}},
          {-1, {kParallelRTotal, kParallelR2}}},
         PressParallel},
        // Ref stands across R1; its current Ref/R1 flows on through R2 to
        // ground (the adjust pin's own current neglected, as on the page):
        // Vout = Ref + (Ref/R1)·R2, times R1.
        {"regulator", {"R1", "R2", "Vout", "Ref"}, {R, R, P, P}, 3,
         {{+1, {kRegulatorVout, kRegulatorR1}}, {-1, {kRegulatorRef, kRegulatorR1}},
          {-1, {kRegulatorRef, kRegulatorR2}}},
         PressRegulator},
        // The currents into the node add up to zero, with R3's other end at
        // ground: (U1 − U3)/R1 + (U2 − U3)/R2 + (0 − U3)/R3 = 0, times R1·R2·R3.
        {"node", {"U1", "U2", "R1", "R2", "R3", "U3"}, {V, V, R, R, R, V}, 3,
         {{+1, {kNodeU1, kNodeR2, kNodeR3}}, {-1, {kNodeU3, kNodeR2, kNodeR3}},
          {+1, {kNodeU2, kNodeR1, kNodeR3}}, {-1, {kNodeU3, kNodeR1, kNodeR3}},
          {-1, {kNodeU3, kNodeR1, kNodeR2}}},
         PressNode},
    };
    return pages[id];
}

const CircuitLaw& RegulatorLawWithAdjustCurrent()
{
    // Vout = Ref + (Ref/R1 + I_ADJ)·R2, times R1.
    static const CircuitLaw law = {
        {+1, {kRegulatorVout, kRegulatorR1}}, {-1, {kRegulatorRef, kRegulatorR1}},
        {-1, {kRegulatorRef, kRegulatorR2}}, {-1, {kRegulatorAdjustCurrent, kRegulatorR1, kRegulatorR2}},
    };
    return law;
}

FieldValues ReadFields(const FieldTexts& texts)
{
    FieldValues v;
    for (const wxString& t : texts)
        v.push_back(StrToDouble(t));
    return v;
}

double LawSum(const CircuitLaw& law, const FieldValues& v)
{
    double sum = 0;
    for (const LawTerm& term : law)
        sum += Product(term, v, kNoField);
    return sum;
}

double LawSize(const CircuitLaw& law, const FieldValues& v)
{
    double size = 0;
    for (const LawTerm& term : law)
        size += std::fabs(Product(term, v, kNoField));
    return size;
}

double LawSlope(const CircuitLaw& law, const FieldValues& v, std::size_t field)
{
    double slope = 0;
    for (const LawTerm& term : law)
        if (Contains(term, field))
            slope += Product(term, v, field);
    return slope;
}

double LawSlopeSize(const CircuitLaw& law, const FieldValues& v, std::size_t field)
{
    double size = 0;
    for (const LawTerm& term : law)
        if (Contains(term, field))
            size += std::fabs(Product(term, v, field));
    return size;
}

double SlopeFloor(const CircuitLaw& law, const FieldValues& v, std::size_t field)
{
    return std::fabs(LawSlope(law, v, field)) - kRoundingAllowance * LawSlopeSize(law, v, field);
}

double HalfLastDecimal(int decimals) { return 0.5 * std::pow(10.0, -decimals); }

double LawAllowance(const CalculatorPage& page, const FieldValues& v, std::size_t written)
{
    // The sum is affine in the written field, so a printed result off by up to
    // h moves it by exactly |slope|·h. The page's unrounded result obeys the
    // law up to its roundings, which the terms' size bounds, and rounding it
    // moves the terms holding it by at most their slope's size times h.
    const double h = HalfLastDecimal(page.decimals);
    return std::fabs(LawSlope(page.law, v, written)) * h
         + kRoundingAllowance * (LawSize(page.law, v) + LawSlopeSize(page.law, v, written) * h);
}

double LawSolution(const CircuitLaw& law, const FieldValues& v, std::size_t field)
{
    FieldValues without = v;
    without[field] = 0;
    return -LawSum(law, without) / LawSlope(law, v, field);
}

double LawSolutionSpread(const CircuitLaw& law, const FieldValues& v, std::size_t field)
{
    const double floor = SlopeFloor(law, v, field);
    if (!(floor > 0))
        return std::numeric_limits<double>::infinity();
    FieldValues solved = v;
    solved[field] = LawSolution(law, v, field);
    return 2 * kRoundingAllowance * LawSize(law, solved) / floor;
}

double SolveBackAllowance(const CalculatorPage& page, const FieldValues& forward,
                          const FieldValues& back, std::size_t written, std::size_t solved)
{
    // Both vectors differ in `solved` only, so their sums differ by exactly
    // the slope times the difference of the two values; each sum is within
    // its own law allowance of zero.
    const double floor = SlopeFloor(page.law, forward, solved);
    if (!(floor > 0))
        return std::numeric_limits<double>::infinity();
    return (LawAllowance(page, forward, written) + LawAllowance(page, back, solved)) / floor;
}

bool InPreciseRange(const FieldValues& v, std::size_t except)
{
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double m = std::fabs(v[i]);
        if (i != except && m != 0 && !(m >= kSmallestPrecise && m <= kLargestPrecise))
            return false;
    }
    return true;
}
