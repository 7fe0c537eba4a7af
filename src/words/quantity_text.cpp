#include "quantity_text.h"

#include "number_text.h"
#include "resistance_text.h"
#include "resistor_packages.h"

#include <algorithm>
#include <cmath>

namespace {

// The value in the reading lines' unit, and the unit's symbol. What has no
// unit there (not a number) is written in MΩ.
double InReadingUnit(double ohms, const wchar_t*& symbol)
{
    ReadingUnit unit = ReadingUnitOf(static_cast<float>(ohms));
    if (!unit.symbol)
        unit = {L"MΩ", 1e6};
    symbol = unit.symbol;
    return unit.ohms == 1 ? ohms : ohms / unit.ohms;
}

} // namespace

namespace {

// At least least decimals, and as many more (up to six) as the value's
// digits need.
int DecimalsFor(double scaled, int least)
{
    int decimals = least;
    while (decimals < 6 && std::fabs(StrToDouble(FormatFixed(scaled, decimals)) - scaled) > scaled * 1e-12)
        ++decimals;
    return decimals;
}

} // namespace

wxString ShownPart(double ohms)
{
    const wchar_t* unit = nullptr;
    const double scaled = InReadingUnit(ohms, unit);
    return FormatFixed(scaled, DecimalsFor(scaled, 2)) + unit;
}

namespace {

// Few enough decimals for the part's own digits: «4.7», «4.87», «51».
wxString CompactPart(double ohms)
{
    const wchar_t* unit = nullptr;
    const double scaled = InReadingUnit(ohms, unit);
    // «KΩ» gives «K»; plain ohms give the digits alone.
    return FormatTrimmed(scaled, DecimalsFor(scaled, 0)) + wxString(unit).BeforeFirst(L'Ω');
}

} // namespace

wxString ShortPart(double ohms)
{
    return CompactPart(ohms) + L"Ω";
}

wxString ShownQuantity(double value, const wchar_t* unit)
{
    if (!(value < 1.0))
        return FormatFixed(value, 3) + unit;
    const struct { double scale; const wchar_t* prefix; } multiples[] = {
        {1e3, L"m"}, {1e6, L"μ"}, {1e9, L"n"}, {1e12, L"p"},
    };
    for (const auto& m : multiples)
        if (value * m.scale >= 1.0 || m.scale == 1e12)
            return FormatFixed(value * m.scale, value * m.scale >= 100 ? 1 : 2) + m.prefix + unit;
    return wxString();
}

namespace {

// The decimal order of a value rounded to its significant digits: 999.96
// rounded to four is 1000, of order 3.
int RoundedOrder(double value, int digits)
{
    int order = int(std::floor(std::log10(value)));
    if (std::round(value / std::pow(10.0, order - (digits - 1))) >= std::pow(10.0, digits))
        ++order;
    return order;
}

// The order of the prefix, n to G, that writes a value of that order with
// one to three digits before the point.
int PrefixOrder(int order)
{
    return std::max(-9, std::min(9, int(std::floor(order / 3.0)) * 3));
}

const wchar_t* Prefix(int prefixOrder)
{
    const wchar_t* const prefixes[] = {L"n", L"μ", L"m", L"", L"k", L"M", L"G"};
    return prefixes[(prefixOrder + 9) / 3];
}

// The digits of a value in units of 10^prefixOrder.
wxString InPrefix(double value, int prefixOrder, int digits)
{
    const int decimals = std::max(0, std::min(digits + 3, digits - 1 - (RoundedOrder(value, digits) - prefixOrder)));
    return FormatFixed(value / std::pow(10.0, prefixOrder), decimals);
}

} // namespace

wxString ShownWithPrefix(double value, const wchar_t* unit, int digits)
{
    if (!(value > 0) || !std::isfinite(value))
        return FormatFixed(value, digits - 1) + unit;
    const int prefixOrder = PrefixOrder(RoundedOrder(value, digits));
    return InPrefix(value, prefixOrder, digits) + Prefix(prefixOrder) + unit;
}

wxString ShownRange(double low, double high, const wchar_t* unit, int digits)
{
    if (!(low > 0) || !(high >= low) || !std::isfinite(high))
        return ShownWithPrefix(low, unit, digits) + L"～" + ShownWithPrefix(high, unit, digits);
    const int prefixOrder = PrefixOrder(RoundedOrder(high, digits));
    return InPrefix(low, prefixOrder, digits) + L"～" + InPrefix(high, prefixOrder, digits) + Prefix(prefixOrder) + unit;
}

wxString ShownResistance(double ohms)
{
    const wchar_t* unit = nullptr;
    const double scaled = InReadingUnit(ohms, unit);
    // Two decimals, and three significant digits below 1.
    int decimals = 2;
    if (scaled > 0 && scaled < 1)
        decimals = std::min(9, std::max(2, 2 - int(std::floor(std::log10(scaled)))));
    return FormatFixed(scaled, decimals) + unit;
}

wxString ShownDeviation(double percent)
{
    // A deviation of rounding alone is zero, without a sign. Below 0.01 %
    // it is given in ppm with two significant digits, and below 1 ppm as
    // such, so that it never reads as exact and the line stays short.
    const double size = std::fabs(percent);
    if (size < 1e-9)
        return L"0.00%";
    const wxString sign = percent < 0 ? L"-" : L"+";
    if (size >= 0.01)
        return sign + FormatFixed(size, 2) + L"%";
    const double ppm = size * 1e4;
    if (ppm < 1)
        return L"<1ppm";
    return sign + FormatFixed(ppm, std::max(0, 1 - int(std::floor(std::log10(ppm))))) + L"ppm";
}

namespace {

// A network in its shape: its parts' texts with the signs between them.
wxString Joined(Network::Shape shape, const wxString& a, const wxString& b, const wxString& c, const wxString& plus,
                const wxString& parallel)
{
    switch (shape) {
    case Network::Shape::Single: return a;
    case Network::Shape::Series: return a + plus + b;
    case Network::Shape::Parallel: return a + parallel + b;
    case Network::Shape::Series3: return a + plus + b + plus + c;
    case Network::Shape::Parallel3: return a + parallel + b + parallel + c;
    case Network::Shape::SeriesParallel: return L"(" + a + plus + b + L")" + parallel + c;
    case Network::Shape::ParallelSeries: return L"(" + a + parallel + b + L")" + plus + c;
    }
    return a;
}

} // namespace

wxString NetworkText(const Network& n)
{
    return Joined(n.shape, ShownPart(n.a), ShownPart(n.b), ShownPart(n.c), L" + ", L" ∥ ");
}

wxString CompactNetworkText(const Network& n)
{
    if (n.shape == Network::Shape::Single)
        return ShownPart(n.a);
    return Joined(n.shape, CompactPart(n.a), CompactPart(n.b), CompactPart(n.c), L"+", L"∥");
}

wxString LimitText(double value, const wchar_t* unit)
{
    const struct { double scale; const wchar_t* prefix; } multiples[] = {
        {1e9, L"G"}, {1e6, L"M"}, {1e3, L"k"}, {1, L""},
    };
    for (const auto& m : multiples)
        if (std::fabs(value) >= m.scale || m.scale == 1)
            return wxString::FromCDouble(value / m.scale) + m.prefix + unit;
    return wxString();
}

wxString TolerancePercentText(double percent)
{
    return L"±" + wxString::FromCDouble(percent) + L"%";
}

wxString PackageText(double watts, double volts, PackageWording wording)
{
    const bool note = wording == PackageWording::Note;
    const auto chip = SmallestChip(watts, volts);
    const auto axial = SmallestAxial(watts, volts);
    if (chip && axial)
        return note ? wxString(chip->name) + L"或" + axial->name
                    : wxString(L"可用 ") + chip->name + L" 贴片或 " + axial->name + L" 插件";
    if (axial)
        return note ? wxString(L"贴片不够，") + axial->name
                    : wxString(L"贴片电阻承受不了，可用 ") + axial->name + L" 插件";
    return note ? L"超出常用电阻" : L"超出常用电阻的功率或耐压，请换用功率电阻或降低电流";
}
