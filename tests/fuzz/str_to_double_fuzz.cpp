// StrToDouble on any text a field can hold: it never throws, it reads what
// the C library's strtod reads in the "C" locale (the longest numeric prefix
// of the text), whatever the process locale, and 0 where there is none.
#include "fuzz_input.h"
#include "number_text.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace {

locale_t g_german = nullptr;

bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StartsWithNoCase(const char* s, const char* word)
{
    for (; *word; ++s, ++word)
        if ((*s | 0x20) != *word)
            return false;
    return true;
}

// Length of the plain decimal number at the start of s (blanks, sign,
// digits with an optional point, an optional exponent), 0 when there is none.
size_t DecimalPrefix(const char* s)
{
    size_t i = 0;
    while (IsCSpace(s[i]))
        ++i;
    if (s[i] == '+' || s[i] == '-')
        ++i;
    size_t digits = 0;
    while (IsDigit(s[i])) { ++i; ++digits; }
    if (s[i] == '.') {
        ++i;
        while (IsDigit(s[i])) { ++i; ++digits; }
    }
    if (digits == 0)
        return 0;
    if (s[i] == 'e' || s[i] == 'E') {
        size_t j = i + 1;
        if (s[j] == '+' || s[j] == '-')
            ++j;
        if (IsDigit(s[j])) {
            while (IsDigit(s[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

bool SameDouble(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

wxString Describe(const wxString& text, double got, double want)
{
    return wxString::Format(L"text «%s» (%zu chars): StrToDouble %.17g, strtod in the C locale %.17g",
                            text, text.length(), got, want);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The toolkit may switch the C library to the user's locale, which
    // writes a decimal comma.
    g_german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const wxString text = (in.Byte() & 1) ? in.RawText() : in.Text(80);

    const double got = StrToDouble(text);

    // The process runs in the "C" locale here: the reference reading.
    const std::string narrow = text.utf8_string();
    const char* s = narrow.c_str(); // a field's text ends at a NUL, as the C library sees it
    char* end = nullptr;
    const double want = std::strtod(s, &end);
    FUZZ_CHECK(SameDouble(got, want), Describe(text, got, want));

    // No numeric prefix: exactly 0, never -0.
    if (end == s)
        FUZZ_CHECK(got == 0 && !std::signbit(got), Describe(text, got, want));

    // Plain decimal numbers: strtod stops where the decimal grammar ends, and
    // what follows the prefix plays no part.
    size_t skip = 0;
    while (IsCSpace(s[skip]))
        ++skip;
    const char* body = s + skip + (s[skip] == '+' || s[skip] == '-');
    const bool special = StartsWithNoCase(body, "inf") || StartsWithNoCase(body, "nan")
                      || (body[0] == '0' && (body[1] | 0x20) == 'x');
    if (!special) {
        const size_t prefix = DecimalPrefix(s);
        FUZZ_CHECK(size_t(end - s) == prefix || (prefix == 0 && end == s),
                   Describe(text, got, want) + wxString::Format(", prefix %zu, strtod read %td", prefix, end - s));
        const std::string alone(s, prefix);
        FUZZ_CHECK(SameDouble(StrToDouble(wxString::FromUTF8(alone)), got), Describe(text, got, want));
    }

    // The user's locale changes nothing.
    if (g_german) {
        const locale_t previous = uselocale(g_german);
        const double underGerman = StrToDouble(text);
        uselocale(previous);
        FUZZ_CHECK(SameDouble(underGerman, got),
                   Describe(text, got, want) + wxString::Format(", under de_DE %.17g", underGerman));
    }
    return 0;
}
