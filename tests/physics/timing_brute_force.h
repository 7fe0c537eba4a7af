// The RC and 555 searches' oracle: every resistor (every R1 with every R2)
// with every capacitor of the ranges a query gives, each valued by the
// formulas of timing_formulas.h and ranked by the order timing_search.h
// states, written out here on its own.
#pragma once

#include "timing_search.h"

#include <cstddef>
#include <vector>

struct RcPick
{
    double ohms = 0, picofarads = 0;
    bool operator==(const RcPick& o) const { return ohms == o.ohms && picofarads == o.picofarads; }
};

struct AstablePick
{
    double r1 = 0, r2 = 0, picofarads = 0;
    bool operator==(const AstablePick& o) const { return r1 == o.r1 && r2 == o.r2 && picofarads == o.picofarads; }
};

// The count best, best first. The parts are every value of the resistors'
// source and of the capacitors' series within the ranges, the 555's R1 (and
// the monostable's R) from 1 kΩ; the goal is taken as given.
std::vector<RcPick> TryEveryRc(RcCircuit circuit, double goal, const ResistorChoice& resistors,
                               const CapacitorChoice& capacitors, std::size_t count);
std::vector<AstablePick> TryEveryAstable(const AstableGoal& goal, const ResistorChoice& resistors,
                                         const CapacitorChoice& capacitors, std::size_t count);

// What the searches found, as the oracle writes it.
std::vector<RcPick> PicksOf(const RcResult& result);
std::vector<AstablePick> PicksOf(const AstableResult& result);
