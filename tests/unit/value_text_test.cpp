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

// The readers in one table: which reader, the text, and the value it reads
// or the reason it is refused. Times, frequencies and capacitances are the
// RC and 555 pages'; a capacitance is read in picofarads.
enum class Reader { Resistance, Voltage, Seconds, Hertz, Capacitance };
constexpr Reader R = Reader::Resistance, V = Reader::Voltage, S = Reader::Seconds, H = Reader::Hertz,
                 C = Reader::Capacitance;

struct ReaderCase
{
    Reader reader;
    const wchar_t* text;
    ValueTextError error;
    double value;
};

ReaderCase Reads(Reader reader, const wchar_t* text, double value)
{
    return {reader, text, ValueTextError::None, value};
}

ReaderCase Refuses(Reader reader, const wchar_t* text, ValueTextError error) { return {reader, text, error, 0}; }

const char* ReaderName(Reader reader)
{
    switch (reader) {
    case Reader::Resistance: return "resistance";
    case Reader::Voltage: return "voltage";
    case Reader::Seconds: return "time";
    case Reader::Hertz: return "frequency";
    case Reader::Capacitance: return "capacitance";
    }
    return "?";
}

void PrintTo(const ReaderCase& c, std::ostream* os)
{
    *os << ReaderName(c.reader) << " «" << Utf8(c.text) << "»";
}

ValueTextReading ReadWith(Reader reader, const wxString& text)
{
    switch (reader) {
    case Reader::Resistance: return ReadResistanceText(text);
    case Reader::Voltage: return ReadVoltageText(text);
    case Reader::Seconds: return ReadQuantityText(text, Quantity::Seconds);
    case Reader::Hertz: return ReadQuantityText(text, Quantity::Hertz);
    case Reader::Capacitance: return ReadCapacitanceText(text);
    }
    return {};
}

constexpr ValueTextError NotAValue = ValueTextError::NotAValue;
constexpr ValueTextError OutOfRange = ValueTextError::OutOfRange;

const ReaderCase kCases[] = {
    // Resistances.
    Reads(R, L"4700", 4700), Reads(R, L"4.7k", 4700), Reads(R, L"4k7", 4700), Reads(R, L"4K7", 4700),
    Reads(R, L"2M2", 2.2e6), Reads(R, L"2.2M", 2.2e6), Reads(R, L"R47", 0.47), Reads(R, L"r47", 0.47),
    Reads(R, L"0R1", 0.1), Reads(R, L"47R", 47), Reads(R, L"4R7", 4.7), Reads(R, L"1G", 1e9),
    Reads(R, L"1g", 1e9), Reads(R, L"1000M", 1e9), Reads(R, L"1000000000", 1e9), Reads(R, L"0.1", 0.1),
    Reads(R, L"0.47", 0.47), Reads(R, L"1.5K", 1500), Reads(R, L"K1", 100), Reads(R, L"M47", 470e3),
    Reads(R, L".5", 0.5), Reads(R, L"5.", 5), Reads(R, L"0000047", 47), Reads(R, L"0.1R", 0.1),
    Reads(R, L"47.000000000000000000000000", 47), Reads(R, L"0.100000000000000", 0.1),
    Reads(R, L"123456.789012345", 123456.789012345), Reads(R, L"999.999999999999M", 999999999.999999),
    Reads(R, L"0.301", 0.301), Reads(R, L"9k09", 9090), Reads(R, L"0g5", 5e8), Reads(R, L"G1", 1e8),
    // Units.
    Reads(R, L"4.7kΩ", 4700), Reads(R, L"4k7\u2126", 4700), Reads(R, L"100ohm", 100),
    Reads(R, L"100OHM", 100), Reads(R, L"100Ohm", 100), Reads(R, L"1Mohm", 1e6), Reads(R, L"10欧", 10),
    Reads(R, L"10欧姆", 10), Reads(R, L"4.7千欧", 4700), Reads(R, L"4千7", 4700), Reads(R, L"2兆2", 2.2e6),
    Reads(R, L"1兆", 1e6), Reads(R, L"3.3兆欧姆", 3.3e6), Reads(R, L"47RΩ", 47),
    // Blanks around the text, and before the letter and the unit.
    Reads(R, L" 4k7 ", 4700), Reads(R, L"\u30004k7\u3000", 4700), Reads(R, L"\t47\n", 47),
    Reads(R, L"\u00A0220\u00A0", 220), Reads(R, L"4.7 k", 4700), Reads(R, L"4.7 kΩ", 4700),
    Reads(R, L"4k7 Ω", 4700), Reads(R, L"47 R", 47), Reads(R, L"100 ohm", 100), Reads(R, L"1 M ohm", 1e6),
    Reads(R, L"2.2\u3000兆\u3000欧", 2.2e6),
    // Not the grammar.
    Refuses(R, L"", NotAValue), Refuses(R, L"   ", NotAValue), Refuses(R, L"k", NotAValue), Refuses(R, L"R", NotAValue),
    Refuses(R, L".", NotAValue), Refuses(R, L"Ω", NotAValue), Refuses(R, L"kΩ", NotAValue), Refuses(R, L"ohm", NotAValue),
    Refuses(R, L"欧", NotAValue), Refuses(R, L"兆", NotAValue), Refuses(R, L"4..7", NotAValue),
    Refuses(R, L"4.7.1", NotAValue), Refuses(R, L"4k7k", NotAValue), Refuses(R, L"4.7kk", NotAValue),
    Refuses(R, L"47RR", NotAValue), Refuses(R, L"4R7R", NotAValue), Refuses(R, L"4.k7", NotAValue),
    Refuses(R, L"4k7Ω5", NotAValue), Refuses(R, L"1N4148", NotAValue), Refuses(R, L"1e3", NotAValue),
    Refuses(R, L"1E3", NotAValue), Refuses(R, L"0x10", NotAValue), Refuses(R, L"-1", NotAValue),
    Refuses(R, L"+1", NotAValue), Refuses(R, L"nan", NotAValue), Refuses(R, L"inf", NotAValue),
    Refuses(R, L"4,7", NotAValue), Refuses(R, L"4,7k", NotAValue), Refuses(R, L"1/2", NotAValue),
    Refuses(R, L"10%", NotAValue), Refuses(R, L"47ohms", NotAValue), Refuses(R, L"47Ω Ω", NotAValue),
    Refuses(R, L"47 Ohm Ohm", NotAValue), Refuses(R, L"4.7K欧姆姆", NotAValue),
    // Blanks inside the digits, or between the point letter and its digits.
    Refuses(R, L"4 7", NotAValue), Refuses(R, L"1 000", NotAValue), Refuses(R, L"4 k7", NotAValue),
    Refuses(R, L"4k 7", NotAValue), Refuses(R, L"R 47", NotAValue),
    // Characters that look like the right ones but are not.
    Refuses(R, L"１２", NotAValue), Refuses(R, L"4．7", NotAValue), Refuses(R, L"\u0663", NotAValue),
    Refuses(R, L"4k7\u200B", NotAValue), Refuses(R, L"47\u2009R", NotAValue),
    // Milli is refused, mega is upper-case M only.
    Refuses(R, L"1m", NotAValue), Refuses(R, L"1mΩ", NotAValue), Refuses(R, L"4m7", NotAValue),
    Refuses(R, L"100mohm", NotAValue),
    // More than 15 significant digits.
    Refuses(R, L"1234567890123456", NotAValue), Refuses(R, L"0.1000000000000001", NotAValue),
    Refuses(R, L"99999999999999999999", NotAValue),
    // Zero and values outside 0.1 Ω .. 1 GΩ.
    Refuses(R, L"0", OutOfRange), Refuses(R, L"0R0", OutOfRange), Refuses(R, L"0.0", OutOfRange),
    Refuses(R, L"000", OutOfRange), Refuses(R, L"0k", OutOfRange), Refuses(R, L"0Ω", OutOfRange),
    Refuses(R, L"0.09", OutOfRange), Refuses(R, L"R09", OutOfRange), Refuses(R, L"0.099999999999999", OutOfRange),
    Refuses(R, L"1.1G", OutOfRange), Refuses(R, L"2G", OutOfRange), Refuses(R, L"1000000001", OutOfRange),
    Refuses(R, L"1001M", OutOfRange), Refuses(R, L"12345678901234.5", OutOfRange),
    Refuses(R, L"100000000000000000000", OutOfRange),
    // Voltages.
    Reads(V, L"12", 12), Reads(V, L"3.3", 3.3), Reads(V, L"3V3", 3.3), Reads(V, L"3v3", 3.3),
    Reads(V, L"5V", 5), Reads(V, L"5v", 5), Reads(V, L"3.3V", 3.3), Reads(V, L"12.0V", 12),
    Reads(V, L"1.25", 1.25), Reads(V, L"V5", 0.5), Reads(V, L" 5 V ", 5), Reads(V, L"\u30001V8\u3000", 1.8),
    Reads(V, L"100000", 1e5), Reads(V, L"100000.0V", 1e5), Reads(V, L"0.000001", 1e-6),
    Reads(V, L"0V000001", 1e-6), Reads(V, L"0.1", 0.1), Reads(V, L"24", 24),
    Refuses(V, L"", NotAValue), Refuses(V, L"V", NotAValue), Refuses(V, L"-5", NotAValue), Refuses(V, L"+5", NotAValue),
    Refuses(V, L"5k", NotAValue), Refuses(V, L"1kV", NotAValue), Refuses(V, L"5mV", NotAValue),
    Refuses(V, L"3V3V", NotAValue), Refuses(V, L"3V 3", NotAValue), Refuses(V, L"3.3.3", NotAValue),
    Refuses(V, L"5 volt", NotAValue), Refuses(V, L"5Ω", NotAValue), Refuses(V, L"5R", NotAValue),
    Refuses(V, L"1e3", NotAValue), Refuses(V, L"１２", NotAValue), Refuses(V, L"nan", NotAValue),
    Refuses(V, L"1234567890.123456", NotAValue),
    Refuses(V, L"0", OutOfRange), Refuses(V, L"0V", OutOfRange), Refuses(V, L"0.0", OutOfRange),
    Refuses(V, L"100001", OutOfRange), Refuses(V, L"100000.000000001", OutOfRange),
    Refuses(V, L"0.0000009", OutOfRange), Refuses(V, L"1000000", OutOfRange),
    // Times, from 1 ns to 10⁴ s.
    Reads(S, L"4.7ms", 4.7e-3), Reads(S, L"4m7", 4.7e-3), Reads(S, L"100u", 1e-4), Reads(S, L"100μs", 1e-4),
    Reads(S, L"100µ", 1e-4), Reads(S, L"0.5", 0.5), Reads(S, L"0.5s", 0.5), Reads(S, L"2 s", 2),
    Reads(S, L"1.5秒", 1.5), Reads(S, L"1n", 1e-9), Reads(S, L"1000p", 1e-9), Reads(S, L"10k", 1e4),
    Reads(S, L"10000", 1e4), Reads(S, L" 3.3 ms ", 3.3e-3), Reads(S, L"1.23456789012345", 1.23456789012345),
    Reads(S, L"12.3456789012345n", 12.3456789012345e-9),
    Refuses(S, L"", NotAValue), Refuses(S, L"ms", NotAValue), Refuses(S, L"4.7mss", NotAValue),
    Refuses(S, L"1S", NotAValue), Refuses(S, L"1Hz", NotAValue), Refuses(S, L"-1", NotAValue),
    Refuses(S, L"1e-3", NotAValue), Refuses(S, L"1h", NotAValue), Refuses(S, L"4.7 m s s", NotAValue),
    // 15 digits at 1 ns: the last one 10^-23 s.
    Refuses(S, L"1.00000000000001n", NotAValue),
    Refuses(S, L"0", OutOfRange), Refuses(S, L"0.5n", OutOfRange), Refuses(S, L"999p", OutOfRange),
    Refuses(S, L"10001", OutOfRange), Refuses(S, L"1M", OutOfRange), Refuses(S, L"0.000000000999", OutOfRange),
    // Frequencies, from 1 mHz to 10 MHz.
    Reads(H, L"2.5kHz", 2500), Reads(H, L"1k", 1000), Reads(H, L"2k5", 2500), Reads(H, L"1kHZ", 1000),
    Reads(H, L"1 khz", 1000), Reads(H, L"50Hz", 50), Reads(H, L"50", 50), Reads(H, L"10M", 1e7),
    Reads(H, L"10MHz", 1e7), Reads(H, L"1m", 1e-3), Reads(H, L"1mHz", 1e-3), Reads(H, L"0.001", 1e-3),
    Reads(H, L"2赫兹", 2), Reads(H, L"2赫", 2), Reads(H, L"0.5", 0.5),
    Refuses(H, L"Hz", NotAValue), Refuses(H, L"1H", NotAValue), Refuses(H, L"1Hzz", NotAValue),
    Refuses(H, L"1s", NotAValue), Refuses(H, L"1kk", NotAValue), Refuses(H, L"1e3", NotAValue),
    Refuses(H, L"0", OutOfRange), Refuses(H, L"0.5m", OutOfRange), Refuses(H, L"20M", OutOfRange),
    Refuses(H, L"1G", OutOfRange), Refuses(H, L"10000001", OutOfRange), Refuses(H, L"1u", OutOfRange),
    // Capacitances in picofarads, from 1 pF to 10 mF; a plain number is farads.
    Reads(C, L"100p", 100), Reads(C, L"100pF", 100), Reads(C, L"1000u", 1e9), Reads(C, L"4.7μ", 4.7e6),
    Reads(C, L"4μ7", 4.7e6), Reads(C, L"4.7µF", 4.7e6), Reads(C, L"100n", 1e5), Reads(C, L"4n7", 4700),
    Reads(C, L"10m", 1e10), Reads(C, L"1p", 1), Reads(C, L"0.001", 1e9), Reads(C, L"100 nF", 1e5),
    Reads(C, L"2.2uf", 2.2e6), Reads(C, L"1μ法", 1e6), Reads(C, L"1μ法拉", 1e6), Reads(C, L"1.5p", 1.5),
    Refuses(C, L"F", NotAValue), Refuses(C, L"100k", NotAValue), Refuses(C, L"1M", NotAValue),
    Refuses(C, L"104", OutOfRange), Refuses(C, L"1nFF", NotAValue), Refuses(C, L"-1u", NotAValue),
    Refuses(C, L"0.5p", OutOfRange), Refuses(C, L"0", OutOfRange), Refuses(C, L"20m", OutOfRange),
    Refuses(C, L"0.1", OutOfRange),
};

class ValueTextTest : public testing::TestWithParam<ReaderCase> {};

TEST_P(ValueTextTest, ReadsTheExactValueOrRefusesForItsReason)
{
    const ReaderCase& c = GetParam();
    const ValueTextReading r = ReadWith(c.reader, c.text);
    EXPECT_STREQ(ErrorName(r.error), ErrorName(c.error)) << " read as " << r.value;
    if (c.error == ValueTextError::None) {
        EXPECT_EQ(r.value, c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ValueTextTest, testing::ValuesIn(kCases));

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

} // namespace
