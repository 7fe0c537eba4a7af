// The calculator pages on random circuits, judged by the circuits' laws: for
// every field, the page's result obeys the law up to the rounding of its
// printed decimals, and every other field, solved back with that result in
// place, comes back to its value.
#include "circuit_laws.h"
#include "number_text.h"
#include "random_circuits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

// Fixed, so every run sees the same circuits; a failure names its circuit.
constexpr std::uint64_t kSeed = 20261216;
constexpr int kCircuitsPerPage = 200;

std::string Show(const FieldTexts& texts)
{
    std::string s;
    for (const wxString& t : texts)
        s += " «" + t.utf8_string() + "»";
    return s;
}

// The press of field `target`'s button with `texts` as the page holds them:
// a result, checked against the law. Fills `values` with the fields' values,
// the result in place.
bool SolvesByTheLaw(const CalculatorPage& page, std::size_t target, const FieldTexts& texts,
                    FieldValues& values, wxString& result)
{
    const SolveDecision d = page.solve(target, texts);
    const std::string what = std::string(page.name) + " page, solving " + page.fieldNames[target]
                           + " from" + Show(texts);
    if (!d.writeResult || !d.message.empty() || d.clearFields) {
        ADD_FAILURE() << what << ": no result, message «" << d.message.utf8_string() << "»";
        return false;
    }
    values = ReadFields(texts);
    values[target] = StrToDouble(d.resultText);
    result = d.resultText;

    // With a slope this small the allowances below would be unbounded, and the
    // checks could not fail.
    EXPECT_GT(SlopeFloor(page.law, values, target), 0) << what;
    const double sum = LawSum(page.law, values);
    EXPECT_LE(std::fabs(sum), LawAllowance(page, values, target))
        << what << ": wrote «" << result.utf8_string() << "», law sum " << sum;
    return true;
}

class CircuitLawTest : public testing::TestWithParam<PageId> {};

TEST_P(CircuitLawTest, EveryResultObeysTheLawAndSolvesBack)
{
    const CalculatorPage& page = Page(GetParam());
    std::mt19937_64 rng(kSeed + GetParam());
    for (int n = 0; n < kCircuitsPerPage && !HasFailure(); ++n) {
        FieldTexts circuit;
        for (double x : RandomCircuit(GetParam(), rng))
            circuit.push_back(ExactText(x));
        SCOPED_TRACE("seed " + std::to_string(kSeed + GetParam()) + ", circuit " + std::to_string(n)
                     + ":" + Show(circuit));

        for (std::size_t target = 0; target < page.fieldCount(); ++target) {
            FieldTexts asked = circuit;
            asked[target].clear();
            FieldValues forward;
            wxString result;
            if (!SolvesByTheLaw(page, target, asked, forward, result))
                continue;

            for (std::size_t k = 0; k < page.fieldCount(); ++k) {
                if (k == target)
                    continue;
                FieldTexts back = circuit;
                back[target] = result;
                back[k].clear();
                FieldValues solved;
                wxString again;
                if (!SolvesByTheLaw(page, k, back, solved, again))
                    continue;
                const double allowed = SolveBackAllowance(page, forward, solved, target, k);
                EXPECT_LE(std::fabs(solved[k] - forward[k]), allowed)
                    << page.fieldNames[target] << " written «" << result.utf8_string() << "», "
                    << page.fieldNames[k] << " solved back as «" << again.utf8_string() << "»";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, CircuitLawTest,
                         testing::Values(kSeriesPage, kParallelPage, kRegulatorPage, kNodePage),
                         [](const testing::TestParamInfo<PageId>& info) {
                             return std::string(Page(info.param).name);
                         });

} // namespace
