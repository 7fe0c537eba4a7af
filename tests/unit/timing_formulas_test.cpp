// The RC and 555 formulas against the textbook expressions worked out in
// long double, the 555 data sheet's rounded constants, and the bench ranges
// against every corner of the tolerances.
#include "e_series.h"
#include "capacitor_pairs.h"
#include "combination_search.h"
#include "timing_formulas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using Real = long double;

const Real kLn2Exact = std::log(Real(2));
const Real kLn3Exact = std::log(Real(3));
const Real kPiExact = std::acos(Real(-1));

struct AstableExact
{
    Real hertz, duty, high, low;
};

// The charge and discharge times, then f = 1 / (t_high + t_low) and
// D = t_high / (t_high + t_low).
AstableExact Astable(Real r1, Real r2, Real farads, bool diode)
{
    const Real high = kLn2Exact * (diode ? r1 : r1 + r2) * farads;
    const Real low = kLn2Exact * r2 * farads;
    return {1 / (high + low), high / (high + low), high, low};
}

void ExpectRelative(double value, Real exact, Real within, const char* what)
{
    EXPECT_LE(std::fabs(value / exact - 1), within) << what << ": " << value << " against " << double(exact);
}

TEST(TimingFormulas, AgreeWithTheTextbookExpressions)
{
    struct Parts
    {
        double r1, r2, picofarads;
    };
    const Parts table[] = {
        {1e3, 1e3, 100}, {4.7e3, 10e3, 1e5}, {1e6, 1e6, 1e9}, {0.1, 1e9, 1}, {1e9, 0.1, 1e10}, {68e3, 33e3, 4.7e3},
    };
    constexpr Real within = 1e-15;
    for (const Parts& p : table) {
        const Real r = p.r1, farads = Real(p.picofarads) * 1e-12L;
        ExpectRelative(RcTimeConstant(p.r1, p.picofarads), r * farads, within, "tau");
        ExpectRelative(RcCutoffHertz(p.r1, p.picofarads), 1 / (2 * kPiExact * r * farads), within, "cutoff");
        ExpectRelative(MonostableSeconds(p.r1, p.picofarads), kLn3Exact * r * farads, within, "monostable");
        for (const bool diode : {false, true}) {
            const AstableExact a = Astable(p.r1, p.r2, farads, diode);
            ExpectRelative(AstableHertz(p.r1, p.r2, p.picofarads, diode), a.hertz, within, "f");
            ExpectRelative(AstableDuty(p.r1, p.r2, diode), a.duty, within, "D");
            ExpectRelative(AstableHighSeconds(p.r1, p.r2, p.picofarads, diode), a.high, within, "t_high");
            ExpectRelative(AstableLowSeconds(p.r2, p.picofarads), a.low, within, "t_low");
        }
    }
}

TEST(TimingFormulas, MatchTheDataSheetsRoundedConstants)
{
    // NE555: t = 1.1·R·C, f = 1.44 / ((RA + 2·RB)·C), t_H = 0.693·(RA + RB)·C,
    // t_L = 0.693·RB·C, each to its rounding: 1.1 for ln 3 = 1.0986 is 0.13 %
    // off, 1.44 for 1 / ln 2 = 1.4427 0.19 %, 0.693 for ln 2 0.021 %.
    const double r1 = 10e3, r2 = 47e3, pf = 22e3, farads = 22e-9;
    EXPECT_NEAR(MonostableSeconds(r1, pf) / (1.1 * r1 * farads), 1, 0.0013);
    EXPECT_NEAR(AstableHertz(r1, r2, pf, false) / (1.44 / ((r1 + 2 * r2) * farads)), 1, 0.0019);
    EXPECT_NEAR(AstableHighSeconds(r1, r2, pf, false) / (0.693 * (r1 + r2) * farads), 1, 0.00022);
    EXPECT_NEAR(AstableLowSeconds(r2, pf) / (0.693 * r2 * farads), 1, 0.00022);
    // The data sheet's duty cycle is the low part, RB / (RA + 2·RB).
    EXPECT_NEAR(1 - AstableDuty(r1, r2, false), r2 / (r1 + 2 * r2), 1e-15);
}

// The searches take each formula as never falling (or never rising) along
// the sorted parts with the others fixed, after rounding too: checked along
// the whole of E192 and of E24 capacitors, each with a spread of partners.
TEST(TimingFormulas, KeepTheOrderOfEachPartAfterRounding)
{
    const std::vector<double>& ohms = SeriesParts(ESeries::E192);
    const std::vector<double>& pfs = CapacitorSeriesValues(CapacitorSeries::E24);
    const double partnerOhms[] = {0.1, 1.02, 4.7e3, 1.5e6, 1e9};
    const double partnerPf[] = {1, 3.3e3, 1e10};
    int broken = 0;
    for (std::size_t i = 1; i < ohms.size(); ++i) {
        const double a = ohms[i - 1], b = ohms[i];
        for (double pf : partnerPf) {
            broken += RcTimeConstant(a, pf) > RcTimeConstant(b, pf);
            broken += RcCutoffHertz(a, pf) < RcCutoffHertz(b, pf);
            broken += MonostableSeconds(a, pf) > MonostableSeconds(b, pf);
            for (double other : partnerOhms)
                for (const bool diode : {false, true}) {
                    broken += AstableHertz(a, other, pf, diode) < AstableHertz(b, other, pf, diode);
                    broken += AstableHertz(other, a, pf, diode) < AstableHertz(other, b, pf, diode);
                    broken += AstableDuty(a, other, diode) > AstableDuty(b, other, diode);
                    broken += AstableDuty(other, a, diode) < AstableDuty(other, b, diode);
                }
        }
    }
    for (std::size_t i = 1; i < pfs.size(); ++i)
        for (double r : partnerOhms) {
            const double a = pfs[i - 1], b = pfs[i];
            broken += RcTimeConstant(r, a) > RcTimeConstant(r, b);
            broken += RcCutoffHertz(r, a) < RcCutoffHertz(r, b);
            broken += MonostableSeconds(r, a) > MonostableSeconds(r, b);
            for (const bool diode : {false, true})
                broken += AstableHertz(r, r * 3, a, diode) < AstableHertz(r, r * 3, b, diode);
        }
    EXPECT_EQ(broken, 0);
}

// Every corner of the tolerances, each part at its low or high end, by the
// textbook expressions: the range is the least and the most of them.
TEST(TimingRanges, AreTheExtremesOfEveryCorner)
{
    std::mt19937_64 random(20270116);
    const auto logUniform = [&](double low, double high) {
        return std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(random));
    };
    constexpr Real within = 1e-14;
    for (int trial = 0; trial < 200; ++trial) {
        const double r1 = logUniform(1e3, 1e6), r2 = logUniform(1, 1e6), pf = logUniform(100, 1e9);
        const double rPercent = trial % 7 == 0 ? 0 : logUniform(0.1, 30);
        const double cPercent = trial % 5 == 0 ? 0 : logUniform(1, 50);
        const auto ends = [](double v, double percent) {
            return std::vector<Real>{v * (1 - Real(percent) / 100), v * (1 + Real(percent) / 100)};
        };
        Real tauLow = HUGE_VALL, tauHigh = 0, cutLow = HUGE_VALL, cutHigh = 0, monoLow = HUGE_VALL, monoHigh = 0;
        for (Real r : ends(r1, rPercent))
            for (Real c : ends(pf, cPercent)) {
                const Real farads = c * 1e-12L;
                tauLow = std::min(tauLow, r * farads);
                tauHigh = std::max(tauHigh, r * farads);
                cutLow = std::min(cutLow, 1 / (2 * kPiExact * r * farads));
                cutHigh = std::max(cutHigh, 1 / (2 * kPiExact * r * farads));
                monoLow = std::min(monoLow, kLn3Exact * r * farads);
                monoHigh = std::max(monoHigh, kLn3Exact * r * farads);
            }
        const ValueRange tau = RcRange(RcCircuit::TimeConstant, r1, pf, rPercent, cPercent);
        const ValueRange cut = RcRange(RcCircuit::Cutoff, r1, pf, rPercent, cPercent);
        const ValueRange mono = RcRange(RcCircuit::Monostable, r1, pf, rPercent, cPercent);
        ExpectRelative(tau.low, tauLow, within, "tau low");
        ExpectRelative(tau.high, tauHigh, within, "tau high");
        ExpectRelative(cut.low, cutLow, within, "cutoff low");
        ExpectRelative(cut.high, cutHigh, within, "cutoff high");
        ExpectRelative(mono.low, monoLow, within, "monostable low");
        ExpectRelative(mono.high, monoHigh, within, "monostable high");

        for (const bool diode : {false, true}) {
            Real fLow = HUGE_VALL, fHigh = 0, dLow = HUGE_VALL, dHigh = 0;
            for (Real a : ends(r1, rPercent))
                for (Real b : ends(r2, rPercent))
                    for (Real c : ends(pf, cPercent)) {
                        const AstableExact e = Astable(a, b, c * 1e-12L, diode);
                        fLow = std::min(fLow, e.hertz);
                        fHigh = std::max(fHigh, e.hertz);
                        dLow = std::min(dLow, e.duty);
                        dHigh = std::max(dHigh, e.duty);
                    }
            const AstableRange range = AstableRangeOf(r1, r2, pf, diode, rPercent, cPercent);
            ExpectRelative(range.hertz.low, fLow, within, "f low");
            ExpectRelative(range.hertz.high, fHigh, within, "f high");
            ExpectRelative(range.duty.low, dLow, within, "D low");
            ExpectRelative(range.duty.high, dHigh, within, "D high");
        }
    }
}

} // namespace
