// Searching combinations of standard values: a divider's resistor pair, a
// leg made of two parts, a resistance made of two or three parts.
#pragma once

#include "e_series.h"

#include <cstddef>
#include <vector>

// A resistance made of standard parts: one, two in series or in parallel,
// or three (all in series, all in parallel, two in series parallel to the
// third, two in parallel in series with the third).
struct Network
{
    enum class Shape { Single, Series, Parallel, Series3, Parallel3, SeriesParallel, ParallelSeries };
    Shape shape = Shape::Single;
    // Parts in ohms; b and c are used as the shape needs them. For
    // SeriesParallel the network is (a + b) ∥ c, for ParallelSeries
    // (a ∥ b) + c.
    double a = 0, b = 0, c = 0;

    double Ohms() const;
    int Parts() const;
};

// A divider's output taken across R2: Ua = U·R2 / (R1 + R2). The adjustable
// regulator keeps Ref across R1: Vout = Ref·(1 + R2 / R1).
enum class DividerKind { Divider, Regulator };

struct DividerGoal
{
    DividerKind kind = DividerKind::Divider;
    double input = 0;  // U总 (divider) or Ref (regulator), volts
    double output = 0; // Ua or Vout wanted, volts
    // The divider's total R1 + R2, or the regulator's R1, that a solution
    // should stay near: within a factor of two either way.
    double near = 0;
};

struct DividerSolution
{
    Network r1, r2;
    double output = 0;       // volts the real parts give
    double errorPercent = 0; // (output / wanted - 1) × 100
    double current = 0;      // amperes through the divider
};

// Parts considered for a divider goal or a target resistance: the series'
// members from near / 100 to near × 10 (or target / 100 to target × 100),
// within 0.1 Ω to 1 GΩ.
std::vector<double> DividerParts(const DividerGoal& goal, ESeries series);
std::vector<double> TargetParts(double target, ESeries series);

// The best pairs of single parts, ranked by the output's error (smaller
// first), then by how near the total or R1 stays to goal.near; at most
// count of them.
std::vector<DividerSolution> BestDividerPairs(const DividerGoal& goal, const std::vector<double>& parts,
                                              std::size_t count);

// The best solutions with three parts: one leg two parts in series or in
// parallel, the other one part; ranked as the pairs. Exact: no combination
// of the parts within the nearness rule does better.
std::vector<DividerSolution> BestDividerTriples(const DividerGoal& goal, const std::vector<double>& parts,
                                                std::size_t count);

// The network of the given shape family nearest target by ratio: two parts
// in series, two in parallel, or any shape of three parts.
Network BestSeriesPair(double target, const std::vector<double>& parts);
Network BestParallelPair(double target, const std::vector<double>& parts);
Network BestTriple(double target, const std::vector<double>& parts);
