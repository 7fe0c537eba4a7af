// The standard resistor value series (E6 to E192), as the IEC 60063 tables
// list them: stored, not computed, since 10^(i/n) rounded gives several
// members that the tables do not have (2.7, 4.7, 8.2 in E24; 920 in E192).
#pragma once

#include <array>
#include <vector>

enum class ESeries { E6, E12, E24, E48, E96, E192 };

// Every series, in the order the standard value page offers them.
inline constexpr std::array<ESeries, 6> kAllSeries = {
    ESeries::E6, ESeries::E12, ESeries::E24, ESeries::E48, ESeries::E96, ESeries::E192,
};

// Members of one decade as three-digit significands, 100 to 999, ascending;
// the two-digit series are listed the same way (4.7 is 470).
const std::vector<int>& SeriesMembers(ESeries series);

// Tolerance in per cent that parts of the series usually have: E6 20, E12 10,
// E24 5, E48 2, E96 1, E192 0.5.
double SeriesTolerance(ESeries series);

// "E24".
const wchar_t* SeriesName(ESeries series);

// Significant digits of the series' values: 2 up to E24, 3 from E48.
int SeriesDigits(ESeries series);
