// Two resistors in parallel: R总 = R1 × R2 / (R1 + R2).
#pragma once

#include "solve.h"

enum ParallelField : std::size_t { kParallelR1, kParallelR2, kParallelRTotal, kParallelFieldCount };

// One resistor from the other and the total; the other must exceed the total
// and both be positive.
Outcome ParallelResistor(double other, double total);
// The total; R2 must be positive and R1 non-zero.
Outcome ParallelTotal(double r1, double r2);

// The whole press of one quantity button, results with three decimals.
SolveDecision SolveParallel(ParallelField target, const FieldTexts& texts);
