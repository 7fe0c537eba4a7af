/*
 * Runs SolveSeries over a table of field texts for a two-resistor divider, solving for each of the
 * four fields in turn. The rows rest on Ua = U总 * R2 / (R1 + R2), so 12 V over 10000 and 5000
 * gives 4.00. Results have two decimals here, against three on the regulator page.
 */
#include "series_divider.h"

#include "messages.h"
#include "page_case.h"

namespace {

class SeriesPageTest : public testing::TestWithParam<PageCase> {};

TEST_P(SeriesPageTest, Solves)
{
    // R2 is solved as 5000.00 although its field holds 777, so the target's old text has to be
    // ignored.
    ExpectDecision(SolveSeries(SeriesField(GetParam().target), TextsOf(GetParam())), GetParam());
}

// Fields: U总, R1, R2, Ua.
INSTANTIATE_TEST_SUITE_P(Cases, SeriesPageTest, testing::Values(
    PageCase{kSeriesU, {"", "1000", "1000", "5"}, "10.00", nullptr},
    PageCase{kSeriesUa, {"12", "10000", "5000", ""}, "4.00", nullptr},
    PageCase{kSeriesR1, {"12", "", "5000", "4"}, "10000.00", nullptr},
    PageCase{kSeriesR2, {"12", "10000", "777", "4"}, "5000.00", nullptr},
    PageCase{kSeriesUa, {"10", "1000", "2000", "1"}, "6.67", nullptr},
    // Ua above U总: negative results are written as they are.
    PageCase{kSeriesR1, {"5", "", "1000", "10"}, "-500.00", nullptr},
    // Zero divisors: nothing written.
    PageCase{kSeriesU, {"", "1000", "0", "5"}, nullptr, kMsgCannotCompute},
    PageCase{kSeriesR1, {"12", "", "5000", "0"}, nullptr, kMsgCannotCompute},
    PageCase{kSeriesR2, {"5", "1000", "", "5"}, nullptr, kMsgCannotCompute},
    PageCase{kSeriesUa, {"5", "0", "0", ""}, nullptr, kMsgCannotCompute},
    // Missing input.
    PageCase{kSeriesU, {"", "1000", "", "5"}, nullptr, kMsgMissingInput},
    PageCase{kSeriesU, {"9", "1000", "", "5"}, nullptr, nullptr}));

} // namespace
