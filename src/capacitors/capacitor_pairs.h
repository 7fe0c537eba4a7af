// Two capacitors of a series for a value: the best two in parallel (their
// values add) and the best two in series (their reciprocals add), from the
// whole series between 1 pF and 10 mF.
#pragma once

#include <array>
#include <optional>
#include <vector>

// The capacitor series (IEC 60063, the resistors' tables; E3 is every other
// member of E6).
enum class CapacitorSeries { E3, E6, E12, E24 };
inline constexpr std::array<CapacitorSeries, 4> kCapacitorSeries = {
    CapacitorSeries::E3, CapacitorSeries::E6, CapacitorSeries::E12, CapacitorSeries::E24,
};
// The range the pairs are taken from, in picofarads: 1 pF to 10 mF.
inline constexpr double kLeastPairPicofarads = 1;
inline constexpr double kMostPairPicofarads = 1e10;

// "E6".
const wchar_t* CapacitorSeriesName(CapacitorSeries series);
// Every member within the range, in picofarads, ascending.
const std::vector<double>& CapacitorSeriesValues(CapacitorSeries series);

struct CapacitorPair
{
    double a = 0, b = 0;    // picofarads, a ≤ b
    double picofarads = 0;  // what the two give together
};

struct CapacitorPairs
{
    // The value is a member of the series: that member alone, no pairs.
    std::optional<double> member;
    CapacitorPair parallel;
    CapacitorPair series;
};

// For a positive, finite value; nearness by ratio. Exact: the same pairs as
// trying every pair of the series' members within the range (ties go to the
// smaller values).
CapacitorPairs BestCapacitorPairs(double picofarads, CapacitorSeries series);
