#include "value_text.h"

#include "e_series.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string Utf8(const wxString& text) { return text.utf8_string(); }

const char* ErrorName(ValueTextError error)
{
    switch (error) {
    case ValueTextError::None: return "None";
    case ValueTextError::NotAValue: return "NotAValue";
    case ValueTextError::OutOfRange: return "OutOfRange";
    }
    return "?";
}

struct GoodCase
{
    const wchar_t* text;
    double value;
};

class ResistanceTextTest : public testing::TestWithParam<GoodCase> {};

TEST_P(ResistanceTextTest, ReadsTheExactValue)
{
    const ValueTextReading r = ReadResistanceText(GetParam().text);
    EXPECT_STREQ(ErrorName(r.error), "None") << Utf8(GetParam().text);
    EXPECT_EQ(r.value, GetParam().value) << Utf8(GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Texts, ResistanceTextTest, testing::Values(
    GoodCase{L"4700", 4700}, GoodCase{L"4.7k", 4700}, GoodCase{L"4k7", 4700}, GoodCase{L"4K7", 4700},
    GoodCase{L"2M2", 2.2e6}, GoodCase{L"2.2M", 2.2e6}, GoodCase{L"R47", 0.47}, GoodCase{L"r47", 0.47},
    GoodCase{L"0R1", 0.1}, GoodCase{L"47R", 47}, GoodCase{L"4R7", 4.7}, GoodCase{L"1G", 1e9},
    GoodCase{L"1g", 1e9}, GoodCase{L"1000M", 1e9}, GoodCase{L"1000000000", 1e9}, GoodCase{L"0.1", 0.1},
    GoodCase{L"0.47", 0.47}, GoodCase{L"1.5K", 1500}, GoodCase{L"K1", 100}, GoodCase{L"M47", 470e3},
    GoodCase{L".5", 0.5}, GoodCase{L"5.", 5}, GoodCase{L"0000047", 47}, GoodCase{L"0.1R", 0.1},
    GoodCase{L"47.000000000000000000000000", 47}, GoodCase{L"0.100000000000000", 0.1},
    GoodCase{L"123456.789012345", 123456.789012345}, GoodCase{L"999.999999999999M", 999999999.999999},
    GoodCase{L"0.301", 0.301}, GoodCase{L"9k09", 9090}, GoodCase{L"0g5", 5e8}, GoodCase{L"G1", 1e8},
    // Units.
    GoodCase{L"4.7kΩ", 4700}, GoodCase{L"4k7\u2126", 4700}, GoodCase{L"100ohm", 100},
    GoodCase{L"100OHM", 100}, GoodCase{L"100Ohm", 100}, GoodCase{L"1Mohm", 1e6}, GoodCase{L"10欧", 10},
    GoodCase{L"10欧姆", 10}, GoodCase{L"4.7千欧", 4700}, GoodCase{L"4千7", 4700}, GoodCase{L"2兆2", 2.2e6},
    GoodCase{L"1兆", 1e6}, GoodCase{L"3.3兆欧姆", 3.3e6}, GoodCase{L"47RΩ", 47},
    // Blanks around the text, and before the letter and the unit.
    GoodCase{L" 4k7 ", 4700}, GoodCase{L"\u30004k7\u3000", 4700}, GoodCase{L"\t47\n", 47},
    GoodCase{L"\u00A0220\u00A0", 220}, GoodCase{L"4.7 k", 4700}, GoodCase{L"4.7 kΩ", 4700},
    GoodCase{L"4k7 Ω", 4700}, GoodCase{L"47 R", 47}, GoodCase{L"100 ohm", 100}, GoodCase{L"1 M ohm", 1e6},
    GoodCase{L"2.2\u3000兆\u3000欧", 2.2e6}));

struct BadCase
{
    const wchar_t* text;
    ValueTextError error;
};

class BadResistanceTextTest : public testing::TestWithParam<BadCase> {};

TEST_P(BadResistanceTextTest, IsRefused)
{
    const ValueTextReading r = ReadResistanceText(GetParam().text);
    EXPECT_STREQ(ErrorName(r.error), ErrorName(GetParam().error)) << Utf8(GetParam().text) << " read as " << r.value;
}

constexpr ValueTextError NotAValue = ValueTextError::NotAValue;
constexpr ValueTextError OutOfRange = ValueTextError::OutOfRange;

INSTANTIATE_TEST_SUITE_P(Texts, BadResistanceTextTest, testing::Values(
    // Not the grammar.
    BadCase{L"", NotAValue}, BadCase{L"   ", NotAValue}, BadCase{L"k", NotAValue}, BadCase{L"R", NotAValue},
    BadCase{L".", NotAValue}, BadCase{L"Ω", NotAValue}, BadCase{L"kΩ", NotAValue}, BadCase{L"ohm", NotAValue},
    BadCase{L"欧", NotAValue}, BadCase{L"兆", NotAValue}, BadCase{L"4..7", NotAValue},
    BadCase{L"4.7.1", NotAValue}, BadCase{L"4k7k", NotAValue}, BadCase{L"4.7kk", NotAValue},
    BadCase{L"47RR", NotAValue}, BadCase{L"4R7R", NotAValue}, BadCase{L"4.k7", NotAValue},
    BadCase{L"4k7Ω5", NotAValue}, BadCase{L"1N4148", NotAValue}, BadCase{L"1e3", NotAValue},
    BadCase{L"1E3", NotAValue}, BadCase{L"0x10", NotAValue}, BadCase{L"-1", NotAValue},
    BadCase{L"+1", NotAValue}, BadCase{L"nan", NotAValue}, BadCase{L"inf", NotAValue},
    BadCase{L"4,7", NotAValue}, BadCase{L"4,7k", NotAValue}, BadCase{L"1/2", NotAValue},
    BadCase{L"10%", NotAValue}, BadCase{L"47ohms", NotAValue}, BadCase{L"47Ω Ω", NotAValue},
    BadCase{L"47 Ohm Ohm", NotAValue}, BadCase{L"4.7K欧姆姆", NotAValue},
    // Blanks inside the digits, or between the point letter and its digits.
    BadCase{L"4 7", NotAValue}, BadCase{L"1 000", NotAValue}, BadCase{L"4 k7", NotAValue},
    BadCase{L"4k 7", NotAValue}, BadCase{L"R 47", NotAValue},
    // Characters that look like the right ones but are not.
    BadCase{L"１２", NotAValue}, BadCase{L"4．7", NotAValue}, BadCase{L"\u0663", NotAValue},
    BadCase{L"4k7\u200B", NotAValue}, BadCase{L"47\u2009R", NotAValue},
    // Milli is refused, mega is upper-case M only.
    BadCase{L"1m", NotAValue}, BadCase{L"1mΩ", NotAValue}, BadCase{L"4m7", NotAValue},
    BadCase{L"100mohm", NotAValue},
    // More than 15 significant digits.
    BadCase{L"1234567890123456", NotAValue}, BadCase{L"0.1000000000000001", NotAValue},
    BadCase{L"99999999999999999999", NotAValue},
    // Zero and values outside 0.1 Ω .. 1 GΩ.
    BadCase{L"0", OutOfRange}, BadCase{L"0R0", OutOfRange}, BadCase{L"0.0", OutOfRange},
    BadCase{L"000", OutOfRange}, BadCase{L"0k", OutOfRange}, BadCase{L"0Ω", OutOfRange},
    BadCase{L"0.09", OutOfRange}, BadCase{L"R09", OutOfRange}, BadCase{L"0.099999999999999", OutOfRange},
    BadCase{L"1.1G", OutOfRange}, BadCase{L"2G", OutOfRange}, BadCase{L"1000000001", OutOfRange},
    BadCase{L"1001M", OutOfRange}, BadCase{L"12345678901234.5", OutOfRange},
    BadCase{L"100000000000000000000", OutOfRange}));

TEST(ResistanceText, LongTextsNeitherOverflowNorMisread)
{
    const std::wstring zeros(100000, L'0');
    EXPECT_EQ(ReadResistanceText(L"1" + zeros).error, ValueTextError::OutOfRange);
    EXPECT_EQ(ReadResistanceText(L"0." + zeros + L"1").error, ValueTextError::OutOfRange);
    EXPECT_EQ(ReadResistanceText(zeros).error, ValueTextError::OutOfRange);
    EXPECT_EQ(ReadResistanceText(std::wstring(100000, L'4')).error, ValueTextError::NotAValue);
    EXPECT_EQ(ReadResistanceText(std::wstring(100000, L' ')).error, ValueTextError::NotAValue);
    EXPECT_EQ(ReadResistanceText(std::wstring(100000, L'k')).error, ValueTextError::NotAValue);

    const ValueTextReading padded = ReadResistanceText(zeros + L"4k7" + zeros);
    EXPECT_EQ(padded.error, ValueTextError::None);
    EXPECT_EQ(padded.value, 4700);
}

// significand × 10^exponent written with `point` at its decimal point after
// moving the point `shift` places left: (470, -2, 3, "k") is «k0047».
std::string Written(int significand, int exponent, int shift, const std::string& point)
{
    const std::string digits = std::to_string(significand);
    const int before = 3 + exponent - shift; // digits before the point
    if (before <= 0)
        return point + std::string(-before, '0') + digits;
    if (before >= 3)
        return digits + std::string(before - 3, '0') + point;
    return digits.substr(0, before) + point + digits.substr(before);
}

// Every member of E24 and E192 from 0.1 Ω to 1 GΩ written as a plain
// decimal, with each letter as its point, and with the letter after a
// decimal: each text reads as the C library reads the member.
TEST(ResistanceText, ReadsEveryStandardValueInEveryNotation)
{
    const std::pair<std::string, int> letters[] = {{"R", 0}, {"r", 0}, {"k", 3}, {"K", 3}, {"M", 6},
                                                   {"G", 9}, {"g", 9}, {"千", 3}, {"兆", 6}};
    for (ESeries series : {ESeries::E24, ESeries::E192}) {
        for (int exponent = -3; exponent <= 7; ++exponent) {
            for (int significand : SeriesMembers(series)) {
                if (exponent == 7 && significand != 100)
                    continue;
                char scientific[32];
                std::snprintf(scientific, sizeof scientific, "%de%d", significand, exponent);
                const double expected = std::strtod(scientific, nullptr);

                std::vector<std::string> texts = {Written(significand, exponent, 0, ".")};
                if (exponent >= 0)
                    texts.push_back(Written(significand, exponent, 0, "")); // a whole number
                for (const auto& [letter, shift] : letters) {
                    texts.push_back(Written(significand, exponent, shift, letter));
                    texts.push_back(Written(significand, exponent, shift, ".") + letter);
                    texts.push_back(Written(significand, exponent, shift, ".") + " " + letter + "Ω");
                }
                for (const std::string& text : texts) {
                    const ValueTextReading r = ReadResistanceText(wxString::FromUTF8(text));
                    ASSERT_EQ(r.error, ValueTextError::None) << text;
                    ASSERT_EQ(r.value, expected) << text;
                }
            }
        }
    }
}

class VoltageTextTest : public testing::TestWithParam<GoodCase> {};

TEST_P(VoltageTextTest, ReadsTheExactValue)
{
    const ValueTextReading r = ReadVoltageText(GetParam().text);
    EXPECT_STREQ(ErrorName(r.error), "None") << Utf8(GetParam().text);
    EXPECT_EQ(r.value, GetParam().value) << Utf8(GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Texts, VoltageTextTest, testing::Values(
    GoodCase{L"12", 12}, GoodCase{L"3.3", 3.3}, GoodCase{L"3V3", 3.3}, GoodCase{L"3v3", 3.3},
    GoodCase{L"5V", 5}, GoodCase{L"5v", 5}, GoodCase{L"3.3V", 3.3}, GoodCase{L"12.0V", 12},
    GoodCase{L"1.25", 1.25}, GoodCase{L"V5", 0.5}, GoodCase{L" 5 V ", 5}, GoodCase{L"\u30001V8\u3000", 1.8},
    GoodCase{L"100000", 1e5}, GoodCase{L"100000.0V", 1e5}, GoodCase{L"0.000001", 1e-6},
    GoodCase{L"0V000001", 1e-6}, GoodCase{L"0.1", 0.1}, GoodCase{L"24", 24}));

class BadVoltageTextTest : public testing::TestWithParam<BadCase> {};

TEST_P(BadVoltageTextTest, IsRefused)
{
    const ValueTextReading r = ReadVoltageText(GetParam().text);
    EXPECT_STREQ(ErrorName(r.error), ErrorName(GetParam().error)) << Utf8(GetParam().text) << " read as " << r.value;
}

INSTANTIATE_TEST_SUITE_P(Texts, BadVoltageTextTest, testing::Values(
    BadCase{L"", NotAValue}, BadCase{L"V", NotAValue}, BadCase{L"-5", NotAValue}, BadCase{L"+5", NotAValue},
    BadCase{L"5k", NotAValue}, BadCase{L"1kV", NotAValue}, BadCase{L"5mV", NotAValue},
    BadCase{L"3V3V", NotAValue}, BadCase{L"3V 3", NotAValue}, BadCase{L"3.3.3", NotAValue},
    BadCase{L"5 volt", NotAValue}, BadCase{L"5Ω", NotAValue}, BadCase{L"5R", NotAValue},
    BadCase{L"1e3", NotAValue}, BadCase{L"１２", NotAValue}, BadCase{L"nan", NotAValue},
    BadCase{L"1234567890.123456", NotAValue},
    BadCase{L"0", OutOfRange}, BadCase{L"0V", OutOfRange}, BadCase{L"0.0", OutOfRange},
    BadCase{L"100001", OutOfRange}, BadCase{L"100000.000000001", OutOfRange},
    BadCase{L"0.0000009", OutOfRange}, BadCase{L"1000000", OutOfRange}));

} // namespace
