/*
 * Runs SolveRegulator over a table of field texts, with each of the four fields taking its turn as
 * the target. A row names the target and the texts of all four fields, then gives the result text
 * or the message that ExpectDecision is to compare with the decision. The last row has neither,
 * because a source is missing while the target already holds text.
 */
#include "regulator.h"

#include "messages.h"
#include "page_case.h"

namespace {

class RegulatorPageTest : public testing::TestWithParam<PageCase> {};

TEST_P(RegulatorPageTest, Solves)
{
    // The target's own text is passed in with the others, yet it must not affect the result: R1
    // holding 1 still solves to 240.000, from 720 / (5 / 1.25 - 1).
    ExpectDecision(SolveRegulator(RegulatorField(GetParam().target), TextsOf(GetParam())), GetParam());
}

// Fields: R1, R2, Vout, Ref.
INSTANTIATE_TEST_SUITE_P(Cases, RegulatorPageTest, testing::Values(
    PageCase{kRegulatorVout, {"240", "720", "", "1.25"}, "5.000", nullptr},
    PageCase{kRegulatorR1, {"", "720", "5", "1.25"}, "240.000", nullptr},
    PageCase{kRegulatorR2, {"240", "", "5", "1.25"}, "720.000", nullptr},
    PageCase{kRegulatorRef, {"240", "720", "5", ""}, "1.250", nullptr},
    PageCase{kRegulatorR1, {"1", "720", "5", "1.25"}, "240.000", nullptr},
    // Vout must exceed Ref, strictly.
    PageCase{kRegulatorR1, {"", "720", "1.25", "1.25"}, nullptr, kMsgVoutBelowRef},
    PageCase{kRegulatorR2, {"240", "", "1.25", "1.25"}, nullptr, kMsgVoutBelowRef},
    PageCase{kRegulatorR2, {"240", "", "1", "1.25"}, nullptr, kMsgVoutBelowRef},
    PageCase{kRegulatorR2, {"240", "", "1.26", "1.25"}, "1.920", nullptr},
    // Zero divisors.
    PageCase{kRegulatorVout, {"0", "720", "", "1.25"}, nullptr, kMsgCannotCompute},
    PageCase{kRegulatorR2, {"240", "", "5", "0"}, nullptr, kMsgCannotCompute},
    PageCase{kRegulatorRef, {"240", "-240", "5", ""}, nullptr, kMsgCannotCompute},
    // Missing input, also after a reset emptied Ref.
    PageCase{kRegulatorVout, {"240", "720", "", ""}, nullptr, kMsgMissingInput},
    PageCase{kRegulatorVout, {"240", "720", "3", ""}, nullptr, nullptr}));

} // namespace
