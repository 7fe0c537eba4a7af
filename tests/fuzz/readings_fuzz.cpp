// The SMD code decoders and the reading text, on arbitrary codes and on
// every kind of float (NaN, infinities, subnormals, negative zero). A
// reading is either empty or starts with «读数:», is valid UTF-8, and is the
// reading that the code or value calls for, computed here on its own.
#include "fuzz_input.h"
#include "resistance_text.h"
#include "smd_codes.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const wxString kPrefix = L"读数:";

void CheckShape(const wxString& reading, const wxString& what)
{
    FUZZ_CHECK(reading.empty() || reading.StartsWith(kPrefix), what + L" reading «" + reading + L"»");
    const std::string bytes = reading.utf8_string();
    FUZZ_CHECK(IsValidUtf8(bytes), what);
    FUZZ_CHECK(wxString::FromUTF8(bytes.data(), bytes.size()) == reading, what);
}

wxString Fixed2(double v)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

// The reading of a finite value: up to and including 1000 Ω in ohms, up to
// and including 1 MΩ in kilo-ohms, above that in mega-ohms; the scaled
// value is the single-precision quotient.
wxString ExpectedReading(float v)
{
    if (v <= 1000.0f)
        return L"读数: " + Fixed2(v) + L"Ω";
    if (v <= 1000000.0f)
        return L"读数: " + Fixed2(v / 1000.0f) + L"KΩ";
    return L"读数: " + Fixed2(v / 1000000.0f) + L"MΩ";
}

wxString FloatText(float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return wxString::Format("float %.9g (bits %08x)", v, bits);
}

void Resistance(FuzzInput& in)
{
    const uint32_t bits = in.U32();
    float v;
    std::memcpy(&v, &bits, sizeof v);
    const wxString reading = FormatResistance(v);
    const wxString what = FloatText(v);
    CheckShape(reading, what);
    FUZZ_CHECK(reading.StartsWith(kPrefix), what);
    if (std::isfinite(v))
        FUZZ_CHECK(reading == ExpectedReading(v), what + L" reading «" + reading + L"» expected «" + ExpectedReading(v) + L"»");
}

bool IsCSpace(wxUniChar c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The number at the start of a text as atoi reads it, held within int.
long long LeadingNumber(const wxString& s)
{
    size_t i = 0;
    while (i < s.length() && IsCSpace(s[i]))
        ++i;
    bool negative = false;
    if (i < s.length() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    long long n = 0;
    for (; i < s.length() && s[i] >= '0' && s[i] <= '9'; ++i)
        n = std::min<long long>(n * 10 + (s[i].GetValue() - '0'), 1LL << 40);
    n = negative ? -n : n;
    return std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, n));
}

float LetterMultiplier(wxUniChar c)
{
    static const wchar_t letters[] = L"yxabcdef";
    static const float multipliers[] = {0.01f, 0.1f, 1, 10, 100, 1000, 10000, 100000};
    const wxUniChar lower = c >= 'A' && c <= 'Z' ? wxUniChar(c.GetValue() + 32) : c;
    for (int i = 0; i < 8; ++i)
        if (lower == letters[i])
            return multipliers[i];
    return 0;
}

// E96 significand of code k (1 to 96): 10^((k-1)/96), three digits.
int E96(int k) { return int(std::lround(100 * std::pow(10.0, (k - 1) / 96.0))); }

void Precision(const wxString& code)
{
    const wxString reading = SmdPrecisionReading(code);
    const wxString what = L"precision code «" + code + L"»";
    CheckShape(reading, what);

    wxString expected;
    const long long index = LeadingNumber(code);
    if (code.length() >= 3 && index >= 1 && index <= 96) {
        const float multiplier = LetterMultiplier(code.Last());
        if (multiplier != 0)
            expected = ExpectedReading(float(E96(int(index))) * multiplier);
    }
    FUZZ_CHECK(reading == expected, what + L" reading «" + reading + L"» expected «" + expected + L"»");
}

void Normal(const wxString& code)
{
    const auto reading = SmdNormalReading(code);
    const wxString what = L"ordinary code «" + code + L"»";
    if (reading)
        CheckShape(*reading, what);

    if (code.Contains("r") || code.Contains("R")) {
        wxString shown = code;
        for (size_t i = 0; i < shown.length(); ++i)
            if (shown[i] == 'r' || shown[i] == 'R')
                shown[i] = '.';
        FUZZ_CHECK(reading && *reading == L"读数: " + shown + L"Ω", what);
    } else if (code.length() <= 4) {
        float value = 0;
        if (code.length() >= 3) {
            const long long mantissa = LeadingNumber(code.Left(code.length() - 1));
            const wxUniChar last = code.Last();
            const int exponent = last >= '0' && last <= '9' ? int(last.GetValue() - '0') : 0;
            value = float(double(mantissa) * std::pow(10.0, exponent));
        }
        FUZZ_CHECK(reading && *reading == ExpectedReading(value), what);
        FUZZ_CHECK(SmdNormalCodeValue(code) == value, what);
    } else {
        FUZZ_CHECK(!reading, what);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    switch (in.Byte() % 3) {
    case 0: Resistance(in); break;
    case 1: Precision(in.Text(8)); break;
    default: Normal(in.Text(8)); break;
    }
    return 0;
}
