// Searching combinations of standard values: a divider's resistor pair, a
// leg made of two parts, a resistance made of two or three parts. Every
// search is exact: it returns what trying every combination of the parts
// would, in the same order, only faster (each leg's best partners found in
// the sorted parts, within bounds said below).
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
    // (a ∥ b) + c. The searches return a ≤ b, and a ≤ b ≤ c for Series3 and
    // Parallel3.
    double a = 0, b = 0, c = 0;

    // The same parts in another order give the same ohms, to the last bit.
    double Ohms() const;
    int Parts() const;
};

// A divider's output taken across R2: Ua = U·R2 / (R1 + R2). The adjustable
// regulator keeps Ref across R1, and its adjustment pin's current flows
// through R2 as well: Vout = Ref·(1 + R2 / R1) + I_ADJ·R2.
enum class DividerKind { Divider, Regulator };

// Ua, or Vout, of the legs r1 and r2 (ohms): input is U总 or Ref, and
// adjustCurrent the regulator's I_ADJ (the divider has none). One
// expression, in this order, for the searches' outputs and the worst case's
// ranges: the same parts give the same volts to the last bit in both.
inline double DividerOutput(DividerKind kind, double input, double r1, double r2, double adjustCurrent)
{
    if (kind == DividerKind::Divider)
        return input * r2 / (r1 + r2);
    return input * (1 + r2 / r1) + adjustCurrent * r2;
}

struct DividerGoal
{
    DividerKind kind = DividerKind::Divider;
    double input = 0;  // U总 (divider) or Ref (regulator), volts
    double output = 0; // Ua or Vout wanted, volts
    // The divider's total R1 + R2, or the regulator's R1, that a solution
    // should stay near: within a factor of two either way (both ends
    // included).
    double nearOhms = 0;
    // The regulator's I_ADJ, amperes: none gives Ref·(1 + R2 / R1).
    double adjustCurrent = 0;
};

struct DividerSolution
{
    Network r1, r2;
    double output = 0;       // volts the real parts give
    double errorPercent = 0; // (output / wanted - 1) × 100
    // Amperes through the divider: U / (R1 + R2), or for the regulator
    // Ref / R1 (the adjustment pin's own current left out).
    double current = 0;
};

// Every member of the series from 0.1 Ω to 1 GΩ, ascending: what the page
// searches. The searches are exact over any parts they are given, so over
// these they are exact over the whole series.
const std::vector<double>& SeriesParts(ESeries series);

// The searches take parts in ohms in any order; repeated, zero, negative or
// non-finite values are dropped, and a combination may use one value twice.
//
// A goal can be met when input, output and near are positive and finite,
// the adjustment current is finite and not negative, and the output lies
// strictly between 0 and U总 (divider) or above Ref (regulator); otherwise,
// and for count 0, the lists are empty.
//
// Solutions rank by |errorPercent| (smaller first); then by how near the
// total R1 + R2 (regulator: R1) stays to goal.near, by ratio (|ln(R / near)|);
// then fewer parts; then smaller values, compared from each solution's
// largest part down; then, for the same values in other places, by the
// shapes and the values of R1, then of R2, in order. That is a total order,
// so the same goal and parts always give the same list. Errors that agree to
// 1e-11 percentage points, and ratios that agree to 1e-13, count as equal:
// rounding in the last bit never decides between two exact hits.
//
// How the searches stay exact without trying every triple (n³): with all
// parts but one fixed, the output or the network's value is monotonic in
// the remaining part, so only the parts next to where it crosses the goal
// can rank, and a walk outwards from there stops at the first that cannot.
// Which parts are fixed, and over which range the remaining one may lie, is
// bounded by the best solutions found so far (the three-part searches are
// seeded from the best pairs, each with a tiny part added in series or a
// huge one in parallel), and only by necessary conditions, so nothing that
// could rank is cut:
// - Divider: a kept solution's error is at most E, the count-th best so far.
//   Its share R2 / (R1 + R2) then lies within ρ(1 ± E), R1's share within
//   1 − ρ ± ρE, and its total within the nearness rule [L, H]; so each leg
//   lies within a range, and with the other leg's value known within a
//   narrower one (R2 / R1 is the ratio of the shares). The regulator's R1
//   lies in [L, H], and Ref·R2 / R1 within Vout(1 ± E) − Ref − I_ADJ·R2.
//   Each single part that the other leg's range allows is taken in turn; a
//   series leg a + b (a ≤ b) has b ∈ [leg / 2, leg], so b is enumerated and
//   a searched; a parallel leg a ∥ b has a ∈ [leg, 2·leg], so a is
//   enumerated and b searched. The searched part's range moves little from
//   one b (or a) to the next, and pointers follow it; it mostly holds no
//   part, and then nothing more is reckoned.
// - Target: the nearest network so far has ratio r, so a better one lies in
//   [t / r, t·r]. Three in series (a ≤ b ≤ c): b and c (c ≥ target − 2b),
//   a searched. Three in parallel: a ∈ [t / r, 3·t·r], then b, c searched.
//   (a + b) ∥ c: b > t / 2r and c, a searched. (a ∥ b) + c: c < t·r and
//   a ∈ (t / r − c, 2(t·r − c)], b searched. For each enumerated pair the
//   searched part's values that reach [t / r, t·r] follow in closed form,
//   and pointers find them as above.
// Every bound is widened by a relative 1e-9 against rounding; as the best
// solutions improve, the bounds only narrow.
//
// Time, for n usable parts (sorted first, O(n log n)): the pairs
// O(n log n); a target's series or parallel pair O(n log n). The divider's
// three-part solutions visit, for each single part s in the other leg's
// range, the parts within a factor two of the leg's value: O(n_s · n_b)
// rows, each O(1) amortized (the pointers move by doubling steps, so a row
// costs O(log d) for a move of d), O(n²) at worst; the target's triples
// likewise O(n²) rows. Finding three parts that make a value is of the
// 3SUM kind, for which nothing much better than n² is known; the rows that
// remain are those the bounds allow. A sorted table of every pair's value,
// searched for each single part, would do no better: n² entries (1.8
// million for E192) to fill first.

// The best pairs of single parts; at most count of them.
std::vector<DividerSolution> BestDividerPairs(const DividerGoal& goal, const std::vector<double>& parts,
                                              std::size_t count);

// The best solutions with three parts: one leg two parts in series or in
// parallel, the other one part; ranked as the pairs. Exact: no combination
// of the parts within the nearness rule does better.
std::vector<DividerSolution> BestDividerTriples(const DividerGoal& goal, const std::vector<double>& parts,
                                                std::size_t count);

// The network of the given shape family nearest target by ratio: two parts
// in series, two in parallel, or any shape of three parts. Ties (ratios that
// agree to 1e-13) go to the smaller values (largest part first), then to the
// order of the shapes in Network::Shape, then to the values of a, b, c. A
// default Network (Single, 0 Ω) when parts holds nothing usable or target is
// not positive and finite.
Network BestSeriesPair(double target, const std::vector<double>& parts);
Network BestParallelPair(double target, const std::vector<double>& parts);
Network BestTriple(double target, const std::vector<double>& parts);
