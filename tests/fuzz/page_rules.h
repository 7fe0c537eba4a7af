// The numeric pages' own rules, which settle some presses whatever the
// arithmetic says: the refusals of the parallel and regulator pages on their
// inputs, and the node page's plausibility rules on a result.
#pragma once

#include "circuit_laws.h"

#include <cstddef>

struct RuleRefusal
{
    const wchar_t* message = nullptr; // none: the rules let the press compute
    bool clears = false;
};

// Parallel: a resistor needs the other one above the total, then both
// positive; the total needs R2 positive and R1 non-zero. The sign refusals
// empty the page. Regulator: R1 and R2 need Vout above Ref.
RuleRefusal InputRuleRefusal(PageId page, std::size_t target, const FieldValues& v);

enum class Verdict { kHold, kFail, kBorderline };

// The node page's rules, with v[target] the result, known to within slack:
// it is not negative (U2 must be positive), a solved voltage leaves U3 no
// higher than U1 and U2, and a solved resistor leaves R3 below R1 and R2.
// Borderline when the slack could tip a rule either way.
Verdict NodeRules(std::size_t target, const FieldValues& v, double slack);
