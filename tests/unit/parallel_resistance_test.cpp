#include "parallel_resistance.h"

#include "messages.h"
#include "page_case.h"

namespace {

class ParallelPageTest : public testing::TestWithParam<PageCase> {};

TEST_P(ParallelPageTest, Solves)
{
    ExpectDecision(SolveParallel(ParallelField(GetParam().target), TextsOf(GetParam())), GetParam());
}

// Fields: R1, R2, R总.
INSTANTIATE_TEST_SUITE_P(Cases, ParallelPageTest, testing::Values(
    PageCase{kParallelR1, {"", "30", "20"}, "60.000", nullptr},
    PageCase{kParallelR2, {"60", "", "20"}, "30.000", nullptr},
    PageCase{kParallelRTotal, {"100", "100", ""}, "50.000", nullptr},
    PageCase{kParallelR1, {"999", "30", "20"}, "60.000", nullptr},
    // Ordering: the other resistor must exceed the total, strictly.
    PageCase{kParallelR1, {"", "20", "20"}, nullptr, kMsgTotalTooLarge},
    PageCase{kParallelR2, {"10", "", "20"}, nullptr, kMsgTotalTooLarge},
    PageCase{kParallelR1, {"", "20.001", "20"}, "400020.000", nullptr},
    // Sign: checked after the ordering, and it empties the page.
    PageCase{kParallelR1, {"", "5", "0"}, nullptr, kMsgWrongResistance, true},
    PageCase{kParallelR1, {"", "-5", "-10"}, nullptr, kMsgWrongResistance, true},
    PageCase{kParallelR1, {"", "5", "."}, nullptr, kMsgWrongResistance, true},
    PageCase{kParallelRTotal, {"0", "10", ""}, nullptr, kMsgWrongResistance, true},
    PageCase{kParallelRTotal, {"10", "0", ""}, nullptr, kMsgWrongResistance, true},
    PageCase{kParallelRTotal, {"-5", "10", ""}, "-10.000", nullptr},
    // R1 = −R2: a zero divisor.
    PageCase{kParallelRTotal, {"-10", "10", ""}, nullptr, kMsgCannotCompute},
    // Missing input.
    PageCase{kParallelR1, {"", "", ""}, nullptr, kMsgMissingInput},
    PageCase{kParallelR1, {"5", "", "2"}, nullptr, nullptr}));

} // namespace
