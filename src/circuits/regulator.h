// Adjustable three-terminal regulator: Vout = Ref × (1 + R2 / R1).
#pragma once

#include "solve.h"

// The reference voltage of the common adjustable regulators (LM317 family),
// as the fields start with it.
inline constexpr wchar_t kUsualReferenceText[] = L"1.25";

enum RegulatorField : std::size_t { kRegulatorR1, kRegulatorR2, kRegulatorVout, kRegulatorRef, kRegulatorFieldCount };

// R1 and R2 need Vout strictly above Ref.
Outcome RegulatorR1(double r2, double vout, double ref);
Outcome RegulatorR2(double r1, double vout, double ref);
Outcome RegulatorVout(double r1, double r2, double ref);
Outcome RegulatorRef(double r1, double r2, double vout);

// The whole press of one quantity button, results with three decimals.
SolveDecision SolveRegulator(RegulatorField target, const FieldTexts& texts);
