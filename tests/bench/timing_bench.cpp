// RC and 555 search benchmark (scripts/bench-timing.sh): each circuit's
// query on E192 resistors and E24 capacitors over the default ranges (1 kΩ
// to 1 MΩ, 100 pF to 1000 μF), timed against trying every combination.
//
//   voltaro_bench_timing [GOALS [BRUTE_SECONDS]]
//
// GOALS goals per circuit (default 60, the same every run), a third of
// them at the edges: the goal limits (1 ns, 10⁴ s, 1 mHz, 10 MHz), the
// values of the ranges' corner parts, a duty just above 50 % and at 99 %,
// 99.99 % and 99.9999999 %, with the diode 0.01 %, 1 %, 99 %, 99.99 % and
// 99.9999999 % (beyond what R1 / R2 of at most 1000 reaches). Trying
// everything (every R, or every R1 with every R2, with every C) runs on
// as many of them as BRUTE_SECONDS (default 4) allows per circuit, at
// least 3, edges among them. A list of solutions that differs from trying
// everything is printed and makes the exit status 1.
#include "timing_brute_force.h"
#include "timing_search.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kSeed = 20270115;

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Times
{
    std::vector<double> ms;

    double Median() const
    {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
    double Worst() const { return *std::max_element(ms.begin(), ms.end()); }
};

struct Goal
{
    double value = 0; // τ, f or t; the astable's f
    double duty = 0;  // per cent
};

enum class Kind { TimeConstant, Cutoff, Monostable, Astable, AstableDiode };

struct Circuit
{
    const char* name;
    Kind kind;
};

constexpr Circuit kCircuits[] = {
    {"RC tau", Kind::TimeConstant}, {"RC cutoff", Kind::Cutoff},       {"555 mono", Kind::Monostable},
    {"555 astable", Kind::Astable}, {"555 + diode", Kind::AstableDiode},
};

RcCircuit RcOf(Kind kind)
{
    return kind == Kind::TimeConstant ? RcCircuit::TimeConstant
           : kind == Kind::Cutoff     ? RcCircuit::Cutoff
                                      : RcCircuit::Monostable;
}

bool IsAstable(Kind kind)
{
    return kind == Kind::Astable || kind == Kind::AstableDiode;
}

std::vector<Goal> Goals(Kind kind, int count, std::mt19937_64& rng)
{
    const auto logUniform = [&](double low, double high) {
        return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(rng));
    };
    const double rLow = kTimingLeastOhms, rHigh = kTimingMostOhms;
    const double cLow = kTimingLeastPicofarads, cHigh = kTimingMostPicofarads;
    std::vector<Goal> edges;
    std::vector<double> duties, edgeDuties;
    switch (kind) {
    case Kind::TimeConstant:
    case Kind::Monostable: {
        const RcCircuit c = RcOf(kind);
        for (double v : {kLeastTimingSeconds, kMostTimingSeconds, RcValue(c, rLow, cLow), RcValue(c, rHigh, cHigh),
                         RcValue(c, rHigh, cLow), RcValue(c, rLow, cHigh)})
            edges.push_back({v, 0});
        break;
    }
    case Kind::Cutoff:
        // The corner parts' lowest cutoff, 0.16 mHz, is below what the page takes.
        for (double v : {kLeastTimingHertz, kMostTimingHertz, RcCutoffHertz(rLow, cLow),
                         RcCutoffHertz(rHigh / 10, cHigh), RcCutoffHertz(rHigh, cLow)})
            edges.push_back({v, 0});
        break;
    case Kind::Astable:
        edgeDuties = {50.1, 99, 99.99, 50.0001, 99.9999999};
        break;
    case Kind::AstableDiode:
        edgeDuties = {0.01, 1, 99, 99.99, 99.9999999};
        break;
    }
    if (IsAstable(kind)) {
        const bool diode = kind == Kind::AstableDiode;
        std::size_t i = 0;
        // The corner parts' lowest frequency, 0.48 mHz, is below what the page
        // takes: 1 mHz is the lowest goal.
        for (double f : {kLeastTimingHertz, kMostTimingHertz, AstableHertz(kLeast555Ohms, rLow, cLow, diode),
                         AstableHertz(rHigh, rHigh, cHigh / 10, diode), 1e3, 38e3})
            edges.push_back({f, edgeDuties[i++ % edgeDuties.size()]});
        for (double d : edgeDuties)
            edges.push_back({logUniform(1, 1e5), d});
    }
    std::vector<Goal> goals;
    std::size_t edge = 0;
    for (int i = 0; i < count; ++i) {
        if (i % 3 == 0 && edge < edges.size()) {
            goals.push_back(edges[edge++]);
            continue;
        }
        Goal g;
        switch (kind) {
        case Kind::TimeConstant:
        case Kind::Monostable: g.value = logUniform(1e-7, 1e3); break;
        case Kind::Cutoff: g.value = logUniform(0.1, 1e6); break;
        case Kind::Astable:
            g.value = logUniform(1e-2, 1e6);
            g.duty = std::uniform_real_distribution<double>(50.5, 98)(rng);
            break;
        case Kind::AstableDiode:
            g.value = logUniform(1e-2, 1e6);
            g.duty = std::uniform_real_distribution<double>(2, 98)(rng);
            break;
        }
        goals.push_back(g);
    }
    return goals;
}

} // namespace

int main(int argc, char** argv)
{
    const int goalCount = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    const double bruteSeconds = argc > 2 ? std::atof(argv[2]) : 4;

    ResistorChoice resistors;
    resistors.parts = PartSource(ESeries::E192);
    CapacitorChoice capacitors;
    capacitors.series = CapacitorSeries::E24;
    std::printf("RC and 555 searches, E192 resistors %g Ohm to %g Ohm with E24 capacitors %g pF to %g pF,\n"
                "the %zu best of each query; random goals, a third at the edges. Times in ms.\n\n",
                resistors.leastOhms, resistors.mostOhms, capacitors.leastPicofarads, capacitors.mostPicofarads,
                kTimingSolutions);
    std::printf("%-12s | %6s %9s %9s | %6s %9s %9s | %9s | worst goal\n", "", "goals", "fast", "fast", "goals",
                "brute", "brute", "brute /");
    std::printf("%-12s | %6s %9s %9s | %6s %9s %9s | %9s |\n", "", "", "median", "worst", "", "median", "worst",
                "fast");

    std::mt19937_64 rng(kSeed);
    int mismatches = 0;
    double sink = 0;
    for (const Circuit& circuit : kCircuits) {
        const std::vector<Goal> goals = Goals(circuit.kind, goalCount, rng);
        const bool astable = IsAstable(circuit.kind);
        const bool diode = circuit.kind == Kind::AstableDiode;
        const auto astableGoal = [&](const Goal& g) { return AstableGoal{g.value, g.duty, diode}; };
        Times fast, brute;
        std::vector<std::vector<AstablePick>> fastAstable;
        std::vector<std::vector<RcPick>> fastRc;
        for (const Goal& g : goals) {
            const auto start = Clock::now();
            TimingStatus status;
            if (astable) {
                const AstableResult r = BestAstable(astableGoal(g), resistors, capacitors);
                fast.ms.push_back(Milliseconds(Clock::now() - start));
                fastAstable.push_back(PicksOf(r));
                status = r.status;
            } else {
                const RcResult r = BestRc(RcOf(circuit.kind), g.value, resistors, capacitors);
                fast.ms.push_back(Milliseconds(Clock::now() - start));
                fastRc.push_back(PicksOf(r));
                status = r.status;
            }
            if (status != TimingStatus::Ok) {
                ++mismatches;
                std::printf("REFUSED %s: %.17g, duty %.17g %% (status %d)\n", circuit.name, g.value, g.duty,
                            int(status));
            }
        }
        double spent = 0;
        for (std::size_t i = 0; i < goals.size() && (i < 3 || spent < bruteSeconds * 1000); ++i) {
            const auto start = Clock::now();
            bool same = true;
            if (astable) {
                const auto every = TryEveryAstable(astableGoal(goals[i]), resistors, capacitors, kTimingSolutions);
                same = every == fastAstable[i];
                sink += double(every.size());
            } else {
                const auto every =
                    TryEveryRc(RcOf(circuit.kind), goals[i].value, resistors, capacitors, kTimingSolutions);
                same = every == fastRc[i];
                sink += double(every.size());
            }
            brute.ms.push_back(Milliseconds(Clock::now() - start));
            spent += brute.ms.back();
            if (!same) {
                ++mismatches;
                std::printf("MISMATCH %s goal %zu: %.17g, duty %.17g %%\n", circuit.name, i, goals[i].value,
                            goals[i].duty);
            }
        }
        const std::size_t worst = std::size_t(std::max_element(fast.ms.begin(), fast.ms.end()) - fast.ms.begin());
        char worstGoal[64];
        if (astable)
            std::snprintf(worstGoal, sizeof worstGoal, "%.4g Hz, %.4g %%", goals[worst].value, goals[worst].duty);
        else
            std::snprintf(worstGoal, sizeof worstGoal, "%.4g %s", goals[worst].value,
                          circuit.kind == Kind::Cutoff ? "Hz" : "s");
        std::printf("%-12s | %6zu %9.3f %9.3f | %6zu %9.1f %9.1f | %9.0f | %s\n", circuit.name, fast.ms.size(),
                    fast.Median(), fast.Worst(), brute.ms.size(), brute.Median(), brute.Worst(),
                    brute.Median() / fast.Median(), worstGoal);
        std::fflush(stdout);
    }
    std::printf("\n%s (checksum %.6g)\n",
                mismatches ? "lists DIFFER" : "the same lists as trying everything on every goal tried", sink);
    return mismatches ? 1 : 0;
}
