/*
 * Checks the SMD code functions in three layers: the EIA-96 value and letter tables, the readings
 * made from whole codes, and the rule that decides key by key what may be typed. The precision row
 * takes two digits and a letter, the normal row three or four digits or a code with R as the
 * decimal point. Readings are compared as finished text, so these tests also depend on the unit
 * limits of the resistance formatter.
 */
#include "smd_codes.h"

#include "eia96.h"

#include <wx/defs.h>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

TEST(Eia96, FollowsTheE96Series)
{
    // The table is indexed from 0 while codes count from 1, so code 47 is entry 46. These four
    // spot values do not depend on the formula used in the loop below.
    EXPECT_EQ(eia96Values[0], 100);
    EXPECT_EQ(eia96Values[46], 301);
    EXPECT_EQ(eia96Values[67], 499);
    EXPECT_EQ(eia96Values[95], 976);
    // Every E96 value is 10^(k/96) rounded to three digits.
    for (int k = 0; k < 96; ++k)
        EXPECT_EQ(eia96Values[k], std::lround(100 * std::pow(10.0, k / 96.0))) << "code " << k + 1;
}

// The one table of multiplier letters, as the code reader and the marking
// writer both read it.
TEST(Eia96, LettersRunFromYToF)
{
    // Letter and multiplier share the index power + 2, so Y at index 0 stands for 10^-2 and F at
    // index 7 for 10^5. Both arrays must keep the same order.
    const wchar_t letters[] = L"YXABCDEF";
    const float multipliers[] = {0.01f, 0.1f, 1.0f, 10.0f, 100.0f, 1000.0f, 10000.0f, 100000.0f};
    for (int power = -2; power <= 5; ++power) {
        const wchar_t letter = letters[power + 2];
        // The arithmetic is done in a wider integer type, so the result is cast back to a
        // character.
        const auto lower = wchar_t(letter - L'A' + L'a');
        EXPECT_EQ(Eia96Letter(power), std::optional<wchar_t>(letter)) << "10^" << power;
        EXPECT_EQ(Eia96Power(letter), std::optional<int>(power)) << "10^" << power;
        EXPECT_EQ(Eia96Power(lower), std::optional<int>(power)) << "10^" << power;
        // Bit for bit the literal, in either case.
        EXPECT_EQ(Eia96Multiplier(letter), multipliers[power + 2]) << "10^" << power;
        EXPECT_EQ(Eia96Multiplier(lower), multipliers[power + 2]) << "10^" << power;
    }
    // The powers just outside the table on either side must give no letter.
    EXPECT_FALSE(Eia96Letter(-3).has_value());
    EXPECT_FALSE(Eia96Letter(6).has_value());
    // The last entry has the low 16 bits of 'A'. It would pass for that letter if the key were
    // narrowed to 16 bits before the comparison.
    for (const int notLetter : {int('G'), int('g'), int('Z'), int('R'), int('0'), 0, int(WXK_BACK), 'A' + 0x10000})
        EXPECT_FALSE(Eia96Power(notLetter).has_value()) << notLetter;
    // Where Eia96Power returns an empty optional, the multiplier function returns 0, which no real
    // letter has.
    EXPECT_EQ(Eia96Multiplier(L'G'), 0.0f);
}

// Shared by the precision and normal suites. Another test file has a ReadingCase with different
// fields; the unnamed namespaces keep the two types apart.
struct ReadingCase
{
    const char* code;
    const wchar_t* reading; // empty: the row shows nothing
};

class PrecisionReadingTest : public testing::TestWithParam<ReadingCase> {};

TEST_P(PrecisionReadingTest, Decodes)
{
    EXPECT_EQ(SmdPrecisionReading(GetParam().code), wxString(GetParam().reading));
}

// The digits pick a table entry and the letter scales it: 68x is entry 67, 499, times 0.1, which
// reads 49.90Ω. 01B is 100 * 10 and still reads in Ω, because KΩ starts only above 1000. Codes 00
// and 97 fall just outside the table's 1 to 96.
INSTANTIATE_TEST_SUITE_P(Codes, PrecisionReadingTest, testing::Values(
    ReadingCase{"01A", L"读数: 100.00Ω"}, ReadingCase{"68x", L"读数: 49.90Ω"},
    ReadingCase{"01Y", L"读数: 1.00Ω"}, ReadingCase{"01B", L"读数: 1000.00Ω"},
    ReadingCase{"02B", L"读数: 1.02KΩ"}, ReadingCase{"47C", L"读数: 30.10KΩ"},
    ReadingCase{"96F", L"读数: 97.60MΩ"}, ReadingCase{"01a", L"读数: 100.00Ω"},
    ReadingCase{"47d", L"读数: 301.00KΩ"}, ReadingCase{"10E", L"读数: 1.24MΩ"},
    // Incomplete, out of range, or without a multiplier: nothing.
    ReadingCase{"", L""}, ReadingCase{"01", L""}, ReadingCase{"00A", L""}, ReadingCase{"97A", L""},
    ReadingCase{"1A1", L""}, ReadingCase{"01Z", L""}, ReadingCase{"01R", L""}, ReadingCase{"AB1", L""}));

class NormalReadingTest : public testing::TestWithParam<ReadingCase> {};

TEST_P(NormalReadingTest, Decodes)
{
    // The optional has to be checked first, as dereferencing an empty one is undefined.
    const auto reading = SmdNormalReading(GetParam().code);
    ASSERT_TRUE(reading.has_value());
    EXPECT_EQ(*reading, wxString(GetParam().reading));
}

// The last digit is the power of ten: 4702 is 470 * 10^2, or 47.00KΩ. Fewer than three digits read
// as zero. A code with R is not calculated at all: the R becomes a point and the other characters
// stay, which is why 47R shows "47." and a lone R shows just the point.
INSTANTIATE_TEST_SUITE_P(Codes, NormalReadingTest, testing::Values(
    ReadingCase{"", L"读数: 0.00Ω"}, ReadingCase{"1", L"读数: 0.00Ω"}, ReadingCase{"12", L"读数: 0.00Ω"},
    ReadingCase{"103", L"读数: 10.00KΩ"}, ReadingCase{"222", L"读数: 2.20KΩ"},
    ReadingCase{"4702", L"读数: 47.00KΩ"}, ReadingCase{"1000", L"读数: 100.00Ω"},
    ReadingCase{"000", L"读数: 0.00Ω"}, ReadingCase{"106", L"读数: 10.00MΩ"},
    ReadingCase{"472", L"读数: 4.70KΩ"}, ReadingCase{"9999", L"读数: 999000.00MΩ"},
    ReadingCase{"4R7", L"读数: 4.7Ω"}, ReadingCase{"4r7", L"读数: 4.7Ω"},
    ReadingCase{"1R00", L"读数: 1.00Ω"}, ReadingCase{"47R", L"读数: 47.Ω"},
    ReadingCase{"R", L"读数: .Ω"}));

TEST(NormalReading, LongerTextChangesNothing)
{
    // An empty optional means there is no new reading, which differs from the 0.00Ω given for text
    // that is too short.
    EXPECT_FALSE(SmdNormalReading("12345").has_value());
    EXPECT_TRUE(SmdNormalReading("1R345").has_value()); // R codes are shown as typed
}

TEST(NormalCodeValue, IsTheDigitsTimesAPowerOfTen)
{
    // Exact comparison works because these whole numbers are all representable as floats.
    EXPECT_EQ(SmdNormalCodeValue("472"), 4700.0f);
    EXPECT_EQ(SmdNormalCodeValue("4702"), 47000.0f);
    // 100 means 10 * 10^0, so it is ten ohms and not a hundred.
    EXPECT_EQ(SmdNormalCodeValue("100"), 10.0f);
    EXPECT_EQ(SmdNormalCodeValue("12"), 0.0f);
    EXPECT_EQ(SmdNormalCodeValue("12x"), 12.0f); // no digit at the end: 10^0
}

// The key is judged against the text already in the field, before the key is added. It is an int
// because wxWidgets key codes such as WXK_LEFT lie beyond the character range.
struct KeyCase
{
    SmdRow row;
    const char* text;
    int key;
    bool accepted;
};

class SmdKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(SmdKeyTest, Decides)
{
    const KeyCase& c = GetParam();
    EXPECT_EQ(AcceptSmdKey(c.row, c.key, c.text), c.accepted) << "«" << c.text << "» key " << c.key;
}

constexpr SmdRow P = SmdRow::Precision;
constexpr SmdRow N = SmdRow::Normal;

// The length of the text decides what is allowed: digits for the first two places, then one of the
// eight multiplier letters in either case. After a complete code such as 01A a digit is accepted
// again, so this function does not itself limit the field to three characters. Backspace, Return
// and Tab pass, while Delete, the arrow and Ctrl+V are refused.
INSTANTIATE_TEST_SUITE_P(Precision, SmdKeyTest, testing::Values(
    KeyCase{P, "", '0', true}, KeyCase{P, "", 'A', false}, KeyCase{P, "0", '1', true},
    KeyCase{P, "0", 'a', false}, KeyCase{P, "01", 'A', true}, KeyCase{P, "01", 'f', true},
    KeyCase{P, "01", 'X', true}, KeyCase{P, "01", 'y', true}, KeyCase{P, "01", 'G', false},
    KeyCase{P, "01", 'Z', false}, KeyCase{P, "01", 'R', false}, KeyCase{P, "01", 'S', false},
    KeyCase{P, "01", 'H', false}, KeyCase{P, "01", '5', false}, KeyCase{P, "01A", '5', true},
    KeyCase{P, "01A", 'A', false}, KeyCase{P, "01", WXK_BACK, true}, KeyCase{P, "", WXK_RETURN, true},
    KeyCase{P, "01", WXK_DELETE, false}, KeyCase{P, "01", WXK_LEFT, false},
    KeyCase{P, "01", WXK_CONTROL_V, false},
    // Tab moves the focus on at every length; its neighbours stay refused.
    KeyCase{P, "", WXK_TAB, true}, KeyCase{P, "0", WXK_TAB, true}, KeyCase{P, "01", WXK_TAB, true},
    KeyCase{P, "01A", WXK_TAB, true}, KeyCase{P, "", WXK_TAB + 1, false}, KeyCase{P, "01", WXK_TAB + 2, false},
    KeyCase{P, "01A", WXK_ESCAPE, false}));

// R needs at least one digit before it, may occur once in either case, and is refused once four
// characters are present. Digits are still accepted at that length, so here too the length limit
// is not part of the key rule.
INSTANTIATE_TEST_SUITE_P(Normal, SmdKeyTest, testing::Values(
    KeyCase{N, "", '4', true}, KeyCase{N, "", 'R', false}, KeyCase{N, "4", 'R', true},
    KeyCase{N, "4", 'r', true}, KeyCase{N, "4", 'A', false}, KeyCase{N, "47", 'R', true},
    KeyCase{N, "4R", 'r', false}, KeyCase{N, "4r7", 'R', false}, KeyCase{N, "472", 'R', true},
    KeyCase{N, "472", '2', true}, KeyCase{N, "4702", '1', true}, KeyCase{N, "4702", 'R', false},
    KeyCase{N, "", WXK_BACK, true}, KeyCase{N, "4R7", WXK_BACK, true}, KeyCase{N, "47", WXK_DELETE, false},
    KeyCase{N, "47", WXK_RIGHT, false}, KeyCase{N, "47", WXK_CONTROL_V, false},
    KeyCase{N, "", WXK_TAB, true}, KeyCase{N, "4", WXK_TAB, true}, KeyCase{N, "4R", WXK_TAB, true},
    KeyCase{N, "4702", WXK_TAB, true}, KeyCase{N, "", WXK_TAB + 1, false}, KeyCase{N, "4R", WXK_ESCAPE, false},
    KeyCase{N, "4702", WXK_TAB + 2, false}));

} // namespace
