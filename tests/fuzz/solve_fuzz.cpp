// A quantity button press on each numeric page with random field texts.
// Whatever the texts, a written result is a finite number printed with the
// page's decimals and a refusal is the one the page's rules call for. Every
// result obeys the page's circuit law, up to the rounding of its printed
// decimals; where the law fixes the quantity the page gives a result unless
// its own rules reject that value; and each other field, solved back with
// the result in place, comes back as it was.
#include "circuit_laws.h"
#include "fuzz_input.h"
#include "messages.h"
#include "number_text.h"
#include "page_rules.h"

#include <cmath>

namespace {

// The messages a page may show; a result that is no finite number is
// refused with L"这组数据无法计算!" on every page.
bool IsPageMessage(PageId page, const wxString& m)
{
    if (m == kMsgMissingInput || m == kMsgCannotCompute)
        return true;
    if (page == kParallelPage)
        return m == kMsgWrongResistance || m == kMsgTotalTooLarge;
    if (page == kRegulatorPage)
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

wxString FieldName(const CalculatorPage& page, size_t field)
{
    return wxString::FromUTF8(page.fieldNames[field]);
}

wxString Describe(const CalculatorPage& page, size_t target, const FieldTexts& texts, const SolveDecision& d)
{
    wxString s = wxString::Format("%s page, solving %s, fields", page.name, FieldName(page, target));
    for (size_t i = 0; i < texts.size(); ++i)
        s << " " << FieldName(page, i) << L" «" << texts[i] << L"»";
    s << wxString::Format(L": write %d «%s», clear %d, message «%s»", d.writeResult, d.resultText,
                          d.clearFields, d.message);
    return s;
}

// The page's law with the written result, and whether the page had to write.
void CheckPhysics(PageId id, size_t target, const FieldValues& v, const SolveDecision& d,
                  const wxString& what)
{
    const CalculatorPage& page = Page(id);
    if (d.writeResult) {
        FieldValues written = v;
        written[target] = StrToDouble(d.resultText);
        const double sum = LawSum(page.law, written);
        const double allowed = LawAllowance(page, written, target);
        FUZZ_CHECK(std::fabs(sum) <= allowed,
                   what + wxString::Format(" law sum %.17g, allowed %.17g", sum, allowed));
    }

    // Where the law leaves the quantity free, or fixes it only up to rounding
    // noise (a divisor that cancels to nothing), any decision is as good.
    const double spread = LawSolutionSpread(page.law, v, target);
    if (!std::isfinite(spread))
        return;
    Verdict verdict = Verdict::kHold;
    if (id == kNodePage) {
        FieldValues solved = v;
        solved[target] = LawSolution(page.law, v, target);
        verdict = NodeRules(target, solved, spread);
    }
    if (verdict == Verdict::kHold)
        FUZZ_CHECK(d.writeResult, what + " the circuit has a value here");
    if (verdict == Verdict::kFail)
        FUZZ_CHECK(!d.writeResult, what + " the page's rules reject the circuit's value");
}

// One press, with every check that applies to it.
SolveDecision Press(PageId id, size_t target, const FieldTexts& texts)
{
    const CalculatorPage& page = Page(id);
    const SolveDecision d = page.solve(target, texts);
    const wxString what = Describe(page, target, texts, d);

    if (d.writeResult) {
        FUZZ_CHECK(IsFixedText(d.resultText, page.decimals), what);
        FUZZ_CHECK(std::isfinite(StrToDouble(d.resultText)), what);
        FUZZ_CHECK(d.message.empty() && !d.clearFields, what);
    }
    if (!d.message.empty())
        FUZZ_CHECK(IsPageMessage(id, d.message), what);

    // An empty source: nothing computed, and a word only if the target is
    // empty too.
    bool sourceMissing = false;
    for (size_t i = 0; i < texts.size(); ++i)
        if (i != target && texts[i].empty())
            sourceMissing = true;
    if (sourceMissing) {
        FUZZ_CHECK(!d.writeResult && !d.clearFields, what);
        FUZZ_CHECK(d.message == (texts[target].empty() ? wxString(kMsgMissingInput) : wxString()), what);
        return d;
    }

    const FieldValues v = ReadFields(texts);
    const RuleRefusal rule = InputRuleRefusal(id, target, v);
    if (rule.message) {
        FUZZ_CHECK(!d.writeResult && d.message == rule.message && d.clearFields == rule.clears,
                   what + L" expected «" + rule.message + L"»");
        return d;
    }
    // Past the input rules, a page refuses only a result it cannot use.
    if (!d.writeResult)
        FUZZ_CHECK(d.message == kMsgCannotCompute && !d.clearFields, what);

    // With infinities, NaN or values near the ends of the double range in the
    // fields, a written result is still a finite number (above), but the
    // roundings there are not relative and the law's allowances do not hold.
    if (InPreciseRange(v, target))
        CheckPhysics(id, target, v, d, what);
    return d;
}

// Field texts: empty, numbers as typed, numbers built from pieces that matter
// to a number reader, or any text.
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
    if (mode % 4 == 2) {
        // Up to seven digits with a point before one of them, or none.
        const uint8_t shape = in.Byte();
        const int digits = 1 + shape % 7, point = (shape / 7) % 8;
        for (int i = 0; i < digits; ++i) {
            if (i == point)
                s += '.';
            s += wxUniChar('0' + in.Byte() % 10);
        }
        return s;
    }
    const int count = 1 + in.Byte() % 5;
    for (int i = 0; i < count; ++i)
        s += pieces[in.Byte() % (sizeof pieces / sizeof pieces[0])];
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const PageId id = PageId(in.Byte() % kPageCount);
    const CalculatorPage& page = Page(id);
    const size_t target = in.Byte() % page.fieldCount();
    FieldTexts texts;
    for (size_t i = 0; i < page.fieldCount(); ++i)
        texts.push_back(FieldText(in));

    const SolveDecision d = Press(id, target, texts);
    if (!d.writeResult)
        return 0;

    // Solving back: the result in its field, another field emptied and solved.
    FieldValues forward = ReadFields(texts);
    forward[target] = StrToDouble(d.resultText);
    for (size_t k = 0; k < page.fieldCount(); ++k) {
        if (k == target)
            continue;
        FieldTexts back = texts;
        back[target] = d.resultText;
        back[k].clear();
        const SolveDecision b = Press(id, k, back);
        if (!b.writeResult || !InPreciseRange(forward))
            continue;
        FieldValues solved = forward;
        solved[k] = StrToDouble(b.resultText);
        const double allowed = SolveBackAllowance(page, forward, solved, target, k);
        FUZZ_CHECK(std::fabs(solved[k] - forward[k]) <= allowed,
                   Describe(page, target, texts, d)
                       + wxString::Format(L" solved back %s as «%s», allowed %.17g", FieldName(page, k),
                                          b.resultText, allowed));
    }
    return 0;
}
