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
// 15 significant digits are NotAValue, and so is a digit finer than 10^-22
// of the unit (only a time of 15 digits below 10 ns has one): the value is
// computed from the digits with a single rounding, so «4k7» is exactly 4700
// and «R47» the double nearest 0.47.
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
//
// A time or a frequency as the RC and 555 pages take them: «4.7ms», «100u»,
// «4m7», «0.5», «2.5kHz», «1k», «10M». The prefixes p, n, u (μ, µ), m, k (K),
// M and G, then «s» or «秒» for seconds, «Hz» in any case, «赫» or «赫兹» for
// hertz. Seconds from 1 ns to 10⁴ s, hertz from 1 mHz to 10 MHz, both ends
// included (the goals those pages take), else OutOfRange.
enum class Quantity { Volts, Amperes, Watts, Seconds, Hertz };
inline constexpr double kLeastQuantity = 1e-8, kMostQuantity = 1e9;
inline constexpr double kLeastSeconds = 1e-9, kMostSeconds = 1e4;
inline constexpr double kLeastHertz = 1e-3, kMostHertz = 1e7;
ValueTextReading ReadQuantityText(const wxString& text, Quantity quantity);

// A capacitance, read in picofarads (as the capacitor pages and the RC and
// 555 engine take it): «100p», «4.7n», «4n7», «1000u», «4.7μ», «10m», «100nF»;
// a plain number is in farads («0.001» is 1 mF). The prefixes p, n, u (μ,
// µ) and m, then «F» (f), «法» or «法拉». From 1 pF to 10 mF, both ends
// included, else OutOfRange; otherwise as for resistances.
inline constexpr double kLeastPicofarads = 1, kMostPicofarads = 1e10;
ValueTextReading ReadCapacitanceText(const wxString& text);

// A plain number: ASCII digits with at most one point, blanks around, at
// most 15 digits; nothing else (no sign, unit or exponent).
std::optional<double> PlainNumber(const wxString& text);
