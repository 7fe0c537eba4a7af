// Combination search benchmark (scripts/bench-standard-values.sh): for each
// series from E6 to E192, the whole query the standard value page makes on
// random goals, timed against trying every combination of the same parts.
//
//   voltaro_bench_combination_search [GOALS [BRUTE_SECONDS]]
//
// A query is: the nearest members of a target, the divider's best pairs and
// triples for a total near 10 kΩ, and the target's best series pair,
// parallel pair and triple, each from its window of parts. Trying every
// combination of those windows takes seconds per goal for the dense series,
// so it runs on as many goals as BRUTE_SECONDS (default 20) allows per
// series, at least 3; the table says how many. Both must find the same best
// errors and ratios; a mismatch is printed and makes the exit status 1.
#include "combination_search.h"
#include "standard_values.h"

#include <wx/string.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kSeed = 20261216;
constexpr std::size_t kCount = 10; // solutions a list shows
constexpr double kNearTotal = 10e3;

struct Goal
{
    DividerGoal divider;
    double target;
};

// The best errors and ratios a query finds; what both ways must agree on.
struct Bests
{
    double pairError = 0, tripleError = 0;      // |per cent|, infinity when none
    double series = 0, parallel = 0, triple = 0; // |ln(R / target)|
};

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double LogDistance(double ohms, double target)
{
    return std::fabs(std::log(ohms / target));
}

double BestError(const std::vector<DividerSolution>& list)
{
    return list.empty() ? std::numeric_limits<double>::infinity() : std::fabs(list.front().errorPercent);
}

// What the page asks for one goal, through the program's searches.
Bests FastQuery(ESeries series, const Goal& g, double& sink)
{
    const NearestValues nearest = FindNearestValues(series, g.target);
    const std::vector<double> dividerWindow = DividerParts(g.divider, series);
    const auto pairs = BestDividerPairs(g.divider, dividerWindow, kCount);
    const auto triples = BestDividerTriples(g.divider, dividerWindow, kCount);
    const std::vector<double> targetWindow = TargetParts(g.target, series);
    const Network series2 = BestSeriesPair(g.target, targetWindow);
    const Network parallel2 = BestParallelPair(g.target, targetWindow);
    const Network triple = BestTriple(g.target, targetWindow);
    sink += nearest.nearest.Ohms() + double(pairs.size() + triples.size());
    return {BestError(pairs), BestError(triples), LogDistance(series2.Ohms(), g.target),
            LogDistance(parallel2.Ohms(), g.target), LogDistance(triple.Ohms(), g.target)};
}

// The same windows, every combination tried.
Bests BruteQuery(ESeries series, const Goal& g, double& sink)
{
    const NearestValues nearest = FindNearestValues(series, g.target);
    sink += nearest.nearest.Ohms();
    const std::vector<double> p = DividerParts(g.divider, series);
    const DividerGoal& d = g.divider;
    const double least = d.nearOhms / 2, most = d.nearOhms * 2;
    const auto error = [&](double r1, double r2) {
        if (r1 + r2 < least || r1 + r2 > most)
            return std::numeric_limits<double>::infinity();
        return std::fabs((d.input * r2 / (r1 + r2) / d.output - 1) * 100);
    };
    Bests b;
    b.pairError = b.tripleError = std::numeric_limits<double>::infinity();
    for (double r1 : p)
        for (double r2 : p)
            b.pairError = std::min(b.pairError, error(r1, r2));
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = i; j < p.size(); ++j) {
            const double legs[] = {p[i] + p[j], p[i] * p[j] / (p[i] + p[j])};
            for (double leg : legs)
                for (double single : p)
                    b.tripleError = std::min({b.tripleError, error(leg, single), error(single, leg)});
        }

    const std::vector<double> t = TargetParts(g.target, series);
    b.series = b.parallel = b.triple = std::numeric_limits<double>::infinity();
    // Ratios first, one logarithm at the end: the same order.
    const auto ratio = [&](double r) { return r >= g.target ? r / g.target : g.target / r; };
    double series2 = b.series, parallel2 = b.series, triple = b.series;
    for (std::size_t i = 0; i < t.size(); ++i)
        for (std::size_t j = i; j < t.size(); ++j) {
            const double s = t[i] + t[j], q = t[i] * t[j] / (t[i] + t[j]);
            series2 = std::min(series2, ratio(s));
            parallel2 = std::min(parallel2, ratio(q));
            for (double c : t)
                triple = std::min({triple, ratio(s + c), ratio(q + c), ratio(s * c / (s + c)), ratio(q * c / (q + c))});
        }
    b.series = std::log(series2);
    b.parallel = std::log(parallel2);
    b.triple = std::log(triple);
    return b;
}

bool Agree(double fast, double brute)
{
    if (std::isinf(fast) || std::isinf(brute))
        return fast == brute;
    return std::fabs(fast - brute) <= 1e-9;
}

bool Agree(const Bests& f, const Bests& b)
{
    return Agree(f.pairError, b.pairError) && Agree(f.tripleError, b.tripleError) && Agree(f.series, b.series) &&
           Agree(f.parallel, b.parallel) && Agree(f.triple, b.triple);
}

struct Times
{
    std::vector<double> ms;

    double Median()
    {
        std::sort(ms.begin(), ms.end());
        const std::size_t n = ms.size();
        return n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    }
    double Worst() const { return *std::max_element(ms.begin(), ms.end()); }
};

} // namespace

int main(int argc, char** argv)
{
    const int goals = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const double bruteSeconds = argc > 2 ? std::atof(argv[2]) : 20;

    std::mt19937_64 rng(kSeed);
    const auto logUniform = [&](double low, double high) {
        return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(rng));
    };
    std::vector<Goal> all;
    for (int i = 0; i < goals; ++i) {
        const double input = std::uniform_real_distribution<double>(3, 48)(rng);
        const double ratio = logUniform(0.01, 0.99);
        all.push_back({{DividerKind::Divider, input, input * ratio, kNearTotal}, logUniform(100, 1e6)});
    }

    std::printf("Whole page query: nearest members, divider pairs and triples (total near 10 kOhm, %zu best),\n"
                "series pair, parallel pair and triple of a target (100 Ohm to 1 MOhm); times in ms.\n\n",
                kCount);
    std::printf("%-5s %6s %6s | %6s %9s %9s | %6s %9s %9s | %9s\n", "", "parts", "parts", "goals", "fast", "fast",
                "goals", "brute", "brute", "brute /");
    std::printf("%-5s %6s %6s | %6s %9s %9s | %6s %9s %9s | %9s\n", "", "div.", "target", "", "median", "worst", "",
                "median", "worst", "fast");
    int mismatches = 0;
    double sink = 0;
    for (ESeries series : kAllSeries) {
        Times fast, brute;
        std::vector<Bests> fastBests;
        for (const Goal& g : all) {
            const auto start = Clock::now();
            fastBests.push_back(FastQuery(series, g, sink));
            fast.ms.push_back(Milliseconds(Clock::now() - start));
        }
        double spent = 0;
        for (std::size_t i = 0; i < all.size() && (i < 3 || spent < bruteSeconds * 1000); ++i) {
            const auto start = Clock::now();
            const Bests b = BruteQuery(series, all[i], sink);
            brute.ms.push_back(Milliseconds(Clock::now() - start));
            spent += brute.ms.back();
            if (!Agree(fastBests[i], b)) {
                ++mismatches;
                std::printf("MISMATCH %s goal %zu: fast %.12g %.12g %.12g %.12g %.12g, brute %.12g %.12g %.12g "
                            "%.12g %.12g\n",
                            wxString(SeriesName(series)).utf8_str().data(), i, fastBests[i].pairError,
                            fastBests[i].tripleError, fastBests[i].series, fastBests[i].parallel, fastBests[i].triple,
                            b.pairError, b.tripleError, b.series, b.parallel, b.triple);
            }
        }
        const std::size_t dividerWindow = DividerParts(all[0].divider, series).size();
        const std::size_t targetWindow = TargetParts(1e4, series).size();
        const std::size_t bruteGoals = brute.ms.size();
        const double fastMedian = fast.Median(), bruteMedian = brute.Median();
        std::printf("%-5s %6zu %6zu | %6zu %9.3f %9.3f | %6zu %9.1f %9.1f | %9.0f\n",
                    wxString(SeriesName(series)).utf8_str().data(), dividerWindow, targetWindow, fast.ms.size(),
                    fastMedian, fast.Worst(), bruteGoals, bruteMedian, brute.Worst(), bruteMedian / fastMedian);
        std::fflush(stdout);
    }
    std::printf("\n%s (checksum %.6g)\n", mismatches ? "best errors DIFFER" : "best errors agree on every goal tried",
                sink);
    return mismatches ? 1 : 0;
}
