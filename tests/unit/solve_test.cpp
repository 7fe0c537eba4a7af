#include "solve.h"

#include "messages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Sums the other fields, so each test can see which inputs reached it.
Outcome Sum(const FieldValues& v)
{
    // The target arrives as NaN. Adding it would make the whole sum NaN, so it is skipped.
    double s = 0;
    for (double x : v)
        if (!std::isnan(x))
            s += x;
    return Outcome::Of(s);
}

TEST(DecideSolve, WritesTheFormattedResultWhenEverySourceIsFilled)
{
    const SolveDecision d = DecideSolve({"old", "1.5", "2"}, 0, Sum, 2);
    EXPECT_TRUE(d.writeResult);
    EXPECT_EQ(d.resultText, "3.50");
    EXPECT_TRUE(d.message.empty());
    EXPECT_FALSE(d.clearFields);
}

TEST(DecideSolve, TheTargetNeverEntersTheFormula)
{
    // Filled from inside the formula by reference. The size check below stops the test before
    // indexing if the formula never ran.
    FieldValues seen;
    DecideSolve({"1", "99", "2"}, 1, [&](const FieldValues& v) { seen = v; return Outcome::Of(0); }, 3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], 1);
    // NaN is not equal even to itself, so it needs isnan.
    EXPECT_TRUE(std::isnan(seen[1]));
    EXPECT_EQ(seen[2], 2);
}

TEST(DecideSolve, MissingSourceAsksForInputOnlyWhenTheTargetIsEmpty)
{
    const SolveDecision empty = DecideSolve({"", "", "2"}, 0, Sum, 2);
    EXPECT_FALSE(empty.writeResult);
    EXPECT_EQ(empty.message, kMsgMissingInput);

    // With text already in the target, a missing source leads to no action at all.
    const SolveDecision filled = DecideSolve({"9", "", "2"}, 0, Sum, 2);
    EXPECT_FALSE(filled.writeResult);
    EXPECT_TRUE(filled.message.empty());
    EXPECT_FALSE(filled.clearFields);
}

TEST(DecideSolve, FieldsOfBlanksAreNotEmptyAndCountAsZero)
{
    // A blank and a lone point each parse as 0 and do not count as missing.
    const SolveDecision d = DecideSolve({"", " ", "."}, 0, Sum, 2);
    EXPECT_TRUE(d.writeResult);
    EXPECT_EQ(d.resultText, "0.00");
}

TEST(DecideSolve, RefusalPassesItsMessageAndClearing)
{
    const SolveDecision d = DecideSolve({"", "1", "2"}, 0,
        [](const FieldValues&) { return Outcome::Refuse(kMsgWrongResistance, true); }, 3);
    EXPECT_FALSE(d.writeResult);
    EXPECT_EQ(d.message, kMsgWrongResistance);
    EXPECT_TRUE(d.clearFields);
}

TEST(DecideSolve, NonFiniteResultsAreNeverWritten)
{
    for (double bad : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()}) {
        // The target holds text here, yet the message still appears: only the missing-input
        // message is held back by a filled target.
        const SolveDecision d = DecideSolve({"x", "1", "2"}, 0,
            [bad](const FieldValues&) { return Outcome::Of(bad); }, 2);
        EXPECT_FALSE(d.writeResult);
        EXPECT_EQ(d.message, kMsgCannotCompute);
        EXPECT_FALSE(d.clearFields);
    }
}

} // namespace
