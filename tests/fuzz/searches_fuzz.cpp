// The standard value searches over the whole of E6 or E12 (0.1 Ω to 1 GΩ)
// on goals made of the fuzzer's bytes, against trying every pair and every
// triple: the same best error, worst case or ratio, and lists as long as
// count and the solutions within the nearness rule allow.
#include "combination_search.h"
#include "fuzz_input.h"
#include "worst_case.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// From low to high, evenly by ratio.
double LogBetween(FuzzInput& in, double low, double high)
{
    const double u = in.U32() / 4294967295.0;
    return std::exp(std::log(low) + u * (std::log(high) - std::log(low)));
}

double BestError(const std::vector<DividerSolution>& list)
{
    return list.empty() ? kInfinity : std::fabs(list.front().errorPercent);
}

bool Agree(double fast, double brute, double tolerance)
{
    if (std::isinf(fast) || std::isinf(brute))
        return fast == brute;
    return std::fabs(fast - brute) <= tolerance + std::fabs(brute) * 1e-12;
}

wxString Describe(const DividerGoal& goal, double target, std::size_t count)
{
    return wxString::Format("%s %.17g -> %.17g near %.17g, %zu best; target %.17g",
                            goal.kind == DividerKind::Divider ? "divider" : "regulator", goal.input, goal.output,
                            goal.nearOhms, count, target);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const std::vector<double>& parts = SeriesParts(in.Byte() % 2 ? ESeries::E12 : ESeries::E6);
    DividerGoal goal;
    goal.kind = in.Byte() % 2 ? DividerKind::Regulator : DividerKind::Divider;
    goal.input = LogBetween(in, 1e-6, 1e5);
    if (goal.kind == DividerKind::Divider)
        goal.output = goal.input * std::min(LogBetween(in, 1e-7, 1), 1 - 1e-9);
    else
        goal.output = goal.input * (1 + LogBetween(in, 1e-6, 1e8));
    goal.nearOhms = LogBetween(in, 0.05, 4e9);
    const double target = LogBetween(in, 0.05, 2e9);
    const std::size_t count = 1 + in.Byte() % 10;
    // Half the regulators with an adjustment current, from a trace to one
    // that moves the output by more than Ref across the nearness rule.
    if (goal.kind == DividerKind::Regulator && in.Byte() % 2)
        goal.adjustCurrent = LogBetween(in, 1e-3, 3) * goal.input * goal.input / (goal.nearOhms * goal.output);
    const double tolerance = LogBetween(in, 0.1, 20);
    const wxString what = Describe(goal, target, count) + wxString::Format(L", I_ADJ %.17g, ±%.17g%%",
                                                                         goal.adjustCurrent, tolerance);

    const bool divider = goal.kind == DividerKind::Divider;
    std::size_t pairsWithin = 0, triplesWithin = 0;
    double pairError = kInfinity, tripleError = kInfinity, pairWorst = kInfinity, tripleWorst = kInfinity;
    // The range with every part at either end of its tolerance, and the
    // adjustment current at none or twice.
    const double t = tolerance / 100;
    const auto output = [&](double r1, double r2, double adjust) {
        return divider ? goal.input * r2 / (r1 + r2) : goal.input * (r1 + r2) / r1 + adjust * r2;
    };
    const auto worst = [&](double r1, double r2) {
        double low = kInfinity, high = -kInfinity;
        for (double f1 : {1 - t, 1 + t})
            for (double f2 : {1 - t, 1 + t})
                for (double adjust : {0.0, 2 * goal.adjustCurrent}) {
                    const double out = output(r1 * f1, r2 * f2, adjust);
                    low = std::min(low, out);
                    high = std::max(high, out);
                }
        return std::max(goal.output - low, high - goal.output) / goal.output * 100;
    };
    const auto error = [&](double r1, double r2, std::size_t& within, double& leastWorst) {
        const double measured = divider ? r1 + r2 : r1;
        if (measured < goal.nearOhms / 2 || measured > goal.nearOhms * 2)
            return kInfinity;
        ++within;
        leastWorst = std::min(leastWorst, worst(r1, r2));
        return std::fabs((output(r1, r2, goal.adjustCurrent) / goal.output - 1) * 100);
    };
    const auto ratio = [&](double r) { return r >= target ? r / target : target / r; };
    double series2 = kInfinity, parallel2 = kInfinity, triple = kInfinity;
    for (double r1 : parts)
        for (double r2 : parts)
            pairError = std::min(pairError, error(r1, r2, pairsWithin, pairWorst));
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i; j < parts.size(); ++j) {
            const double s = parts[i] + parts[j], q = 1 / (1 / parts[i] + 1 / parts[j]);
            series2 = std::min(series2, ratio(s));
            parallel2 = std::min(parallel2, ratio(q));
            for (double c : parts) {
                tripleError = std::min({tripleError, error(s, c, triplesWithin, tripleWorst),
                                        error(c, s, triplesWithin, tripleWorst), error(q, c, triplesWithin, tripleWorst),
                                        error(c, q, triplesWithin, tripleWorst)});
                triple = std::min({triple, ratio(s + c), ratio(q + c), ratio(1 / (1 / s + 1 / c)),
                                   ratio(1 / (1 / q + 1 / c))});
            }
        }

    const auto pairs = BestDividerPairs(goal, parts, count);
    const auto triples = BestDividerTriples(goal, parts, count);
    FUZZ_CHECK(Agree(BestError(pairs), pairError, 1e-9), what);
    FUZZ_CHECK(Agree(BestError(triples), tripleError, 1e-9), what);
    FUZZ_CHECK(pairs.size() == std::min(count, pairsWithin), what);
    // A leg a + b or a ∥ b is counted once for a ≤ b; equal legs made of
    // other values count once each, as the search lists them.
    FUZZ_CHECK(triples.size() == std::min(count, triplesWithin), what);

    // The ranking by worst case: its best is the least of them all.
    const auto bestWorst = [](const std::vector<GuaranteedSolution>& list) {
        return list.empty() ? kInfinity : list.front().worstPercent;
    };
    FUZZ_CHECK(Agree(bestWorst(GuaranteedPairs(goal, parts, tolerance, count)), pairWorst, 1e-9), what);
    FUZZ_CHECK(Agree(bestWorst(GuaranteedTriples(goal, parts, tolerance, count)), tripleWorst, 1e-9), what);

    const auto distance = [&](const Network& n) { return std::fabs(std::log(n.Ohms() / target)); };
    FUZZ_CHECK(Agree(distance(BestSeriesPair(target, parts)), std::log(series2), 1e-12), what);
    FUZZ_CHECK(Agree(distance(BestParallelPair(target, parts)), std::log(parallel2), 1e-12), what);
    FUZZ_CHECK(Agree(distance(BestTriple(target, parts)), std::log(triple), 1e-12), what);
    return 0;
}
