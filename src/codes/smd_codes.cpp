#include "smd_codes.h"

#include "eia96.h"
#include "resistance_text.h"

#include <wx/defs.h>

#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

bool IsDigit(int key) { return key >= '0' && key <= '9'; }

bool HasR(const wxString& text) { return text.Contains("r") || text.Contains("R"); }

// atoi without its undefined behaviour on overflow.
int LeadingInt(const wxString& text)
{
    const long n = std::strtol(text.utf8_str().data(), nullptr, 10);
    return static_cast<int>(n < INT_MIN ? INT_MIN : n > INT_MAX ? INT_MAX : n);
}

} // namespace

bool AcceptSmdKey(SmdRow row, int keyCode, const wxString& text)
{
    if (keyCode == WXK_RETURN || keyCode == WXK_BACK || keyCode == WXK_TAB)
        return true;

    const size_t n = text.length();
    if (row == SmdRow::Precision) {
        if (n <= 1 || n == 3)
            return IsDigit(keyCode);
        if (n == 2)
            return Eia96Power(keyCode).has_value();
        return true;
    }

    if (n == 0 || n == 4)
        return IsDigit(keyCode);
    if (n <= 3) {
        const bool isR = keyCode == 'R' || keyCode == 'r';
        return IsDigit(keyCode) || (isR && (n == 1 || !HasR(text)));
    }
    return true;
}

wxString SmdPrecisionReading(const wxString& code)
{
    if (code.length() < 3)
        return wxString();
    const int index = LeadingInt(code);
    if (index < 1 || index > 96)
        return wxString();
    const float multiplier = Eia96Multiplier(code.Last());
    if (multiplier == 0.0f)
        return wxString();
    const float value = static_cast<float>(eia96Values[index - 1]) * multiplier;
    return FormatResistance(value);
}

float SmdNormalCodeValue(const wxString& code)
{
    if (code.length() < 3)
        return 0.0f;
    const int mantissa = LeadingInt(code.Left(code.length() - 1));
    const int exponent = LeadingInt(code.Right(1));
    return static_cast<float>(mantissa * std::pow(10.0, exponent));
}

std::optional<wxString> SmdNormalReading(const wxString& code)
{
    if (HasR(code)) {
        // R marks the decimal point; the digits are shown as typed.
        wxString shown = code;
        shown.Replace("r", ".");
        shown.Replace("R", ".");
        return wxString(L"读数: ") + shown + L"Ω";
    }
    if (code.length() <= 4)
        return FormatResistance(SmdNormalCodeValue(code));
    return std::nullopt;
}
