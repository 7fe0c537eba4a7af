// The RC and 555 searches on E6 or E12 resistors with E3 or E6 capacitors,
// over ranges and goals made of the fuzzer's bytes, against trying every
// resistor (every R1 with every R2) with every capacitor of the ranges: the
// same solutions in the same order; a refusal only when the ranges hold no
// part; every solution's value within its range on the bench.
//
// Bytes: the series (bit 0 resistors E12, bit 1 capacitors E6), the
// circuit (τ, cutoff, monostable, astable, astable with the diode), the
// count, then 32-bit numbers: the resistors' range ends, the capacitors',
// the goal, the duty, the two tolerances (the top bit of the last byte:
// the series' own instead), and whether the goal lies near what the parts
// reach or anywhere the page takes.
#include "fuzz_input.h"
#include "timing_brute_force.h"
#include "timing_search.h"

#include <algorithm>
#include <cmath>

namespace {

// From low to high, evenly by ratio (both ends included, whatever exp
// rounds to).
double LogBetween(FuzzInput& in, double low, double high)
{
    const double u = in.U32() / 4294967295.0;
    return std::clamp(std::exp(std::log(low) + u * (std::log(high) - std::log(low))), low, high);
}

wxString Describe(int circuit, const ResistorChoice& r, const CapacitorChoice& c, double goal, double duty,
                  std::size_t count)
{
    return wxString::Format("circuit %d, goal %.17g, duty %.17g, %zu best; ", circuit, goal, duty, count) +
           wxString::Format(L"R %s %.17g..%.17g ±%.17g; ", r.parts.Series() == ESeries::E12 ? "E12" : "E6",
                            r.leastOhms, r.mostOhms, r.tolerancePercent.value_or(-1)) +
           wxString::Format(L"C %s %.17g..%.17g ±%.17g", c.series == CapacitorSeries::E6 ? "E6" : "E3",
                            c.leastPicofarads, c.mostPicofarads, c.tolerancePercent.value_or(-1));
}

bool Within(double value, const ValueRange& range)
{
    const double slack = 1e-12 * std::fabs(value);
    return value >= range.low - slack && value <= range.high + slack;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const uint8_t series = in.Byte();
    const int circuit = in.Byte() % 5;
    const std::size_t count = 1 + in.Byte() % 12;
    ResistorChoice r;
    r.parts = PartSource(series & 1 ? ESeries::E12 : ESeries::E6);
    CapacitorChoice c;
    c.series = series & 2 ? CapacitorSeries::E6 : CapacitorSeries::E3;
    const double r1 = LogBetween(in, kMinStandardOhms, kMaxStandardOhms);
    const double r2 = LogBetween(in, kMinStandardOhms, kMaxStandardOhms);
    const double c1 = LogBetween(in, kLeastPairPicofarads, kMostPairPicofarads);
    const double c2 = LogBetween(in, kLeastPairPicofarads, kMostPairPicofarads);
    r.leastOhms = std::min(r1, r2);
    r.mostOhms = std::max(r1, r2);
    c.leastPicofarads = std::min(c1, c2);
    c.mostPicofarads = std::max(c1, c2);
    const uint32_t goalBits = in.U32(), dutyBits = in.U32();
    const double rPercent = LogBetween(in, 0.01, 99), cPercent = LogBetween(in, 0.01, 99);
    const uint8_t flags = in.Byte();
    if (!(flags & 1))
        r.tolerancePercent = rPercent;
    if (!(flags & 2))
        c.tolerancePercent = cPercent;
    const bool nearTheParts = flags & 4;

    const bool astable = circuit >= 3, diode = circuit == 4;
    const RcCircuit rc = circuit == 0 ? RcCircuit::TimeConstant : circuit == 1 ? RcCircuit::Cutoff
                                                                                : RcCircuit::Monostable;
    const bool hertz = astable || rc == RcCircuit::Cutoff;
    double least = hertz ? kLeastTimingHertz : kLeastTimingSeconds;
    double most = hertz ? kMostTimingHertz : kMostTimingSeconds;
    if (nearTheParts) {
        // What the corners of the ranges give, a factor of 3 beyond.
        const double rLow = std::max(r.leastOhms, astable || rc == RcCircuit::Monostable ? kLeast555Ohms : 0);
        const double ends[] = {
            astable ? AstableHertz(rLow, r.leastOhms, c.leastPicofarads, diode) : RcValue(rc, rLow, c.leastPicofarads),
            astable ? AstableHertz(r.mostOhms, r.mostOhms, c.mostPicofarads, diode)
                    : RcValue(rc, r.mostOhms, c.mostPicofarads),
        };
        const double low = std::clamp(std::min(ends[0], ends[1]) / 3, least, most);
        most = std::clamp(std::max(ends[0], ends[1]) * 3, least, most);
        least = low;
    }
    const double goal = std::clamp(
        std::exp(std::log(least) + goalBits / 4294967295.0 * (std::log(most) - std::log(least))), least, most);
    const double duty = diode ? 0.001 + dutyBits / 4294967295.0 * 99.998
                              : 50.0001 + dutyBits / 4294967295.0 * 49.9989;
    // Written only when a check fails.
    const auto what = [&] { return Describe(circuit, r, c, goal, duty, count); };

    if (astable) {
        const AstableGoal g{goal, duty, diode};
        const AstableResult result = BestAstable(g, r, c, count);
        const std::vector<AstablePick> every = TryEveryAstable(g, r, c, count);
        if (r.mostOhms < kLeast555Ohms) {
            FUZZ_CHECK(result.status == TimingStatus::RangeBelowLeast555Ohms, what());
            return 0;
        }
        if (every.empty()) {
            FUZZ_CHECK(result.status == TimingStatus::NoResistorInRange ||
                           result.status == TimingStatus::NoCapacitorInRange,
                       what());
            return 0;
        }
        FUZZ_CHECK(result.status == TimingStatus::Ok, what());
        FUZZ_CHECK(PicksOf(result) == every, what());
        for (const AstableSolution& s : result.solutions) {
            FUZZ_CHECK(Within(s.hertz, s.hertzRange), what());
            FUZZ_CHECK(Within(s.dutyPercent, s.dutyPercentRange), what());
        }
    } else {
        const RcResult result = BestRc(rc, goal, r, c, count);
        const std::vector<RcPick> every = TryEveryRc(rc, goal, r, c, count);
        if (rc == RcCircuit::Monostable && r.mostOhms < kLeast555Ohms) {
            FUZZ_CHECK(result.status == TimingStatus::RangeBelowLeast555Ohms, what());
            return 0;
        }
        if (every.empty()) {
            FUZZ_CHECK(result.status == TimingStatus::NoResistorInRange ||
                           result.status == TimingStatus::NoCapacitorInRange,
                       what());
            return 0;
        }
        FUZZ_CHECK(result.status == TimingStatus::Ok, what());
        FUZZ_CHECK(PicksOf(result) == every, what());
        for (const RcSolution& s : result.solutions)
            FUZZ_CHECK(Within(s.value, s.range), what());
    }
    return 0;
}
