// Capacitor markings: each notation read, each refusal, values written as
// codes, and every code read back from its writing.
#include "capacitor_codes.h"
#include "capacitor_messages.h"
#include "capacitor_words.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// A third digit is a power of ten in picofarads, so 104 is 10 × 10^4 = 100000pF, but 9 and 8 mean
// × 0.1 and × 0.01, so 109 is 1pF. A letter inside the number stands for the decimal point, as in
// 4n7. A bare number below 1 is in microfarads, while a bare 47 is in picofarads. A digit and
// letter in front give the voltage, and a letter behind gives the tolerance, which for C is
// ±0.25pF and not a percentage.
TEST(CapacitorMarking, ReadsEachNotation)
{
    const struct { const wchar_t* text; const wchar_t* reading; } cases[] = {
        {L"104", L"100000pF = 100nF = 0.1μF"},
        {L"101", L"100pF = 0.1nF = 0.0001μF"},
        {L"109", L"1pF = 0.001nF = 0.000001μF"},
        {L"108", L"0.1pF = 0.0001nF = 0.0000001μF"},
        {L"47", L"47pF = 0.047nF = 0.000047μF"},
        {L"1R5", L"1.5pF = 0.0015nF = 0.0000015μF"},
        {L"1p5", L"1.5pF = 0.0015nF = 0.0000015μF"},
        {L"4n7", L"4700pF = 4.7nF = 0.0047μF"},
        {L"2u2", L"2200000pF = 2200nF = 2.2μF"},
        {L"4μ7", L"4700000pF = 4700nF = 4.7μF"},
        {L"4µ7", L"4700000pF = 4700nF = 4.7μF"},
        {L"p68", L"0.68pF = 0.00068nF = 0.00000068μF"},
        {L"100n", L"100000pF = 100nF = 0.1μF"},
        {L"100nF", L"100000pF = 100nF = 0.1μF"},
        {L"0.1u", L"100000pF = 100nF = 0.1μF"},
        {L".1", L"100000pF = 100nF = 0.1μF"},
        {L"0.047", L"47000pF = 47nF = 0.047μF"},
        {L".047", L"47000pF = 47nF = 0.047μF"},
        {L" 104K ", L"100000pF = 100nF = 0.1μF，±10%"},
        {L"2A104J", L"100000pF = 100nF = 0.1μF，±5%，100V"},
        {L"2a104j", L"100000pF = 100nF = 0.1μF，±5%，100V"},
        {L"1H473Z", L"47000pF = 47nF = 0.047μF，+80/-20%，50V"},
        {L"0J106M", L"10000000pF = 10000nF = 10μF，±20%，6.3V"},
        {L"2J222K", L"2200pF = 2.2nF = 0.0022μF，±10%，630V"},
        {L"3A102", L"1000pF = 1nF = 0.001μF，1000V"},
        {L"1V225", L"2200000pF = 2200nF = 2.2μF，35V"},
        {L"4R7C", L"4.7pF = 0.0047nF = 0.0000047μF，±0.25pF"},
        {L"104F", L"100000pF = 100nF = 0.1μF，±1%"},
    };
    for (const auto& c : cases) {
        const CapacitorReading r = ReadCapacitorMarking(c.text);
        // The marking is optional and is dereferenced on the next line, so the test must stop here
        // on a refusal; the message tells why it was refused.
        ASSERT_TRUE(r.marking) << "«" << c.text << "»: " << r.message;
        // Comparing the finished text checks value, tolerance and voltage at once, as well as that
        // the last two are left out when the marking does not give them.
        EXPECT_EQ(CapacitorReadingText(*r.marking), c.reading) << "«" << c.text << "»";
    }
}

// Some refusals have their own message because the text is almost a marking: 107 uses the one
// digit that is no multiplier, and 1.5 has a point but is not below 1. A readable form with an
// impossible value, such as 0n or 99999999u (about 100 F), is a range fault, whereas a bare 0 is
// unknown. Full-width digits are not taken as digits.
TEST(CapacitorMarking, RefusesWhatIsNoMarking)
{
    const struct { const wchar_t* text; const wchar_t* message; } cases[] = {
        {L"", kMsgCapacitorEmpty},           {L"   ", kMsgCapacitorEmpty},
        {L"1N4148", kMsgCapacitorUnknown},   {L"1044", kMsgCapacitorUnknown},
        {L"10KK", kMsgCapacitorUnknown},     {L"107", kMsgCapacitorSeven},
        {L"1.5", kMsgCapacitorPointAboveOne}, {L"0", kMsgCapacitorUnknown},
        {L"0n", kMsgCapacitorRange},         {L"4n7n", kMsgCapacitorUnknown},
        {L"n", kMsgCapacitorUnknown},        {L"-104", kMsgCapacitorUnknown},
        {L"1e3", kMsgCapacitorUnknown},      {L"4.7.1u", kMsgCapacitorUnknown},
        {L"2X104", kMsgCapacitorUnknown},    {L"104J5", kMsgCapacitorUnknown},
        {L"99999999u", kMsgCapacitorRange},  {L"１０４", kMsgCapacitorUnknown},
    };
    for (const auto& c : cases) {
        const CapacitorReading r = ReadCapacitorMarking(c.text);
        EXPECT_FALSE(r.marking) << "«" << c.text << "»";
        EXPECT_EQ(r.message, c.message) << "«" << c.text << "»";
    }
}

// A code holds two digits and a multiplier, so 1p is written 109, that is 10 × 0.1. The dash means
// that no code exists: 4.75n needs three digits, and 220u would be 22 × 10^7 pF, whose multiplier
// 7 is not used. The nearest value is a separate matter: it is empty for 220u because 22 is in E6,
// and 3.9n names only E6 because it is itself an E12 value.
TEST(CapacitorCode, WritesValuesWithTheNearestStandardValue)
{
    const struct { const wchar_t* value; const wchar_t* code; const wchar_t* nearest; } cases[] = {
        {L"100n", L"104", L""},
        {L"0.1u", L"104", L""},
        {L"0.1μF", L"104", L""},
        {L"4700p", L"472", L""},
        {L"4700", L"472", L""},
        {L"4n7", L"472", L""},
        {L"1p", L"109", L""},
        {L"1.5p", L"159", L""},
        {L"10u", L"106", L""},
        {L"3.9n", L"392", L"最接近的E6值 3.3nF (332)"},
        {L"5n", L"502", L"最接近的E6值 4.7nF (472)，E12值 4.7nF (472)"},
        {L"4.75n", L"—", L"最接近的E6值 4.7nF (472)，E12值 4.7nF (472)"},
        {L"220u", L"—", L""},
    };
    for (const auto& c : cases) {
        const CapacitorWriting w = WriteCapacitorCode(c.value);
        ASSERT_TRUE(w.message.empty()) << "«" << c.value << "»: " << w.message;
        EXPECT_EQ(w.code, c.code) << "«" << c.value << "»";
        EXPECT_EQ(ValueCodeWordsOf(c.value).nearest, c.nearest) << "«" << c.value << "»";
    }
    // Only the presence of a message is checked, not which one. "104J" is refused although it is a
    // valid marking, because a value is wanted here and not a code with a tolerance.
    for (const wchar_t* bad : {L"", L"abc", L"104J", L"1N4148", L"0", L"-1n", L"4n7n"})
        EXPECT_FALSE(WriteCapacitorCode(bad).message.empty()) << "«" << bad << "»";
}

// Every three-digit code there is: two digits, then the power of ten of
// picofarads, 0 to 6, or 8 and 9 for 10^-2 and 10^-1 (7 is none). Each reads
// as that value, which a decimal reader gives from «digits e power», and that
// value is written as the same code.
TEST(CapacitorCode, EveryCodeIsItsDigitsTimesItsPowerOfTenBothWays)
{
    const struct { int digit, power; } multipliers[] = {
        {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {8, -2}, {9, -1},
    };
    // Starting at 10 keeps the first digit from being zero, which gives each value exactly one
    // code: 100 pF is 101 and nothing else. Without that the way back could not be compared by
    // text.
    for (int digits = 10; digits <= 99; ++digits)
        for (const auto& m : multipliers) {
            const wxString code = wxString::Format("%d%d", digits, m.digit);
            const std::string decimal = std::to_string(digits) + "e" + std::to_string(m.power);
            // Parsing the decimal text gives an expected value that does not depend on the
            // arithmetic under test; 10e-1, for example, is read directly as 1.
            const double picofarads = std::strtod(decimal.c_str(), nullptr);
            const CapacitorReading r = ReadCapacitorMarking(code);
            ASSERT_TRUE(r.marking) << code << ": " << r.message;
            EXPECT_DOUBLE_EQ(r.marking->picofarads, picofarads) << code;
            // The code is written from the independently parsed value and not from the reading, so
            // an error in reading cannot be cancelled by a matching one in writing.
            const auto written = CapacitorCode(picofarads);
            ASSERT_TRUE(written) << code;
            EXPECT_EQ(*written, code);
        }
}

} // namespace
