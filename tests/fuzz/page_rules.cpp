#include "page_rules.h"

#include "messages.h"
#include "node_voltage.h"
#include "parallel_resistance.h"
#include "regulator.h"

#include <initializer_list>

namespace {

constexpr std::size_t kZero = kNoField; // stands for 0 V or 0 Ω in a rule

// One rule: the value of `low` stays below that of `high` (or equal, when
// not strict).
struct Order
{
    std::size_t low;
    std::size_t high;
    bool strict;
};

Verdict Judge(const Order& o, std::size_t target, const FieldValues& v, double slack)
{
    const double low = o.low == kZero ? 0.0 : v[o.low];
    const double high = o.high == kZero ? 0.0 : v[o.high];
    const double margin = high - low;
    if (o.low != target && o.high != target)
        slack = 0;
    if (margin > slack)
        return Verdict::kHold;
    if (margin < -slack)
        return Verdict::kFail;
    if (slack == 0)
        return o.strict ? Verdict::kFail : Verdict::kHold;
    return Verdict::kBorderline;
}

} // namespace

RuleRefusal InputRuleRefusal(PageId page, std::size_t target, const FieldValues& v)
{
    RuleRefusal r;
    if (page == kParallelPage) {
        const double r1 = v[kParallelR1], r2 = v[kParallelR2], total = v[kParallelRTotal];
        if (target == kParallelRTotal) {
            if (!(r2 > 0 && r1 != 0))
                r = {kMsgWrongResistance, true};
        } else {
            const double other = target == kParallelR1 ? r2 : r1;
            if (!(other > total))
                r = {kMsgTotalTooLarge, false};
            else if (!(total > 0 && other > 0))
                r = {kMsgWrongResistance, true};
        }
    } else if (page == kRegulatorPage && (target == kRegulatorR1 || target == kRegulatorR2)) {
        if (!(v[kRegulatorVout] > v[kRegulatorRef]))
            r = {kMsgVoutBelowRef, false};
    }
    return r;
}

Verdict NodeRules(std::size_t target, const FieldValues& v, double slack)
{
    const bool voltage = target == kNodeU1 || target == kNodeU2 || target == kNodeU3;
    const Order sign{kZero, target, target == kNodeU2};
    const Order first = voltage ? Order{kNodeU3, kNodeU1, false} : Order{kNodeR3, kNodeR1, true};
    const Order second = voltage ? Order{kNodeU3, kNodeU2, false} : Order{kNodeR3, kNodeR2, true};

    Verdict verdict = Verdict::kHold;
    for (const Order& o : {sign, first, second}) {
        const Verdict one = Judge(o, target, v, slack);
        if (one == Verdict::kFail)
            return Verdict::kFail;
        if (one == Verdict::kBorderline)
            verdict = Verdict::kBorderline;
    }
    return verdict;
}
