/*
 * Checks the text FormatResistance makes of a float, above all where the unit changes and for
 * values that are not ordinary resistances.
 */
#include "resistance_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct ReadingCase
{
    float value;
    const wchar_t* expected;
};

class FormatResistanceTest : public testing::TestWithParam<ReadingCase> {};

TEST_P(FormatResistanceTest, PicksTheUnit)
{
    EXPECT_EQ(FormatResistance(GetParam().value), wxString(GetParam().expected));
}

// Both unit limits are exclusive: 1000 itself stays in Ω and the next float above it is the first
// shown in KΩ. A negative value lies below both limits, so -5000 stays in Ω. NaN leaves the bare
// prefix, without the space that precedes a number.
INSTANTIATE_TEST_SUITE_P(Boundaries, FormatResistanceTest, testing::Values(
    ReadingCase{0.0f, L"读数: 0.00Ω"}, ReadingCase{470.0f, L"读数: 470.00Ω"},
    ReadingCase{1000.0f, L"读数: 1000.00Ω"},
    ReadingCase{std::nextafter(1000.0f, 2000.0f), L"读数: 1.00KΩ"},
    ReadingCase{4700.0f, L"读数: 4.70KΩ"}, ReadingCase{10000.0f, L"读数: 10.00KΩ"},
    ReadingCase{1000000.0f, L"读数: 1000.00KΩ"},
    ReadingCase{std::nextafter(1000000.0f, 2e6f), L"读数: 1.00MΩ"},
    ReadingCase{1100000.0f, L"读数: 1.10MΩ"}, ReadingCase{1e9f, L"读数: 1000.00MΩ"},
    ReadingCase{9.9e10f, L"读数: 99000.00MΩ"}, ReadingCase{4.7f, L"读数: 4.70Ω"},
    ReadingCase{0.47f, L"读数: 0.47Ω"}, ReadingCase{-5.0f, L"读数: -5.00Ω"},
    ReadingCase{-5000.0f, L"读数: -5000.00Ω"},
    ReadingCase{std::numeric_limits<float>::quiet_NaN(), L"读数:"}));

} // namespace
