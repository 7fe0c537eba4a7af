// Reading a resistance or a voltage the way electronics people write it, for
// the standard value page. The calculator pages read numbers their own way.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <optional>

// Characters the standard value page's value fields hold.
inline constexpr std::size_t kValueFieldLength = 16;

// The highest voltage a voltage text may give.
inline constexpr double kMostVolts = 1e5;

enum class ValueTextError { None, NotAValue, OutOfRange };

struct ValueTextReading
{
    double value = 0;
    ValueTextError error = ValueTextError::NotAValue;
};

// A resistance: «4700», «4.7k», «4k7», «4K7», «2M2», «2.2M», «R47», «0R1»,
// «47R», «1G», with an optional «Ω», «ohm» or «欧» after it, and «千», «兆»
// for k and M. Blanks around the text are ignored. The whole text is judged:
// «1N4148», «4k7k», «k», «-1», «nan» or an empty text is NotAValue, never a
// different number; a value outside 0.1 Ω to 1 GΩ is OutOfRange.
//
// In detail: ASCII digits with at most one point, which is «.» or one of
// the letters R r (×1), k K 千 (×1e3), M 兆 (×1e6), G g (×1e9); after digits
// with a «.» (or none) one such letter may follow. Then a unit: «Ω» (the
// Greek letter or the ohm sign), «ohm» in any case, «欧» or «欧姆». Blanks
// (spaces, tabs, no-break and ideographic spaces) may stand around the text
// and before the trailing letter and the unit («4.7 kΩ», «100 ohm»), not
// inside the digits. A small «m» is refused (milli-ohms are no resistor
// value, and it is often meant as M); so are signs, exponents («1e3»),
// commas and full-width digits. Zero («0», «0R0») is OutOfRange. More than
// 15 significant digits are NotAValue: the value is computed from the
// digits with a single rounding, so «4k7» is exactly 4700 and «R47» the
// double nearest 0.47.
ValueTextReading ReadResistanceText(const wxString& text);

// A voltage: «12», «3.3», «3V3» (V as the decimal point) or «5V». Above 0
// and at most 100 kV, else OutOfRange; otherwise as for resistances, with
// «V» or «v» the only letter and no unit. Values below 1 µV count as out of
// range too.
ValueTextReading ReadVoltageText(const wxString& text);

// A voltage, current or power as Ohm's law takes it: «12», «20m», «20mA»,
// «4k7», «0.25W», «3V3». A prefix n, u (μ, µ), m, k (K), M or G follows the
// digits or stands for the point, as the resistances' letters do, and the
// quantity's unit letter (V, A or W, either case) may follow; for volts the
// V may also stand for the point. From 10 n to 1 G of the unit; otherwise as
// for resistances.
enum class Quantity { Volts, Amperes, Watts };
inline constexpr double kLeastQuantity = 1e-8, kMostQuantity = 1e9;
ValueTextReading ReadQuantityText(const wxString& text, Quantity quantity);

// A plain number: ASCII digits with at most one point, blanks around, at
// most 15 digits; nothing else (no sign, unit or exponent).
std::optional<double> PlainNumber(const wxString& text);
