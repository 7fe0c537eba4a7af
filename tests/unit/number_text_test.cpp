#include "number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace {

struct ParseCase
{
    const wchar_t* text;
    double expected;
};

class StrToDoubleTest : public testing::TestWithParam<ParseCase> {};

TEST_P(StrToDoubleTest, ReadsTheNumericPrefix)
{
    EXPECT_DOUBLE_EQ(StrToDouble(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToDoubleTest, testing::Values(
    ParseCase{L"12abc", 12}, ParseCase{L"abc", 0}, ParseCase{L"", 0}, ParseCase{L" ", 0},
    ParseCase{L".", 0}, ParseCase{L"2e5", 200000}, ParseCase{L"1.5e", 1.5},
    ParseCase{L"1.23", 1.23}, ParseCase{L"  7", 7}, ParseCase{L"-5", -5}, ParseCase{L"+3", 3},
    ParseCase{L"1,5", 1}, ParseCase{L"12总", 12}, ParseCase{L"总12", 0}, ParseCase{L"1E3", 1000},
    ParseCase{L".5", 0.5}, ParseCase{L"e5", 0}));

TEST(StrToDouble, OverflowAndSpecialWordsFollowTheCLibrary)
{
    EXPECT_TRUE(std::isinf(StrToDouble(L"1e999")));
    EXPECT_TRUE(std::isnan(StrToDouble(L"nan")));
}

TEST(NumberText, IgnoresTheProcessLocale)
{
    // A German locale writes and reads a decimal comma; fields never do.
    // The same locale under its POSIX and its Windows C runtime names.
    const char* german = nullptr;
    for (const char* name : {"de_DE.UTF-8", "German_Germany.1252"})
        if (!german)
            german = std::setlocale(LC_ALL, name);
    if (!german)
        GTEST_SKIP() << "no German locale is installed";
    EXPECT_STREQ(std::localeconv()->decimal_point, ",")
        << "the locale " << german << " does not use a decimal comma";
    const double parsed = StrToDouble(L"1.5");
    const wxString printed = FormatFixed(2.5, 2);
    std::setlocale(LC_ALL, "C");
    EXPECT_DOUBLE_EQ(parsed, 1.5);
    EXPECT_EQ(printed, "2.50");
}

struct FormatCase
{
    double value;
    int decimals;
    const char* expected;
};

class FormatFixedTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatFixedTest, PrintsLikePrintf)
{
    EXPECT_EQ(FormatFixed(GetParam().value, GetParam().decimals), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatFixedTest, testing::Values(
    FormatCase{10, 2, "10.00"}, FormatCase{6.666666, 2, "6.67"}, FormatCase{60, 3, "60.000"},
    FormatCase{-10, 3, "-10.000"}, FormatCase{0.125, 2, "0.12"}, FormatCase{0.375, 2, "0.38"},
    FormatCase{1e20, 2, "100000000000000000000.00"}, FormatCase{0.0005, 3, "0.001"},
    FormatCase{-0.0, 3, "-0.000"}, FormatCase{12345678.9, 3, "12345678.900"}));

class FormatTrimmedTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTrimmedTest, DropsTheFractionsTrailingZeros)
{
    EXPECT_EQ(FormatTrimmed(GetParam().value, GetParam().decimals), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatTrimmedTest, testing::Values(
    FormatCase{4.7, 2, "4.7"}, FormatCase{100, 2, "100"}, FormatCase{100, 0, "100"},
    FormatCase{0.0004, 8, "0.0004"}, FormatCase{0.125, 2, "0.12"}, FormatCase{0.0001, 2, "0"},
    FormatCase{-2.50, 3, "-2.5"}, FormatCase{-0.0, 3, "-0"}, FormatCase{1e20, 2, "100000000000000000000"},
    FormatCase{10.05, 1, "10.1"}, FormatCase{3793.1, 15, "3793.099999999999909"}));

} // namespace
