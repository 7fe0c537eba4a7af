// The circuits of the four calculator pages as laws on the pages' fields,
// the values a real circuit can give each field, and how closely a result
// printed with a page's decimals can obey them; and the regulator with its
// adjustment current that the standard value page designs. The unit tests
// and the solve fuzz target judge the pages by these rather than by a second
// copy of the pages' formulas or rules.
#pragma once

#include "regulator.h"
#include "solve.h"

#include <cstddef>
#include <vector>

// A product of field values with its sign.
struct LawTerm
{
    int sign;
    std::vector<std::size_t> fields;
};

// A circuit law with its denominators multiplied out: a sum of products of
// field values that is zero for the real circuit. No product holds a field
// twice, so the sum is affine in every single field.
using CircuitLaw = std::vector<LawTerm>;

using PageSolver = SolveDecision (*)(std::size_t target, const FieldTexts& texts);

// What a field holds, and so what values a real circuit can give it.
enum class Quantity
{
    kVoltage,         // any finite number of volts
    kPositiveVoltage, // above zero: the regulator's Ref and Vout (LM317 family)
    kResistance,      // above zero and finite
};

// Whether a real circuit can give a field of that quantity this value.
bool Physical(Quantity quantity, double value);

// One numeric page: its circuit, what its fields hold, the decimals it
// prints results with and the function its quantity buttons call.
struct CalculatorPage
{
    const char* name;
    std::vector<const char*> fieldNames; // in page order, UTF-8
    std::vector<Quantity> quantities;    // of the fields, in page order
    int decimals;
    CircuitLaw law;
    PageSolver solve;

    std::size_t fieldCount() const { return fieldNames.size(); }
};

enum PageId { kSeriesPage, kParallelPage, kRegulatorPage, kNodePage, kPageCount };

const CalculatorPage& Page(PageId id);

// The adjustable regulator as the standard value page designs it: the
// adjustment pin's current I_ADJ, which the regulator page neglects, joins
// Ref/R1 on its way through R2. Its fields are the regulator page's, then
// I_ADJ.
inline constexpr std::size_t kRegulatorAdjustCurrent = kRegulatorFieldCount;
const CircuitLaw& RegulatorLawWithAdjustCurrent();

// The field values as the page reads them.
FieldValues ReadFields(const FieldTexts& texts);

// The law's sum at v: zero for the real circuit.
double LawSum(const CircuitLaw& law, const FieldValues& v);
// The sum's terms added without their signs: the scale its roundings follow.
double LawSize(const CircuitLaw& law, const FieldValues& v);
// How the sum changes per unit of one field (it is affine in each field),
// and that slope's terms added without their signs.
double LawSlope(const CircuitLaw& law, const FieldValues& v, std::size_t field);
double LawSlopeSize(const CircuitLaw& law, const FieldValues& v, std::size_t field);

// The least the field's slope can be once the roundings in computing it are
// allowed for. Not positive when, in floating point, the law does not fix
// the field: the page's divisor (this slope up to a factor of other fields)
// may then be zero or rounding noise.
double SlopeFloor(const CircuitLaw& law, const FieldValues& v, std::size_t field);

// Half a unit of the last printed decimal: how far a printed result may be
// from the page's unrounded one.
double HalfLastDecimal(int decimals);

// How far from zero the law's sum may be at v, which holds the page's
// printed result in field `written` and the values the page computed it
// from in the others.
double LawAllowance(const CalculatorPage& page, const FieldValues& v, std::size_t written);

// The value of `field` that makes the law hold with every other field as
// in v.
double LawSolution(const CircuitLaw& law, const FieldValues& v, std::size_t field);
// How far the page's unrounded result may lie from LawSolution, by the
// roundings in both computations; infinite when the law does not fix the
// field.
double LawSolutionSpread(const CircuitLaw& law, const FieldValues& v, std::size_t field);

// A press that solved `written`, then one that solved `solved` back with the
// printed result in place: `forward` holds the fields of the first press
// with its result, `back` those of the second with its result. The second
// result may miss the field's original value (in `forward`) by this much:
// both laws' allowances carried over to `solved` through its slope.
double SolveBackAllowance(const CalculatorPage& page, const FieldValues& forward,
                          const FieldValues& back, std::size_t written, std::size_t solved);

// True when no field value but `except` is so large or so small that the
// products in the law or in the page's formulas leave the range in which
// doubles keep their relative precision, which the allowances above rely on.
inline constexpr std::size_t kNoField = std::size_t(-1);
bool InPreciseRange(const FieldValues& v, std::size_t except = kNoField);
