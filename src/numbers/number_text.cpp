#include "number_text.h"

#include "number_text_c_locale.h"

#include <charconv>
#include <cmath>

double StrToDouble(const wxString& text)
{
    // UTF-8 keeps the numeric prefix of text that also holds non-ASCII
    // characters, whatever the user's locale.
    const wxScopedCharBuffer narrow = text.utf8_str();
    const char* s = narrow.data() ? narrow.data() : "";
    return ReadCLocaleDouble(s);
}

wxString FormatFixed(double value, int decimals)
{
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";

    // 1e308 printed with three decimals needs a little over 300 characters.
    char buffer[400];
    const std::to_chars_result r = std::to_chars(
        buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return wxString::FromAscii(buffer, r.ptr - buffer);
}

wxString FormatTrimmed(double value, int decimals)
{
    wxString text = FormatFixed(value, decimals);
    // Only a fraction's zeros go: those of «100» are digits.
    if (text.Contains(".")) {
        while (text.EndsWith("0"))
            text.RemoveLast();
        if (text.EndsWith("."))
            text.RemoveLast();
    }
    return text;
}
