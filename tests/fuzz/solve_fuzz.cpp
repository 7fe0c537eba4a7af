// A quantity button press on each numeric page with random field texts.
// Whatever the texts, a written result is a finite number printed with the
// page's decimals, a refusal carries one of the page's messages, and the
// decision is the one that the page's formulas and checks, computed here
// on their own, call for.
#include "fuzz_input.h"
#include "messages.h"
#include "node_voltage.h"
#include "parallel_resistance.h"
#include "regulator.h"
#include "series_divider.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Expected
{
    bool write = false;
    double value = 0;
    bool clear = false;
    wxString message;
};

// The value a field's text stands for: the C library's reading ("C" locale).
double Value(const wxString& text) { return std::strtod(text.utf8_string().c_str(), nullptr); }

// The computation of one press, on the values of the page's fields.
Expected Compute(int page, size_t t, const std::vector<double>& v)
{
    Expected e;
    auto result = [&e](double x) { e.write = true; e.value = x; };
    auto refuse = [&e](const wchar_t* m, bool clear = false) { e.message = m; e.clear = clear; };
    switch (page) {
    case 0: { // U总, R1, R2, Ua
        const double u = v[0], r1 = v[1], r2 = v[2], ua = v[3];
        const double x[] = {((r2 + r1) * ua) / r2, ((r2 * u) / ua) - r2, (r1 * ua) / (u - ua), (r2 * u) / (r2 + r1)};
        result(x[t]);
        break;
    }
    case 1: { // R1, R2, R总
        const double r1 = v[0], r2 = v[1], total = v[2];
        if (t == 2) {
            if (r2 > 0 && r1 != 0) result((r2 * r1) / (r2 + r1));
            else refuse(kMsgWrongResistance, true);
        } else {
            const double other = t == 0 ? r2 : r1;
            if (!(other > total)) refuse(kMsgTotalTooLarge);
            else if (!(total > 0 && other > 0)) refuse(kMsgWrongResistance, true);
            else result((total * other) / (other - total));
        }
        break;
    }
    case 2: { // R1, R2, Vout, Ref
        const double r1 = v[0], r2 = v[1], vout = v[2], ref = v[3];
        if (t <= 1 && !(vout > ref)) refuse(kMsgVoutBelowRef);
        else if (t == 0) result((ref * r2) / (vout - ref));
        else if (t == 1) result(((vout - ref) * r1) / ref);
        else if (t == 2) result(((ref * r2) / r1) + ref);
        else result(vout / ((r2 / r1) + 1.0));
        break;
    }
    default: { // U1, U2, R1, R2, R3, U3
        const double u1 = v[0], u2 = v[1], r1 = v[2], r2 = v[3], r3 = v[4], u3 = v[5];
        double x = 0;
        bool rejected = false;
        switch (t) {
        case 0: x = ((u3 * r1) / r3 - ((u2 - u3) * r1) / r2) + u3; rejected = x < 0 || u3 > x || u3 > u2; break;
        case 1: x = ((u3 * r2) / r3 - ((u1 - u3) * r2) / r1) + u3; rejected = x <= 0 || u3 > x || u3 > u1; break;
        case 2: x = ((r3 * r2) * (u1 - u3)) / (u3 * r2 - (u2 - u3) * r3); rejected = x < 0 || r3 >= r2 || r3 >= x; break;
        case 3: x = ((u2 - u3) * (r3 * r1)) / (u3 * r1 - (u1 - u3) * r3); rejected = x < 0 || r3 >= x || r3 >= r1; break;
        case 4: x = ((u3 * r1) * r2) / ((u1 - u3) * r2 + (u2 - u3) * r1); rejected = x < 0 || x >= r2 || x >= r1; break;
        default: x = ((r1 * u2) * r3 + (r2 * u1) * r3) / ((r3 * r1 + r2 * r1) + r3 * r2); rejected = x < 0 || x > u1 || x > u2; break;
        }
        if (rejected) refuse(kMsgCannotCompute);
        else result(x);
        break;
    }
    }
    // Nothing that is not a finite number is ever written.
    if (e.write && !std::isfinite(e.value)) {
        e.write = false;
        refuse(kMsgCannotCompute);
    }
    return e;
}

SolveDecision Press(int page, size_t target, const FieldTexts& texts)
{
    switch (page) {
    case 0: return SolveSeries(SeriesField(target), texts);
    case 1: return SolveParallel(ParallelField(target), texts);
    case 2: return SolveRegulator(RegulatorField(target), texts);
    default: return SolveNode(NodeField(target), texts);
    }
}

// The messages a page may show; a result that is no finite number is
// refused with L"这组数据无法计算!" on every page.
bool IsPageMessage(int page, const wxString& m)
{
    if (m == kMsgMissingInput || m == kMsgCannotCompute)
        return true;
    if (page == 1)
        return m == kMsgWrongResistance || m == kMsgTotalTooLarge;
    if (page == 2)
        return m == kMsgVoutBelowRef;
    return false;
}

// A written result: optional minus, digits, a point, exactly the decimals.
bool IsFixedText(const wxString& s, int decimals)
{
    size_t i = s.StartsWith("-") ? 1 : 0;
    const size_t intStart = i;
    while (i < s.length() && s[i] >= '0' && s[i] <= '9')
        ++i;
    if (i == intStart || i >= s.length() || s[i] != '.')
        return false;
    const size_t fracStart = ++i;
    while (i < s.length() && s[i] >= '0' && s[i] <= '9')
        ++i;
    return i == s.length() && int(i - fracStart) == decimals;
}

wxString Describe(int page, size_t target, const FieldTexts& texts, const SolveDecision& d)
{
    wxString s = wxString::Format("page %d, target %zu, fields", page, target);
    for (const wxString& t : texts)
        s << L" «" << t << L"»";
    s << wxString::Format(L": write %d «%s», clear %d, message «%s»", d.writeResult, d.resultText,
                          d.clearFields, d.message);
    return s;
}

// Field texts: empty, numbers built from pieces that matter to a number
// reader, or any text.
wxString FieldText(FuzzInput& in)
{
    static const wchar_t* const pieces[] = {
        L"0", L"1", L"2", L"5", L"9", L"10", L"1000", L".", L"e", L"E", L"-", L"+", L" ", L"e-", L"e+", L"00",
        L"inf", L"nan", L"1e999", L"1e308", L"1e-320", L"-0", L"0x1p4", L"4.9e-324", L"1.7976931348623157e308",
        L"abc", L"总", L"12abc", L"1.25", L"99999999", L"2.5e-7",
    };
    const uint8_t mode = in.Byte();
    if (mode % 4 == 0)
        return wxString();
    if (mode % 4 == 3)
        return in.Text(24);
    wxString s;
    const int count = 1 + in.Byte() % 5;
    for (int i = 0; i < count; ++i)
        s += pieces[in.Byte() % (sizeof pieces / sizeof pieces[0])];
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const size_t fieldCounts[] = {4, 3, 4, 6};
    static const int decimals[] = {2, 3, 3, 3};

    FuzzInput in(data, size);
    const int page = in.Byte() % 4;
    const size_t target = in.Byte() % fieldCounts[page];
    FieldTexts texts;
    for (size_t i = 0; i < fieldCounts[page]; ++i)
        texts.push_back(FieldText(in));

    const SolveDecision d = Press(page, target, texts);
    const wxString what = Describe(page, target, texts, d);

    // The general promises.
    if (d.writeResult) {
        FUZZ_CHECK(IsFixedText(d.resultText, decimals[page]), what);
        FUZZ_CHECK(std::isfinite(std::strtod(d.resultText.utf8_string().c_str(), nullptr)), what);
        FUZZ_CHECK(d.message.empty(), what);
    }
    if (!d.message.empty())
        FUZZ_CHECK(IsPageMessage(page, d.message), what);
    if (d.clearFields)
        FUZZ_CHECK(page == 1 && d.message == kMsgWrongResistance && !d.writeResult, what);

    // The decision itself, computed independently.
    bool sourceMissing = false;
    std::vector<double> values(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i != target && texts[i].empty())
            sourceMissing = true;
        values[i] = Value(texts[i]);
    }
    Expected e;
    if (!sourceMissing)
        e = Compute(page, target, values);
    if (sourceMissing && texts[target].empty())
        e.message = kMsgMissingInput;

    FUZZ_CHECK(d.writeResult == e.write, what);
    FUZZ_CHECK(d.clearFields == e.clear, what);
    FUZZ_CHECK(d.message == e.message, what + L" expected «" + e.message + L"»");
    if (e.write) {
        char printed[400];
        std::snprintf(printed, sizeof printed, "%.*f", decimals[page], e.value);
        FUZZ_CHECK(d.resultText == printed, what + L" expected «" + printed + L"»");
    }
    return 0;
}
