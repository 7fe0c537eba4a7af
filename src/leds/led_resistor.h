// The series resistor of an LED chain: R = (U − n·Vf) / I, the standard
// value at or above it (so that the current stays at or below the one
// asked for), its power and the LEDs' share of the supply.
#pragma once

#include "e_series.h"
#include "standard_values.h"

#include <array>

// The forward voltages the page offers by colour: name and volts.
struct LedColour
{
    const wchar_t* name;
    const wchar_t* volts; // as the field shows it
};
extern const std::array<LedColour, 8> kLedColours;

// The current of the «低电流» preset and the usual one, in mA.
inline constexpr wchar_t kLowCurrentMilliamps[] = L"5";
inline constexpr wchar_t kUsualMilliamps[] = L"20";

// What the page takes: each above 0 and at most this; the count a whole
// number from 1.
inline constexpr double kMostSupplyVolts = 1000;
inline constexpr double kMostForwardVolts = 100;
inline constexpr double kMostMilliamps = 10000;
inline constexpr double kMostLeds = 100;

enum class LedStatus
{
    Ok,
    SupplyOutOfRange,
    ForwardOutOfRange,
    CurrentOutOfRange,
    CountOutOfRange,
    SupplyTooLow, // not above the LEDs' forward voltages together
};

struct LedResult
{
    LedStatus status = LedStatus::Ok; // anything else: nothing below is set
    double exactOhms = 0;
    StandardValue standard;   // at or above exactOhms
    double amperes = 0;       // through the standard value
    double resistorWatts = 0; // in the standard value
    double resistorVolts = 0; // across it
    double ledWatts = 0;      // in all the LEDs
    double efficiency = 0;    // n·Vf / U, 0..1
};

// Supply and forward voltage in volts, the current in mA, the count of LEDs
// in series.
LedResult LedResistor(double supply, double forward, double milliamps, double count, ESeries series);
