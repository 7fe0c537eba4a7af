#include "node_voltage.h"

#include "messages.h"
#include "page_case.h"

namespace {

class NodePageTest : public testing::TestWithParam<PageCase> {};

TEST_P(NodePageTest, Solves)
{
    ExpectDecision(SolveNode(NodeField(GetParam().target), TextsOf(GetParam())), GetParam());
}

// Fields: U1, U2, R1, R2, R3, U3.
INSTANTIATE_TEST_SUITE_P(WorkedExample, NodePageTest, testing::Values(
    PageCase{kNodeU3, {"12", "8", "2000", "2000", "1000", ""}, "5.000", nullptr},
    PageCase{kNodeU1, {"", "8", "2000", "2000", "1000", "5"}, "12.000", nullptr},
    PageCase{kNodeU2, {"12", "", "2000", "2000", "1000", "5"}, "8.000", nullptr},
    PageCase{kNodeR1, {"12", "8", "", "2000", "1000", "5"}, "2000.000", nullptr},
    PageCase{kNodeR2, {"12", "8", "2000", "", "1000", "5"}, "2000.000", nullptr},
    PageCase{kNodeR3, {"12", "8", "2000", "2000", "", "5"}, "1000.000", nullptr}));

INSTANTIATE_TEST_SUITE_P(Plausibility, NodePageTest, testing::Values(
    // The node would sit above U2.
    PageCase{kNodeU3, {"12", "5", "1000", "1000", "1000", ""}, nullptr, kMsgCannotCompute},
    // R3 equal to R2 is not smaller.
    PageCase{kNodeR3, {"12", "9", "1000", "1000", "", "7"}, nullptr, kMsgCannotCompute},
    PageCase{kNodeU1, {"", "0", "1000", "1000", "1000", "0"}, "0.000", nullptr},
    // U2 must be positive, not just non-negative.
    PageCase{kNodeU2, {"0", "", "1000", "1000", "1000", "0"}, nullptr, kMsgCannotCompute},
    // U3 above a source.
    PageCase{kNodeU1, {"", "4", "2000", "2000", "1000", "5"}, nullptr, kMsgCannotCompute},
    PageCase{kNodeU2, {"4", "", "2000", "2000", "1000", "5"}, nullptr, kMsgCannotCompute},
    // R3 not below the other resistor.
    PageCase{kNodeR1, {"12", "8", "", "1000", "1000", "5"}, nullptr, kMsgCannotCompute},
    PageCase{kNodeR2, {"12", "8", "1000", "", "1000", "5"}, nullptr, kMsgCannotCompute},
    // A negative result.
    PageCase{kNodeR1, {"4", "8", "", "2000", "1000", "5"}, nullptr, kMsgCannotCompute}));

INSTANTIATE_TEST_SUITE_P(ZeroDivisors, NodePageTest, testing::Values(
    PageCase{kNodeU1, {"", "8", "2000", "2000", "0", "5"}, nullptr, kMsgCannotCompute},
    // 0/0: not a number, which no plausibility test catches.
    PageCase{kNodeU3, {"12", "8", "0", "0", "0", ""}, nullptr, kMsgCannotCompute},
    PageCase{kNodeR3, {"5", "5", "1000", "2000", "", "5"}, nullptr, kMsgCannotCompute},
    PageCase{kNodeR1, {"5", "15", "", "2000", "1000", "5"}, nullptr, kMsgCannotCompute}));

INSTANTIATE_TEST_SUITE_P(MissingInput, NodePageTest, testing::Values(
    PageCase{kNodeU3, {"12", "8", "2000", "", "1000", ""}, nullptr, kMsgMissingInput},
    PageCase{kNodeU3, {"12", "8", "2000", "", "1000", "3"}, nullptr, nullptr}));

} // namespace
