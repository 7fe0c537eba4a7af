// The formulas of the RC circuit and 555 timer pages, with ideal parts, and
// the range each gives on the bench when every part lies anywhere within
// its tolerance.
//
//   RC time constant          τ = R·C
//   RC low-pass / high-pass   f = 1 / (2π·R·C), the −3 dB point
//   555 monostable            t = ln 3 · R·C ≈ 1.0986·R·C
//   555 astable               f = 1 / (ln 2 · (R1 + 2·R2) · C),
//                             D = (R1 + R2) / (R1 + 2·R2), above 50 %
//   555 astable, a diode      f = 1 / (ln 2 · (R1 + R2) · C),
//   across R2                 D = R1 / (R1 + R2), any duty
//
// Where the constants come from: the 555's comparators sit at 1/3 and 2/3
// of the supply (its three equal internal resistors; NE555 data sheet). In
// the astable the capacitor charges through R1 + R2 from 1/3 to 2/3 (output
// high) and discharges through R2 from 2/3 to 1/3 (output low); either way
// the voltage left to go halves, so each half-cycle lasts ln 2 time
// constants: t_high = ln 2·(R1 + R2)·C, t_low = ln 2·R2·C. The diode across
// R2 takes the charging current past it: t_high = ln 2·R1·C. The
// monostable charges from 0 to 2/3, a third left of the whole: ln 3. The
// data sheet rounds these to 0.693, 1.44 = 1 / 0.693 and 1.1; its duty
// cycle is the low part R2 / (R1 + 2·R2), ours the output's high part.
//
// What the formulas leave out: the 555's own spread, since its thresholds
// are set by its internal divider and comparators (a data sheet gives an
// initial timing error of a few per cent, and drift with supply and
// temperature; CMOS parts such as the TLC555 and bipolar ones such as the
// NE555 differ in it, and in the threshold and trigger currents that load
// large resistors), the discharge transistor's voltage in the low
// half-cycle, and the diode's forward drop: the diode form takes an ideal
// diode, and a real one's drop slows the charging, so t_high is longer
// than ln 2·R1·C. The RC cutoff takes an ideal source and no load.
//
// Every formula is written so that, after rounding, it only rises or only
// falls as any one part grows with the others fixed: each is a chain of
// operations with one changing operand, and correctly rounded operations
// keep the order of their operand. The searches rely on it, and on the
// exact formula being one expression here, for the searches, the oracle
// and the ranges alike: the same parts give the same value to the last bit.
#pragma once

#include <cmath>

// ln 2, ln 3 and 2π as doubles.
inline constexpr double kLn2 = 0.69314718055994530942;
inline constexpr double kLn3 = 1.0986122886681096914;
inline constexpr double kTwoPi = 6.2831853071795864769;

// Capacitors are given in picofarads, as the capacitor page gives them.
inline double Farads(double picofarads)
{
    return picofarads * 1e-12;
}

// Seconds.
inline double RcTimeConstant(double ohms, double picofarads)
{
    return ohms * Farads(picofarads);
}

// Hertz.
inline double RcCutoffHertz(double ohms, double picofarads)
{
    return 1 / (kTwoPi * ohms * Farads(picofarads));
}

// Seconds.
inline double MonostableSeconds(double ohms, double picofarads)
{
    return kLn3 * ohms * Farads(picofarads);
}

// Hertz; with the diode, R1 + R2 in place of R1 + 2·R2.
inline double AstableHertz(double r1, double r2, double picofarads, bool diode)
{
    const double ohms = diode ? r1 + r2 : r1 + 2 * r2;
    return 1 / (kLn2 * ohms * Farads(picofarads));
}

// The output's high share of the period, 0 to 1. The same ratios as the
// table above, written so that each part appears once:
// (R1 + R2) / (R1 + 2·R2) = 1 − 1 / (R1/R2 + 2), and
// R1 / (R1 + R2) = 1 / (1 + R2/R1). D rises with R1 and falls with R2.
inline double AstableDuty(double r1, double r2, bool diode)
{
    return diode ? 1 / (1 + r2 / r1) : 1 - 1 / (r1 / r2 + 2);
}

// Seconds the output is high and low in one period.
inline double AstableHighSeconds(double r1, double r2, double picofarads, bool diode)
{
    return kLn2 * (diode ? r1 : r1 + r2) * Farads(picofarads);
}

inline double AstableLowSeconds(double r2, double picofarads)
{
    return kLn2 * r2 * Farads(picofarads);
}

// value / goal − 1: what the searches rank by, as its absolute value.
inline double Deviation(double value, double goal)
{
    return value / goal - 1;
}

inline double RelativeError(double value, double goal)
{
    return std::fabs(Deviation(value, goal));
}

// Relative errors that agree to 1e-12 rank as equal: the error rounded to a
// whole number of steps of 1e-12, so that two exact hits, one of which
// rounds a bit high, are told apart by the next rule and not by rounding.
// Rounding keeps the order, so the key still only rises with the error.
inline constexpr double kErrorKeyScale = 1e12;
inline double ErrorKey(double relativeError)
{
    return std::round(relativeError * kErrorKeyScale);
}

// What a solution gives on the bench: its quantity's lowest and highest
// value with every resistor within ±resistorPercent and the capacitor
// within ±capacitorPercent of its value (each below 100).
struct ValueRange
{
    double low = 0;
    double high = 0;
};

// Each formula is monotonic in each part, so its extremes lie at the
// corners of the tolerances: τ and t rise with R and C, the cutoff and the
// astable's frequency fall with every part, and the duty rises with R1 and
// falls with R2 (it does not depend on C), with the diode as without.
enum class RcCircuit { TimeConstant, Cutoff, Monostable };

// τ or t in seconds, the cutoff in hertz.
inline double RcValue(RcCircuit circuit, double ohms, double picofarads)
{
    switch (circuit) {
    case RcCircuit::TimeConstant: return RcTimeConstant(ohms, picofarads);
    case RcCircuit::Cutoff: return RcCutoffHertz(ohms, picofarads);
    case RcCircuit::Monostable: break;
    }
    return MonostableSeconds(ohms, picofarads);
}

ValueRange RcRange(RcCircuit circuit, double ohms, double picofarads, double resistorPercent,
                   double capacitorPercent);

struct AstableRange
{
    ValueRange hertz;
    ValueRange duty; // 0 to 1
};

AstableRange AstableRangeOf(double r1, double r2, double picofarads, bool diode, double resistorPercent,
                            double capacitorPercent);
