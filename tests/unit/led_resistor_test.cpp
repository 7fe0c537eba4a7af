// The LED series resistor: the worked examples, the refusals, and the
// package table at its boundaries.
#include "led_resistor.h"
#include "led_words.h"
#include "resistor_packages.h"

#include <gtest/gtest.h>

namespace {

TEST(LedResistor, WorkedExamples)
{
    // 5 V, a red LED at 20 mA: 150 Ω exactly, 60 mW in it; an 0603 part's
    // 1/10 W is less than twice that, an 0805's 1/8 W is not.
    const LedWords red = LedWordsOf(L"5", L"2.0", L"20", L"1", ESeries::E24);
    ASSERT_TRUE(red.message.empty()) << red.message;
    EXPECT_DOUBLE_EQ(red.exactOhms, 150);
    EXPECT_EQ(LedResistor(5, 2.0, 20, 1, ESeries::E24).standard.Ohms(), 150);
    EXPECT_EQ(red.lines[0], L"精确阻值 150.00Ω");
    EXPECT_EQ(red.lines[1], L"E24 150.00Ω，电流 20.00mA");
    EXPECT_EQ(red.lines[2], L"电阻功耗 60.00mW，可用 0805 贴片或 1/8W 插件");
    EXPECT_EQ(red.lines[3], L"LED功耗 40.00mW，效率 40.0%");

    // 12 V, three white LEDs at 20 mA: 150 Ω too.
    const LedWords white = LedWordsOf(L"12", L"3.0", L"20", L"3", ESeries::E24);
    ASSERT_TRUE(white.message.empty());
    EXPECT_EQ(LedResistor(12, 3.0, 20, 3, ESeries::E24).standard.Ohms(), 150);
    EXPECT_EQ(white.lines[3], L"LED功耗 180.0mW，效率 75.0%");

    // 3.3 V, a red LED at 5 mA: 260 Ω, so E24's 270 Ω above it, and the
    // current below the one asked for.
    const LedWords low = LedWordsOf(L"3.3", L"2.0", L"5", L"1", ESeries::E24);
    ASSERT_TRUE(low.message.empty());
    EXPECT_NEAR(low.exactOhms, 260, 1e-9);
    const LedResult lowFigures = LedResistor(3.3, 2.0, 5, 1, ESeries::E24);
    EXPECT_EQ(lowFigures.standard.Ohms(), 270);
    EXPECT_LT(lowFigures.amperes, 0.005);
    EXPECT_EQ(low.lines[1], L"E24 270.00Ω，电流 4.81mA");
}

TEST(LedResistor, RefusesWithTheReason)
{
    // The messages that name the engine's limits read as the page has
    // always written them.
    EXPECT_EQ(kMsgLedSupplyRange, L"电源电压须大于0且不超过1000V");
    EXPECT_EQ(kMsgLedForwardRange, L"正向压降须大于0且不超过100V");
    EXPECT_EQ(kMsgLedCurrentRange, L"电流须大于0且不超过10000mA");
    EXPECT_EQ(kMsgLedCountRange, L"LED数量须为1到100之间的整数");
    const struct { const wchar_t *supply, *forward, *milliamps, *count; wxString message; } cases[] = {
        {L"", L"2", L"20", L"1", kMsgLedMissing},         {L"5", L"2", L"20", L" ", kMsgLedMissing},
        {L"5V", L"2", L"20", L"1", kMsgLedNotANumber},    {L"5", L"2", L"20mA", L"1", kMsgLedNotANumber},
        {L"5", L"nan", L"20", L"1", kMsgLedNotANumber},   {L"1.2.3", L"2", L"20", L"1", kMsgLedNotANumber},
        {L"0", L"2", L"20", L"1", kMsgLedSupplyRange},    {L"5", L"0", L"20", L"1", kMsgLedForwardRange},
        {L"5", L"2", L"0", L"1", kMsgLedCurrentRange},    {L"5", L"2", L"20", L"0", kMsgLedCountRange},
        {L"5", L"2", L"20", L"1.5", kMsgLedCountRange},   {L"500", L"2", L"20", L"101", kMsgLedCountRange},
        {L"4", L"2", L"20", L"2", kMsgLedSupplyTooLow},   {L"3", L"3.0", L"20", L"1", kMsgLedSupplyTooLow},
        {L"0.3", L"0.1", L"20", L"3", kMsgLedSupplyTooLow},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LedWordsOf(c.supply, c.forward, c.milliamps, c.count, ESeries::E24).message, c.message)
            << c.supply << " " << c.forward << " " << c.milliamps << " " << c.count;
}

TEST(ResistorPackages, SmallestThatCarriesPowerAndVoltageAtTheBoundaries)
{
    const struct { double watts, volts; const wchar_t *chip, *axial; } cases[] = {
        {1.0 / 40, 25, L"0201", L"1/8W"},      // exactly half of 1/20 W, exactly 25 V
        {1.0 / 40 * 1.001, 25, L"0402", L"1/8W"},
        {1.0 / 40, 25.01, L"0402", L"1/8W"},
        {0.05, 75, L"0603", L"1/8W"},          // exactly 75 V
        {0.05, 75.1, L"0805", L"1/8W"},
        {0.06, 5, L"0805", L"1/8W"},           // the red LED's resistor
        {0.5, 200, L"2512", L"1W"},
        {0.5, 201, nullptr, L"1W"},
        {0.51, 10, nullptr, L"2W"},
        {2.5, 10, nullptr, L"5W"},
        {2.6, 10, nullptr, nullptr},
        {0.01, 501, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        const auto chip = SmallestChip(c.watts, c.volts);
        const auto axial = SmallestAxial(c.watts, c.volts);
        EXPECT_EQ(chip ? wxString(chip->name) : wxString(), c.chip ? wxString(c.chip) : wxString())
            << c.watts << " W, " << c.volts << " V";
        EXPECT_EQ(axial ? wxString(axial->name) : wxString(), c.axial ? wxString(c.axial) : wxString())
            << c.watts << " W, " << c.volts << " V";
    }
}

} // namespace
