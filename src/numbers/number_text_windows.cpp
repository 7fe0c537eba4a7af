// The C runtimes of Windows read numbers in the locale that setlocale chose,
// and the old msvcrt.dll reads neither "inf", "nan" nor hexadecimal text. The
// number is read here with std::from_chars, which never looks at a locale,
// around which the parts of strtod's grammar that from_chars leaves out
// (leading white space, a plus sign, the 0x prefix, out-of-range results)
// are handled by hand.
#include "number_text_c_locale.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace {

bool IsCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c, bool hex)
{
    if (c >= '0' && c <= '9')
        return true;
    return hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithWord(const char* text, const char* word)
{
    for (; *word; ++text, ++word)
        if (Lower(*text) != *word)
            return false;
    return true;
}

// Whether a number that from_chars found out of range is too large (rather
// than too close to zero): compares the position of its first significant
// digit, plus its exponent, with zero. Out-of-range values lie hundreds of
// decimal (or binary) places from it, so the rough scale decides safely.
bool Overflows(const char* first, const char* last, bool hex)
{
    long scale = 0;
    bool seenPoint = false;
    bool seenSignificant = false;
    const char* p = first;
    for (; p != last && (IsDigit(*p, hex) || (*p == '.' && !seenPoint)); ++p) {
        if (*p == '.')
            seenPoint = true;
        else if (*p != '0' || seenSignificant) {
            seenSignificant = true;
            if (!seenPoint)
                ++scale; // a significant digit before the point
        } else if (seenPoint)
            --scale; // a zero between the point and the first significant digit
    }
    const int digitBits = hex ? 4 : 1;
    long exponent = 0;
    if (p != last && (Lower(*p) == (hex ? 'p' : 'e'))) {
        ++p;
        bool negative = false;
        if (p != last && (*p == '+' || *p == '-'))
            negative = *p++ == '-';
        for (; p != last && *p >= '0' && *p <= '9'; ++p)
            if (exponent < 100000)
                exponent = exponent * 10 + (*p - '0');
        if (negative)
            exponent = -exponent;
    }
    return scale * digitBits + exponent > 0;
}

// The number at the start of text, which holds no sign; false when there is
// none.
bool ReadUnsigned(const char* text, double& value)
{
    const char* end = text + std::strlen(text);
    constexpr double infinity = std::numeric_limits<double>::infinity();

    if (StartsWithWord(text, "inf")) {
        value = infinity;
        return true;
    }
    if (StartsWithWord(text, "nan")) {
        value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }

    bool hex = false;
    if (text[0] == '0' && Lower(text[1]) == 'x' &&
        (IsDigit(text[2], true) || (text[2] == '.' && IsDigit(text[3], true)))) {
        hex = true;
        text += 2;
    }

    const std::chars_format format = hex ? std::chars_format::hex : std::chars_format::general;
    const std::from_chars_result r = std::from_chars(text, end, value, format);
    if (r.ec == std::errc::result_out_of_range) {
        value = Overflows(text, end, hex) ? infinity : 0.0;
        return true;
    }
    return r.ec == std::errc();
}

} // namespace

double ReadCLocaleDouble(const char* text)
{
    while (IsCSpace(*text))
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    // A second sign ("+-1") is no number, as in strtod; so is a lone sign,
    // which leaves 0 without the sign.
    double value = 0;
    if (*text == '+' || *text == '-' || !ReadUnsigned(text, value))
        return 0;
    return negative ? -value : value;
}
