#include "value_text.h"

#include "powers_of_ten.h"
#include "standard_values.h"

#include <cstddef>
#include <string>

namespace {

// Blanks around the text and between a number and its letter or unit; the
// ideographic space comes with Chinese input methods.
bool IsBlank(wchar_t c)
{
    return c == L' ' || (c >= L'\t' && c <= L'\r') || c == L'\u00A0' || c == L'\u3000';
}

// ASCII digits only: full-width and other scripts' digits are refused, not
// read as something else.
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// What a multiplier function gives for a character that is no letter.
constexpr int kNoLetter = -1000;

// The power of ten a multiplier letter stands for, kNoLetter for any other
// character. A small m (milli) is not one: it is too often meant as M.
int ResistanceMultiplier(wchar_t c)
{
    switch (c) {
    case L'R': case L'r': return 0;
    case L'k': case L'K': case L'千': return 3;
    case L'M': case L'兆': return 6;
    case L'G': case L'g': return 9;
    default: return kNoLetter;
    }
}

int VoltageMultiplier(wchar_t c) { return c == L'V' || c == L'v' ? 0 : kNoLetter; }

bool StartsWithNoCase(const std::wstring& s, std::size_t at, const wchar_t* word)
{
    for (; *word; ++word, ++at) {
        if (at >= s.size())
            return false;
        const wchar_t c = s[at];
        if ((c >= L'A' && c <= L'Z' ? wchar_t(c - L'A' + L'a') : c) != *word)
            return false;
    }
    return true;
}

// Length of the unit that starts at `at`, 0 when none does: Ω (as the Greek
// letter or the ohm sign), ohm in any case, 欧 or 欧姆.
std::size_t OhmUnitLength(const std::wstring& s, std::size_t at)
{
    if (s[at] == L'\u03A9' || s[at] == L'\u2126')
        return 1;
    if (StartsWithNoCase(s, at, L"ohm"))
        return 3;
    if (StartsWithNoCase(s, at, L"欧姆"))
        return 2;
    return s[at] == L'欧' ? 1 : 0;
}

std::size_t NoUnit(const std::wstring&, std::size_t) { return 0; }

// Ohm's law's prefixes, the small m (milli) among them: there is no mega-volt
// or mega-ampere to mistake it for.
int PrefixMultiplier(wchar_t c)
{
    switch (c) {
    case L'n': return -9;
    case L'u': case L'μ': case L'µ': return -6;
    case L'm': return -3;
    case L'k': case L'K': return 3;
    case L'M': return 6;
    case L'G': return 9;
    default: return kNoLetter;
    }
}

int VoltsMultiplier(wchar_t c) { return c == L'V' || c == L'v' ? 0 : PrefixMultiplier(c); }

// Times and frequencies: Ohm's law's prefixes and pico.
int TimingMultiplier(wchar_t c) { return c == L'p' ? -12 : PrefixMultiplier(c); }

// Capacitances in picofarads: pico to milli; a plain number is farads.
int CapacitanceMultiplier(wchar_t c)
{
    switch (c) {
    case L'p': return 0;
    case L'n': return 3;
    case L'u': case L'μ': case L'µ': return 6;
    case L'm': return 9;
    default: return kNoLetter;
    }
}

template <wchar_t Upper, wchar_t Lower>
std::size_t LetterUnit(const std::wstring& s, std::size_t at)
{
    return s[at] == Upper || s[at] == Lower ? 1 : 0;
}

// A unit that is a letter or a Chinese word: «s» or «秒».
std::size_t SecondsUnit(const std::wstring& s, std::size_t at)
{
    return s[at] == L's' || s[at] == L'秒' ? 1 : 0;
}

// «Hz» in any case, «赫兹» or «赫».
std::size_t HertzUnit(const std::wstring& s, std::size_t at)
{
    if (StartsWithNoCase(s, at, L"hz"))
        return 2;
    if (StartsWithNoCase(s, at, L"赫兹"))
        return 2;
    return s[at] == L'赫' ? 1 : 0;
}

// «F» or «f», «法拉» or «法».
std::size_t FaradsUnit(const std::wstring& s, std::size_t at)
{
    if (StartsWithNoCase(s, at, L"法拉"))
        return 2;
    return s[at] == L'F' || s[at] == L'f' || s[at] == L'法' ? 1 : 0;
}

struct Grammar
{
    int (*multiplier)(wchar_t);
    std::size_t (*unitLength)(const std::wstring&, std::size_t);
    // The decimal orders (powers of ten of the first significant digit) a
    // value in [low, high] can have.
    int lowestOrder, highestOrder;
    double low, high;
    // The power of ten of a number without a letter: 12 for a capacitance
    // in farads read as picofarads.
    int plainExponent = 0;
};

// Below this power of ten a digit's place would need a power of ten that a
// double does not hold exactly (kPowersOfTen), and a second rounding.
constexpr long long kFinestExponent = -22;

// More significant digits than this are refused: up to 15 the digits form
// an integer that a double holds exactly, so the value comes out of a single
// rounding.
constexpr std::size_t kMaxSignificantDigits = 15;

// The significant digits of a number as they are read, leading and trailing
// zeros left out, and the count of digits after the decimal point.
class Digits
{
public:
    void Take(wchar_t c, bool afterPoint)
    {
        m_any = true;
        if (afterPoint)
            ++m_afterPoint;
        if (c == L'0') {
            if (!m_significant.empty())
                ++m_trailingZeros;
            return;
        }
        if (m_significant.size() + m_trailingZeros + 1 > kMaxSignificantDigits)
            m_tooMany = true;
        else
            m_significant.append(std::size_t(m_trailingZeros), '0').push_back(char(c));
        m_trailingZeros = 0;
    }

    bool Any() const { return m_any; }
    bool TooMany() const { return m_tooMany; }
    bool Zero() const { return m_significant.empty(); }
    std::size_t Count() const { return m_significant.size(); }

    // The digits as an integer: exact, since there are at most 15 of them.
    double Integer() const
    {
        long long n = 0;
        for (char c : m_significant)
            n = n * 10 + (c - '0');
        return double(n);
    }

    // The power of ten that the integer is to be multiplied by.
    long long Exponent(int multiplier) const { return m_trailingZeros - m_afterPoint + multiplier; }

private:
    std::string m_significant;
    long long m_trailingZeros = 0;
    long long m_afterPoint = 0;
    bool m_any = false;
    bool m_tooMany = false;
};

ValueTextReading Refused(ValueTextError error)
{
    ValueTextReading reading;
    reading.error = error;
    return reading;
}

std::size_t SkipBlanks(const std::wstring& s, std::size_t i, std::size_t end)
{
    while (i < end && IsBlank(s[i]))
        ++i;
    return i;
}

// digits [("." | letter) digits] [blanks letter] [blanks unit], the letter
// after the digits only where the point is "." or there is none.
ValueTextReading Read(const wxString& text, const Grammar& grammar)
{
    const std::wstring s = text.ToStdWstring();
    std::size_t end = s.size();
    while (end > 0 && IsBlank(s[end - 1]))
        --end;
    std::size_t i = SkipBlanks(s, 0, end);

    Digits digits;
    while (i < end && IsDigit(s[i]))
        digits.Take(s[i++], false);
    int multiplier = kNoLetter;
    if (i < end && (s[i] == L'.' || (multiplier = grammar.multiplier(s[i])) != kNoLetter)) {
        ++i;
        while (i < end && IsDigit(s[i]))
            digits.Take(s[i++], true);
    }
    if (!digits.Any())
        return Refused(ValueTextError::NotAValue);
    if (multiplier == kNoLetter) {
        const std::size_t j = SkipBlanks(s, i, end);
        if (j < end && (multiplier = grammar.multiplier(s[j])) != kNoLetter)
            i = j + 1;
    }
    if (i < end) {
        const std::size_t j = SkipBlanks(s, i, end);
        const std::size_t unit = j < end ? grammar.unitLength(s, j) : 0;
        if (unit == 0 || j + unit != end)
            return Refused(ValueTextError::NotAValue);
    }

    if (digits.TooMany())
        return Refused(ValueTextError::NotAValue);
    if (digits.Zero())
        return Refused(ValueTextError::OutOfRange);
    const long long exponent = digits.Exponent(multiplier == kNoLetter ? grammar.plainExponent : multiplier);
    const long long order = exponent + (long long)digits.Count() - 1;
    if (order < grammar.lowestOrder || order > grammar.highestOrder)
        return Refused(ValueTextError::OutOfRange);
    if (exponent < kFinestExponent)
        return Refused(ValueTextError::NotAValue);

    // Within those orders |exponent| stays below 23: the power of ten is
    // exact, and one multiplication or division rounds once.
    ValueTextReading reading;
    reading.value = TimesPowerOfTen(double(digits.Integer()), int(exponent));
    if (reading.value < grammar.low || reading.value > grammar.high)
        return Refused(ValueTextError::OutOfRange);
    reading.error = ValueTextError::None;
    return reading;
}

// Voltages below 1 µV are out of range as well: no circuit here works with
// them, and the exponent stays small.
constexpr double kMinVoltage = 1e-6;

} // namespace

ValueTextReading ReadResistanceText(const wxString& text)
{
    static const Grammar grammar{ResistanceMultiplier, OhmUnitLength, -1, 9, kMinStandardOhms, kMaxStandardOhms};
    return Read(text, grammar);
}

ValueTextReading ReadVoltageText(const wxString& text)
{
    static const Grammar grammar{VoltageMultiplier, NoUnit, -6, 5, kMinVoltage, kMostVolts};
    return Read(text, grammar);
}

ValueTextReading ReadQuantityText(const wxString& text, Quantity quantity)
{
    // Orders -8 to 9 keep the power of ten exact (see Read).
    static const Grammar volts{VoltsMultiplier, LetterUnit<L'V', L'v'>, -8, 9, kLeastQuantity, kMostQuantity};
    static const Grammar amperes{PrefixMultiplier, LetterUnit<L'A', L'a'>, -8, 9, kLeastQuantity, kMostQuantity};
    static const Grammar watts{PrefixMultiplier, LetterUnit<L'W', L'w'>, -8, 9, kLeastQuantity, kMostQuantity};
    static const Grammar seconds{TimingMultiplier, SecondsUnit, -9, 4, kLeastSeconds, kMostSeconds};
    static const Grammar hertz{TimingMultiplier, HertzUnit, -3, 7, kLeastHertz, kMostHertz};
    switch (quantity) {
    case Quantity::Volts: return Read(text, volts);
    case Quantity::Amperes: return Read(text, amperes);
    case Quantity::Watts: return Read(text, watts);
    case Quantity::Seconds: return Read(text, seconds);
    case Quantity::Hertz: return Read(text, hertz);
    }
    return Refused(ValueTextError::NotAValue);
}

ValueTextReading ReadCapacitanceText(const wxString& text)
{
    static const Grammar picofarads{CapacitanceMultiplier, FaradsUnit, 0, 10, kLeastPicofarads, kMostPicofarads, 12};
    return Read(text, picofarads);
}

std::optional<double> PlainNumber(const wxString& text)
{
    const wxString t = wxString(text).Trim(true).Trim(false);
    int digits = 0, points = 0;
    for (wxUniChar c : t) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.')
            ++points;
        else
            return std::nullopt;
    }
    if (digits == 0 || points > 1 || digits > 15)
        return std::nullopt;
    double value = 0;
    if (!t.ToCDouble(&value))
        return std::nullopt;
    return value;
}
