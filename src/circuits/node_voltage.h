// Three resistors at one node: U1 feeds it through R1, U2 through R2, and R3
// runs to ground; U3 is the node voltage.
// (U1 − U3) / R1 + (U2 − U3) / R2 = U3 / R3
#pragma once

#include "solve.h"

enum NodeField : std::size_t { kNodeU1, kNodeU2, kNodeR1, kNodeR2, kNodeR3, kNodeU3, kNodeFieldCount };

// The six fields' values by name; each solver ignores its own.
struct NodeValues
{
    double u1, u2, r1, r2, r3, u3;
};

// Each refuses a result that is implausible for the circuit: a negative
// value, a node above a source, or R3 not the smallest resistor.
Outcome NodeU1(const NodeValues& v);
Outcome NodeU2(const NodeValues& v);
Outcome NodeR1(const NodeValues& v);
Outcome NodeR2(const NodeValues& v);
Outcome NodeR3(const NodeValues& v);
Outcome NodeU3(const NodeValues& v);

// The whole press of one quantity button, results with three decimals.
SolveDecision SolveNode(NodeField target, const FieldTexts& texts);
