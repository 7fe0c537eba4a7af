// Ohm's law page: every pair of givens against U = I·R and P = U·I solved
// back, the quantities' notation, every refusal, and the worked examples.
#include "ohm_words.h"
#include "ohms_law.h"
#include "value_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

TEST(OhmsLaw, EveryPairOfGivensGivesTheOtherTwoByTheLaws)
{
    std::mt19937 random(4242);
    std::uniform_real_distribution<double> exponent(-1, 9);
    std::uniform_real_distribution<double> volts(-2, 3);
    for (int n = 0; n < 200; ++n) {
        const double r = std::pow(10.0, exponent(random));
        const double u = std::pow(10.0, volts(random));
        // The circuit, by the laws: I = U / R, P = U · I.
        const double i = u / r, p = u * i;
        if (p > kMostOhmWatts)
            continue;
        const OhmValues circuit = {u, i, r, p};
        for (std::size_t a = 0; a < kOhmQuantityCount; ++a)
            for (std::size_t b = 0; b < kOhmQuantityCount; ++b) {
                if (a == b)
                    continue;
                const OhmResult got = SolveOhmsLaw(OhmQuantity(a), circuit[a], OhmQuantity(b), circuit[b], ESeries::E24);
                ASSERT_EQ(got.status, OhmStatus::Ok) << a << " " << b << " R " << r;
                const OhmValues& v = got.values;
                EXPECT_NEAR(v[kOhmVolts], v[kOhmAmperes] * v[kOhmOhms], v[kOhmVolts] * 1e-12);
                EXPECT_NEAR(v[kOhmWatts], v[kOhmVolts] * v[kOhmAmperes], v[kOhmWatts] * 1e-12);
                for (std::size_t q = 0; q < kOhmQuantityCount; ++q)
                    EXPECT_NEAR(v[q], circuit[q], circuit[q] * 1e-12) << "quantity " << q << " from " << a << ", " << b;
                // The standard part at the given voltage, else current.
                const double ohms = got.standard.Ohms();
                const bool atVoltage = a == kOhmVolts || b == kOhmVolts || (a != kOhmAmperes && b != kOhmAmperes);
                EXPECT_NEAR(got.standardVolts, atVoltage ? u : i * ohms, got.standardVolts * 1e-12);
                EXPECT_NEAR(got.standardAmperes, atVoltage ? u / ohms : i, got.standardAmperes * 1e-12);
                EXPECT_NEAR(got.standardWatts, got.standardVolts * got.standardAmperes, got.standardWatts * 1e-12);
            }
    }
}

TEST(OhmsLaw, QuantitiesWithPrefixesAndUnits)
{
    const struct { const wchar_t* text; Quantity quantity; double value; } read[] = {
        {L"12", Quantity::Volts, 12},      {L"12V", Quantity::Volts, 12},      {L"3V3", Quantity::Volts, 3.3},
        {L"1.5 kV", Quantity::Volts, 1500}, {L"20mV", Quantity::Volts, 0.02},   {L"20m", Quantity::Amperes, 0.02},
        {L"20mA", Quantity::Amperes, 0.02}, {L"20 mA", Quantity::Amperes, 0.02}, {L"10μA", Quantity::Amperes, 1e-5},
        {L"10uA", Quantity::Amperes, 1e-5}, {L"4m7", Quantity::Amperes, 4.7e-3}, {L"0.25W", Quantity::Watts, 0.25},
        {L"250m", Quantity::Watts, 0.25},   {L"2k", Quantity::Watts, 2000},     {L"100n", Quantity::Amperes, 1e-7},
    };
    for (const auto& c : read) {
        const ValueTextReading r = ReadQuantityText(c.text, c.quantity);
        ASSERT_EQ(r.error, ValueTextError::None) << c.text;
        EXPECT_EQ(r.value, c.value) << c.text;
    }
    const struct { const wchar_t* text; Quantity quantity; ValueTextError error; } refused[] = {
        {L"1e3", Quantity::Volts, ValueTextError::NotAValue},   {L"-1", Quantity::Volts, ValueTextError::NotAValue},
        {L"20mV", Quantity::Amperes, ValueTextError::NotAValue}, {L"5W", Quantity::Volts, ValueTextError::NotAValue},
        {L"m", Quantity::Watts, ValueTextError::NotAValue},     {L"0", Quantity::Watts, ValueTextError::OutOfRange},
        {L"1n", Quantity::Amperes, ValueTextError::OutOfRange}, {L"2G", Quantity::Volts, ValueTextError::OutOfRange},
    };
    for (const auto& c : refused)
        EXPECT_EQ(ReadQuantityText(c.text, c.quantity).error, c.error) << c.text;
}

OhmWords Words(const wchar_t* u, const wchar_t* i, const wchar_t* r, const wchar_t* p,
               std::vector<OhmQuantity> givens, ESeries series = ESeries::E24)
{
    return OhmWordsOf({u, i, r, p}, givens, series);
}

TEST(OhmsLaw, WorkedExamples)
{
    // 12 V across 470 Ω: 25.53 mA and 306.4 mW; 0.306 W at half its rating
    // needs a 2010 chip or a 1 W leaded part.
    const OhmWords a = Words(L"12", L"", L"470", L"", {kOhmVolts, kOhmOhms});
    ASSERT_TRUE(a.message.empty()) << a.message;
    EXPECT_EQ(a.fields[kOhmAmperes], L"25.53mA");
    EXPECT_EQ(a.fields[kOhmWatts], L"306.4mW");
    EXPECT_EQ(a.fields[kOhmVolts], L"");
    EXPECT_EQ(a.packages, L"功率 306.4mW，可用 2010 贴片或 1W 插件");
    // 5 V at 20 mA: 250.0 Ω and 100.0 mW; E24's nearest is 240 Ω.
    const OhmWords b = Words(L"5", L"20mA", L"", L"", {kOhmVolts, kOhmAmperes});
    ASSERT_TRUE(b.message.empty()) << b.message;
    EXPECT_EQ(b.fields[kOhmOhms], L"250.0Ω");
    EXPECT_EQ(b.fields[kOhmWatts], L"100.0mW");
    EXPECT_EQ(b.standard, L"E24 240.00Ω：电流 20.83mA，功率 104.2mW");
    EXPECT_DOUBLE_EQ(b.ohms, 250);
    // Given a current and a resistance, the standard part at that current.
    const OhmWords c = Words(L"", L"10m", L"4k7", L"", {kOhmAmperes, kOhmOhms});
    EXPECT_EQ(c.fields[kOhmVolts], L"47.00V");
    EXPECT_EQ(c.standard, L"E24 4.70KΩ：电压 47.00V，功率 470.0mW");
    // The givens are the two typed last.
    const OhmWords d = Words(L"12", L"1", L"470", L"", {kOhmAmperes, kOhmVolts, kOhmOhms});
    EXPECT_EQ(d.fields[kOhmAmperes], L"25.53mA");
}

TEST(OhmsLaw, EveryRefusal)
{
    const struct { const wchar_t *u, *i, *r, *p; std::vector<OhmQuantity> givens; wxString message; } cases[] = {
        {L"12", L"", L"", L"", {kOhmVolts}, kMsgOhmTooFew},
        {L"", L"", L"", L"", {}, kMsgOhmTooFew},
        {L"12x", L"", L"470", L"", {kOhmVolts, kOhmOhms}, kMsgOhmNotAValue},
        {L"nan", L"", L"470", L"", {kOhmVolts, kOhmOhms}, kMsgOhmNotAValue},
        {L"0", L"", L"470", L"", {kOhmVolts, kOhmOhms}, kMsgOhmQuantityRange},
        {L"-5", L"", L"470", L"", {kOhmVolts, kOhmOhms}, kMsgOhmQuantityRange},
        {L"12", L"", L"-470", L"", {kOhmVolts, kOhmOhms}, kMsgOhmResistanceRange},
        {L"12", L"", L"0.05", L"", {kOhmVolts, kOhmOhms}, kMsgOhmResistanceRange},
        {L"12", L"", L"2G", L"", {kOhmVolts, kOhmOhms}, kMsgOhmResistanceRange},
        {L"1", L"100", L"", L"", {kOhmVolts, kOhmAmperes}, kMsgOhmResistanceRange}, // 10 mΩ computed
        {L"", L"", L"10", L"20k", {kOhmOhms, kOhmWatts}, kMsgOhmPowerTooLarge},
        {L"1k", L"11", L"", L"", {kOhmVolts, kOhmAmperes}, kMsgOhmPowerTooLarge},   // 11 kW computed
    };
    for (const auto& c : cases)
        EXPECT_EQ(Words(c.u, c.i, c.r, c.p, c.givens).message, c.message) << c.u << " " << c.i << " " << c.r << " " << c.p;
    EXPECT_EQ(kMsgOhmQuantityRange, L"电压、电流和功率须大于0，且在10n到1G之间");
    EXPECT_EQ(kMsgOhmResistanceRange, L"电阻须在0.1Ω到1GΩ之间");
    EXPECT_EQ(kMsgOhmPowerTooLarge, L"功率超过10kW，没有电阻的封装能承受");
}

TEST(OhmsLaw, FourSignificantDigitsThroughEveryPrefix)
{
    const struct { double value; const wchar_t* unit; const wchar_t* text; } cases[] = {
        {0.02553, L"A", L"25.53mA"}, {250, L"Ω", L"250.0Ω"},   {4700, L"Ω", L"4.700kΩ"}, {1e9, L"Ω", L"1.000GΩ"},
        {999.96, L"V", L"1.000kV"},  {0.0099996, L"A", L"10.00mA"}, {1.234e-8, L"A", L"12.34nA"}, {12, L"V", L"12.00V"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FourDigits(c.value, c.unit), c.text) << c.value;
}

} // namespace
