// A quantity button press on each numeric page with random field texts.
// Whatever the texts, a written result is a finite number printed with the
// page's decimals that obeys the page's circuit law, up to the rounding of
// its printed decimals, and each other field, solved back with the result in
// place, comes back as it was. A refusal is one of the page's messages and
// says something true of the fields. And by physics: a press whose fields
// and answer a real circuit can have is computed (on the node page, where
// physics makes the circuit plausible too), and one whose fields a real
// circuit can have but whose answer none can is refused (the series page
// writes whatever its law gives).
#include "circuit_laws.h"
#include "fuzz_input.h"
#include "messages.h"
#include "node_voltage.h"
#include "number_text.h"
#include "parallel_resistance.h"

#include <cmath>

namespace {

// A refusal a page may give besides kMsgCannotCompute: whether it empties
// the page, and what it says of the fields, which must be true of them.
struct Refusal
{
    PageId page;
    const wchar_t* message;
    bool clears;
    bool (*holds)(size_t target, const FieldValues& v);
};

// «请输入正确的电阻»: a resistance given is none that a resistor has.
bool AResistanceGivenIsNoResistors(size_t target, const FieldValues& v)
{
    const CalculatorPage& page = Page(kParallelPage);
    for (size_t i = 0; i < v.size(); ++i)
        if (i != target && page.quantities[i] == Quantity::kResistance && !Physical(Quantity::kResistance, v[i]))
            return true;
    return false;
}

// «R总不能大于R1或R2»: R总 is given and not below the resistor given, as the
// total of a real parallel pair is below each of its resistors.
bool TotalGivenIsNotBelowAResistorGiven(size_t target, const FieldValues& v)
{
    if (target == kParallelRTotal)
        return false;
    const size_t other = target == kParallelR1 ? kParallelR2 : kParallelR1;
    return !(v[kParallelRTotal] < v[other]);
}

// «输出电压必须大于Ref»: Vout and Ref are given and Vout is not above Ref,
// where a real regulator's output stands.
bool VoutGivenIsNotAboveRef(size_t target, const FieldValues& v)
{
    return target != kRegulatorVout && target != kRegulatorRef && !(v[kRegulatorVout] > v[kRegulatorRef]);
}

const Refusal kRefusals[] = {
    {kParallelPage, kMsgWrongResistance, true, AResistanceGivenIsNoResistors},
    {kParallelPage, kMsgTotalTooLarge, false, TotalGivenIsNotBelowAResistorGiven},
    {kRegulatorPage, kMsgVoutBelowRef, false, VoutGivenIsNotAboveRef},
};

const Refusal* FindRefusal(PageId page, const wxString& m)
{
    for (const Refusal& r : kRefusals)
        if (r.page == page && m == r.message)
            return &r;
    return nullptr;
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

// What physics says of a press, with the fields as the page read them: the
// fields given hold a value no real circuit has; the law does not fix the
// target, or fixes it within rounding of zero, where a resistor becomes a
// wire; the law's value for the target is one a real circuit has; or it is
// below zero.
enum class Physics { kNoCircuit, kUndecided, kAnswer, kNoAnswer };

struct Verdict
{
    Physics physics = Physics::kUndecided;
    double answer = 0; // the law's value for the target
    double spread = 0; // how far the page's may lie from it
};

Verdict Judge(const CalculatorPage& page, size_t target, const FieldValues& v)
{
    Verdict verdict;
    for (size_t i = 0; i < v.size(); ++i)
        if (i != target && !Physical(page.quantities[i], v[i]))
            verdict.physics = Physics::kNoCircuit;
    // Where the law leaves the quantity free, or fixes it only up to rounding
    // noise (a divisor that cancels to nothing), any value is as good.
    verdict.spread = LawSolutionSpread(page.law, v, target);
    if (!std::isfinite(verdict.spread) || verdict.physics == Physics::kNoCircuit)
        return verdict;
    verdict.answer = LawSolution(page.law, v, target);
    const Quantity quantity = page.quantities[target];
    if (Physical(quantity, verdict.answer - verdict.spread) && Physical(quantity, verdict.answer + verdict.spread))
        verdict.physics = Physics::kAnswer;
    else if (verdict.answer + verdict.spread < 0)
        verdict.physics = Physics::kNoAnswer;
    return verdict;
}

// The node page also refuses values a real circuit has that it finds
// implausible for its circuit: a node above a source, R3 not the least
// resistor. A node that both sources hold at three times its voltage or
// more is plausible by physics: both feed it, so it lies below them, and
// its current U3/R3, at least 2·U3/R1 + 2·U3/R2, makes R3 at most half of
// R1 ∥ R2. With the answer known to a part in 10^9 at either end.
bool PlausibleNode(size_t target, const FieldValues& v, const Verdict& verdict)
{
    if (!(verdict.spread <= 1e-9 * std::fabs(verdict.answer)))
        return false;
    for (const double end : {verdict.answer - verdict.spread, verdict.answer + verdict.spread}) {
        FieldValues solved = v;
        solved[target] = end;
        const double u3 = solved[kNodeU3];
        if (!(u3 > 0 && 3 * u3 <= solved[kNodeU1] && 3 * u3 <= solved[kNodeU2]))
            return false;
    }
    return true;
}

// The law with the written result, and what physics asks of the decision.
void CheckPhysics(PageId id, size_t target, const FieldValues& v, const SolveDecision& d, const wxString& what)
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

    const Verdict verdict = Judge(page, target, v);
    // «这组数据无法计算!» on any page but the node page: the law fixes no value.
    if (d.message == kMsgCannotCompute && id != kNodePage)
        FUZZ_CHECK(!std::isfinite(verdict.spread), what + " the law fixes the value here");
    if (verdict.physics == Physics::kAnswer && (id != kNodePage || PlausibleNode(target, v, verdict)))
        FUZZ_CHECK(d.writeResult, what + wxString::Format(" a real circuit has %.17g here", verdict.answer));
    // The series page writes whatever its law gives, a negative resistor too.
    if (verdict.physics == Physics::kNoAnswer && id != kSeriesPage)
        FUZZ_CHECK(!d.writeResult, what + wxString::Format(" no real circuit has %.17g here", verdict.answer));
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

    // Every source given: a result, or a refusal that says why. A result that
    // is no finite number is refused with «这组数据无法计算!» on every page.
    const FieldValues v = ReadFields(texts);
    if (!d.writeResult) {
        const Refusal* refusal = FindRefusal(id, d.message);
        FUZZ_CHECK(refusal || d.message == kMsgCannotCompute, what);
        if (refusal)
            FUZZ_CHECK(refusal->holds(target, v) && d.clearFields == refusal->clears, what);
        else
            FUZZ_CHECK(!d.clearFields, what);
    }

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
