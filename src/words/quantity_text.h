// How the pages of our own write quantities: parts and resistances in the
// reading units, quantities with a prefix, deviations, tolerances, networks
// of parts and the packages that carry a part.
#pragma once

#include "combination_search.h"

#include <wx/string.h>

// A part's value in the units of the code pages' reading lines, with every
// digit it has: «3.90KΩ», «0.422Ω», «97.60Ω», «1.02MΩ».
wxString ShownPart(double ohms);
// The same with its digits alone, no zeros after them, where a table has
// little room: «3.9KΩ», «180KΩ», «97.6Ω», «1000KΩ», «2.2MΩ».
wxString ShortPart(double ohms);
// A computed resistance in the same units, with two decimals and at least
// three significant digits: «10.05KΩ», «0.0500Ω».
wxString ShownResistance(double ohms);
// At least three significant digits, in the unit's multiple that fits:
// «3.323V», «66.02mV», «400.0μV», «9.62mA», «1.20nA».
wxString ShownQuantity(double value, const wchar_t* unit);
// A value with this many significant digits (2 to 4) and the prefix that
// fits, n to G: «25.53mA», «4.700kΩ» with four, «760μs», «1.26ms» with three.
wxString ShownWithPrefix(double value, const wchar_t* unit, int digits);
// A range, both ends with this many significant digits in the prefix that
// fits the upper one, the unit written once: «3.57～5.92ms», «0.795～1.32kHz».
wxString ShownRange(double low, double high, const wchar_t* unit, int digits);
// «+2.82%», «-0.50%»; below 0.01 % in ppm, «+25ppm», «-4.0ppm», «<1ppm»;
// «0.00%» for an exact value.
wxString ShownDeviation(double percent);
// «10.00KΩ + 2.20KΩ», «10.00KΩ ∥ 47.00KΩ», «(1.00KΩ + 2.20KΩ) ∥ 4.70KΩ».
wxString NetworkText(const Network& network);
// The same in a table's cell: a single part as ShownPart writes it, parts of
// a network by their digits and prefix letter alone, «18K∥4.3M», «10K+51»,
// «(1000+2.2K)∥4.7K».
wxString CompactNetworkText(const Network& network);
// A round limit as a message names it, with the prefix that fits: «0.1Ω»,
// «1GΩ», «100kV».
wxString LimitText(double value, const wchar_t* unit);
// A tolerance as the pages name it: «±0.25%», «±5%».
wxString TolerancePercentText(double percent);

// The smallest chip and leaded packages that carry a part's power and
// voltage (SmallestChip, SmallestAxial), in a short note for a line of
// figures («0805或1/8W») or in a sentence («可用 0805 贴片或 1/8W 插件»).
enum class PackageWording { Note, Sentence };
wxString PackageText(double watts, double volts, PackageWording wording);
