// The words of the RC and 555 pages: the worked examples against trying
// every part with every capacitor (tests/physics/timing_brute_force), the
// ranges against the formulas at the tolerances' corners, the details'
// markings, the line that says which range to widen, and every refusal.
#include "timing_brute_force.h"
#include "timing_words.h"

#include "capacitor_words.h"
#include "quantity_text.h"
#include "standard_words.h"
#include "value_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

const double kPi = std::acos(-1.0);

// The parts as the pages start: E24 resistors and E6 capacitors over the
// default ranges, each at its series' own tolerance.
TimingPartsTexts Defaults(ESeries resistors = ESeries::E24, CapacitorSeries capacitors = CapacitorSeries::E6)
{
    TimingPartsTexts parts;
    parts.resistors = PartSource(resistors);
    parts.capacitors = capacitors;
    return parts;
}

ResistorChoice DefaultResistors(ESeries series = ESeries::E24)
{
    ResistorChoice r;
    r.parts = PartSource(series);
    return r;
}

CapacitorChoice DefaultCapacitors(CapacitorSeries series = CapacitorSeries::E6)
{
    CapacitorChoice c;
    c.series = series;
    return c;
}

TEST(TimingWords, DefaultFieldsAreTheEnginesRanges)
{
    EXPECT_EQ(ReadResistanceText(kDefaultLeastOhms).value, kTimingLeastOhms);
    EXPECT_EQ(ReadResistanceText(kDefaultMostOhms).value, kTimingMostOhms);
    EXPECT_EQ(ReadCapacitanceText(kDefaultLeastCapacitance).value, kTimingLeastPicofarads);
    EXPECT_EQ(ReadCapacitanceText(kDefaultMostCapacitance).value, kTimingMostPicofarads);
}

// 截止频率 1 kHz on E24 and E6: the first row is the pair that trying every
// R with every C finds best, its range that of R within ±5 % and C within
// ±20 %: the cutoff falls with both, so its ends are at the opposite
// corners.
TEST(TimingWords, CutoffWorkedExampleIsTheBestPairWithItsRange)
{
    const TimingAnswer answer = AnswerRc(RcMode::Cutoff, L"1kHz", Defaults());
    ASSERT_EQ(answer.message, L"");
    ASSERT_EQ(answer.rows.size(), kTimingRows);
    const std::vector<RcPick> best =
        TryEveryRc(RcCircuit::Cutoff, 1000, DefaultResistors(), DefaultCapacitors(), kTimingRows);
    ASSERT_EQ(best.size(), kTimingRows);
    for (std::size_t i = 0; i < best.size(); ++i) {
        EXPECT_EQ(answer.rows[i].cells[0], ShortPart(best[i].ohms)) << i;
        EXPECT_EQ(answer.rows[i].cells[1], CapacitorWithCode(best[i].picofarads)) << i;
        EXPECT_EQ(answer.details[i].handOverOhms, best[i].ohms) << i;
    }
    const double r = best[0].ohms, c = best[0].picofarads * 1e-12;
    const double low = 1 / (2 * kPi * r * 1.05 * c * 1.2), high = 1 / (2 * kPi * r * 0.95 * c * 0.8);
    EXPECT_EQ(answer.rows[0].cells[4], ShownRange(low, high, L"Hz", 3));
    EXPECT_EQ(answer.note, L"范围按电阻±5%、电容±20%计");
    EXPECT_FALSE(answer.unreached);
    // The row read whole, and its picture's numbers.
    const ResultRow& row = answer.rows[0];
    EXPECT_EQ(row.whole, L"R " + ShownPart(best[0].ohms) + L"，C " + row.cells[1] + L"：截止频率 " + row.cells[2] + L"，误差 "
                             + row.cells[3] + L"，范围 " + row.cells[4]);
    const TimingFigures& figures = answer.details[0].figures;
    EXPECT_EQ(figures.plot, TimingPlot::Response);
    EXPECT_NEAR(figures.value, 1 / (2 * kPi * r * c), 1e-9);
    EXPECT_NEAR(figures.range.low, low, low * 1e-12);
    EXPECT_NEAR(figures.range.high, high, high * 1e-12);
    EXPECT_TRUE(figures.description.Contains(L"截止频率" + row.cells[2])) << figures.description;
}

// 多谐 1 kHz at 60 % on E24 and E6: the first row's larger error is the
// least that trying every R1, R2 and C finds.
TEST(TimingWords, AstableWorkedExampleHasTheLeastLargerError)
{
    const TimingAnswer answer = AnswerTimer(TimerMode::Astable, false, L"1k", L"60%", Defaults());
    ASSERT_EQ(answer.message, L"");
    ASSERT_FALSE(answer.rows.empty());
    const std::vector<AstablePick> best =
        TryEveryAstable(AstableGoal{1000, 60, false}, DefaultResistors(), DefaultCapacitors(), 1);
    ASSERT_EQ(best.size(), 1u);
    const AstablePick& p = best[0];
    const double f = 1 / (std::log(2.0) * (p.r1 + 2 * p.r2) * p.picofarads * 1e-12);
    const double d = (p.r1 + p.r2) / (p.r1 + 2 * p.r2);
    const double larger = std::max(std::fabs(f / 1000 - 1), std::fabs(d / 0.6 - 1)) * 100;
    EXPECT_EQ(answer.rows[0].sortKeys[5], larger);
    EXPECT_EQ(answer.rows[0].cells[0], ShortPart(p.r1));
    EXPECT_EQ(answer.rows[0].cells[1], ShortPart(p.r2));
    EXPECT_EQ(answer.rows[0].cells[2], CapacitorWithCode(p.picofarads));
    // The high and low times under the table, and in the picture.
    const double high = std::log(2.0) * (p.r1 + p.r2) * p.picofarads * 1e-12;
    const double low = std::log(2.0) * p.r2 * p.picofarads * 1e-12;
    const TimingDetails& details = answer.details[0];
    EXPECT_EQ(details.times, L"高电平 " + ShownWithPrefix(high, L"s", 4) + L"，低电平 " + ShownWithPrefix(low, L"s", 4));
    EXPECT_EQ(details.figures.plot, TimingPlot::Square);
    EXPECT_NEAR(details.figures.highSeconds, high, high * 1e-12);
    EXPECT_NEAR(details.figures.lowSeconds, low, low * 1e-12);
    ASSERT_EQ(details.resistors.size(), 2u);
    EXPECT_EQ(details.resistors[0].name, L"R1");
    EXPECT_EQ(details.handOverOhms, p.r1);
    for (const ResultRow& row : answer.rows)
        EXPECT_TRUE(row.whole.StartsWith(L"R1 " + ShownPart(ReadResistanceText(row.cells[0]).value) + L"，R2 "
                                         + ShownPart(ReadResistanceText(row.cells[1]).value) + L"，C " + row.cells[2]
                                         + L"：频率 " + row.cells[3] + L"（"))
            << row.whole;
}

// The duty below 50 % asks for the diode; with it the page finds parts.
TEST(TimingWords, DutyBelowHalfNeedsTheDiode)
{
    EXPECT_EQ(AnswerTimer(TimerMode::Astable, false, L"1k", L"40", Defaults()).message, kMsgDutyWithoutDiode);
    EXPECT_TRUE(kMsgDutyWithoutDiode.Contains(L"R2并联二极管"));
    const TimingAnswer diode = AnswerTimer(TimerMode::Astable, true, L"1k", L"40", Defaults());
    ASSERT_EQ(diode.message, L"");
    EXPECT_EQ(diode.rows.size(), kTimingRows);
    const std::vector<AstablePick> best =
        TryEveryAstable(AstableGoal{1000, 40, true}, DefaultResistors(), DefaultCapacitors(), 1);
    EXPECT_EQ(diode.rows[0].cells[0], ShortPart(best[0].r1));
    EXPECT_EQ(diode.rows[0].cells[1], ShortPart(best[0].r2));
}

TEST(TimingWords, RefusalsNameTheirFault)
{
    const auto parts = [](const wchar_t* leastOhms, const wchar_t* mostOhms, const wchar_t* leastC,
                          const wchar_t* mostC) {
        TimingPartsTexts t = Defaults();
        t.leastOhms = leastOhms;
        t.mostOhms = mostOhms;
        t.leastCapacitance = leastC;
        t.mostCapacitance = mostC;
        return t;
    };
    const TimingPartsTexts d = Defaults();
    const struct
    {
        TimingAnswer answer;
        wxString message;
    } cases[] = {
        {AnswerRc(RcMode::TimeConstant, L"", d), kMsgTimeNotAValue},
        {AnswerRc(RcMode::TimeConstant, L"1kHz", d), kMsgTimeNotAValue},
        {AnswerRc(RcMode::TimeConstant, L"0.5n", d), kMsgTimeRange},
        {AnswerRc(RcMode::TimeConstant, L"20000", d), kMsgTimeRange},
        {AnswerRc(RcMode::Cutoff, L"abc", d), kMsgFrequencyNotAValue},
        {AnswerRc(RcMode::Cutoff, L"20MHz", d), kMsgFrequencyRange},
        {AnswerRc(RcMode::Cutoff, L"0.5m", d), kMsgFrequencyRange},
        {AnswerTimer(TimerMode::Monostable, false, L"1ms", L"", d), L""},
        {AnswerTimer(TimerMode::Monostable, false, L"1Hz", L"60", d), kMsgTimeNotAValue},
        {AnswerTimer(TimerMode::Astable, false, L"1k", L"六十", d), kMsgDutyNotAValue},
        {AnswerTimer(TimerMode::Astable, false, L"1k", L"-60", d), kMsgDutyNotAValue},
        {AnswerTimer(TimerMode::Astable, false, L"1k", L"50", d), kMsgDutyWithoutDiode},
        {AnswerTimer(TimerMode::Astable, false, L"1k", L"100%", d), kMsgDutyWithoutDiode},
        {AnswerTimer(TimerMode::Astable, true, L"1k", L"0", d), kMsgDutyWithDiode},
        {AnswerTimer(TimerMode::Astable, true, L"1k", L"100", d), kMsgDutyWithDiode},
        {AnswerTimer(TimerMode::Astable, true, L"1k", L"150", d), kMsgDutyWithDiode},
        {AnswerTimer(TimerMode::Astable, false, L"100M", L"60", d), kMsgFrequencyRange},
        {AnswerRc(RcMode::TimeConstant, L"1ms", parts(L"1M", L"1k", L"100p", L"1000u")), kMsgResistorRangeBackwards},
        {AnswerRc(RcMode::TimeConstant, L"1ms", parts(L"0.01", L"1M", L"100p", L"1000u")), kMsgResistorRangeOutside},
        {AnswerRc(RcMode::TimeConstant, L"1ms", parts(L"1k", L"2G", L"100p", L"1000u")), kMsgResistorRangeOutside},
        {AnswerRc(RcMode::TimeConstant, L"1ms", parts(L"1k", L"1x", L"100p", L"1000u")), kMsgResistorRangeNotAValue},
        {AnswerRc(RcMode::TimeConstant, L"1ms", parts(L"1k", L"1M", L"1000u", L"100p")), kMsgCapacitorRangeBackwards},
        {AnswerRc(RcMode::TimeConstant, L"1ms", parts(L"1k", L"1M", L"0.1p", L"1000u")), kMsgCapacitorRangeOutside},
        {AnswerRc(RcMode::TimeConstant, L"1ms", parts(L"1k", L"1M", L"100p", L"20m")), kMsgCapacitorRangeOutside},
        {AnswerRc(RcMode::TimeConstant, L"1ms", parts(L"1k", L"1M", L"100k", L"1000u")), kMsgCapacitorRangeNotAValue},
        {AnswerRc(RcMode::TimeConstant, L"1ms", parts(L"1.11k", L"1.15k", L"100p", L"1000u")), kMsgNoResistorInRange},
        {AnswerRc(RcMode::TimeConstant, L"1ms", parts(L"1k", L"1M", L"110p", L"140p")), kMsgNoCapacitorInRange},
        {AnswerTimer(TimerMode::Monostable, false, L"1ms", L"", parts(L"100", L"910", L"100p", L"1000u")),
         kMsgTimerBelowLeastOhms},
        {AnswerTimer(TimerMode::Astable, false, L"1k", L"60", parts(L"100", L"910", L"100p", L"1000u")),
         kMsgTimerBelowLeastOhms},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.answer.message, c.message);
        if (!c.message.empty()) {
            EXPECT_TRUE(c.answer.rows.empty() && c.answer.details.empty() && c.answer.note.empty());
        }
    }
    EXPECT_EQ(kMsgResistorRangeOutside, L"电阻范围须在0.1Ω到1GΩ之间");
}

// A goal the ranges cannot reach within 10 % is answered with the nearest
// parts, and a line that says which ends would bring it nearer.
TEST(TimingWords, UnreachedGoalsSayWhichRangeToWiden)
{
    TimingPartsTexts upTo10k = Defaults();
    upTo10k.mostOhms = L"10k";
    const struct
    {
        TimingAnswer answer;
        wxString widen; // empty: reached
    } cases[] = {
        // 1 MΩ with 1000 μF is 1000 s.
        {AnswerRc(RcMode::TimeConstant, L"10000", Defaults()), L"请提高电阻上限或电容上限"},
        // 1 kΩ with 100 pF is 100 ns.
        {AnswerRc(RcMode::TimeConstant, L"10n", Defaults()), L"请降低电阻下限或电容下限"},
        // ... and a cutoff of 1.59 MHz.
        {AnswerRc(RcMode::Cutoff, L"10M", Defaults()), L"请降低电阻下限或电容下限"},
        // Up to 10 kΩ with 1000 μF: 15.9 mHz at least.
        {AnswerRc(RcMode::Cutoff, L"1m", upTo10k), L"请提高电阻上限或电容上限"},
        // The 555's R1 is at least 1 kΩ whatever the range.
        {AnswerTimer(TimerMode::Monostable, false, L"10n", L"", Defaults()), L"请降低电容下限"},
        {AnswerTimer(TimerMode::Astable, false, L"10M", L"60", Defaults()), L"请降低电容下限"},
        {AnswerRc(RcMode::TimeConstant, L"1ms", Defaults()), L""},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.answer.message, L"");
        EXPECT_FALSE(c.answer.rows.empty());
        EXPECT_EQ(c.answer.unreached, !c.widen.empty()) << c.answer.note;
        if (!c.widen.empty()) {
            EXPECT_TRUE(c.answer.note.StartsWith(L"所给范围内误差都超过10%：" + c.widen + L"。")) << c.answer.note;
            EXPECT_TRUE(c.answer.note.EndsWith(L"范围按电阻±5%、电容±20%计")) << c.answer.note;
        }
    }
    // A duty the range's resistors cannot make.
    TimingPartsTexts narrow = Defaults();
    narrow.leastOhms = L"10k";
    narrow.mostOhms = L"12k";
    const TimingAnswer duty = AnswerTimer(TimerMode::Astable, false, L"1k", L"95", narrow);
    ASSERT_EQ(duty.message, L"");
    EXPECT_TRUE(duty.note.StartsWith(L"所给电阻范围内占空比的误差都超过10%：请放宽电阻范围")) << duty.note;
}

// Each row's resistors carry the bands and code of a part of their series
// or list, its capacitor its code; the tolerances chosen figure the range.
TEST(TimingWords, DetailsCarryTheMarkingsAndTolerancesTheirRange)
{
    const TimingAnswer answer = AnswerRc(RcMode::TimeConstant, L"4.7ms", Defaults());
    ASSERT_EQ(answer.message, L"");
    for (std::size_t i = 0; i < answer.rows.size(); ++i) {
        const TimingDetails& d = answer.details[i];
        ASSERT_EQ(d.resistors.size(), 1u);
        const TargetAnswer member = AnswerTarget(answer.rows[i].cells[0], PartSource(ESeries::E24));
        EXPECT_EQ(member.members[1].deviation, L"0.00%");
        EXPECT_EQ(d.resistors[0].marks.value, member.members[1].value);
        EXPECT_EQ(d.resistors[0].marks.colours, member.members[1].colours);
        EXPECT_EQ(d.resistors[0].marks.code, member.members[1].code);
        EXPECT_EQ(d.capacitor, answer.rows[i].cells[1]);
        EXPECT_EQ(d.figures.plot, TimingPlot::Charging);
        EXPECT_TRUE(d.times.empty());
    }
    // 1 MΩ with 4.7 nF is 4.7 ms exactly, as are 470 kΩ with 10 nF and
    // 100 kΩ with 47 nF: the smallest capacitor first. Brown black green
    // gold, 105; 472.
    EXPECT_EQ(answer.rows[0].whole, L"R 1000.00KΩ，C 4.7nF (472)：时间常数 4.700ms，误差 0.00%，范围 3.57～5.92ms");
    EXPECT_EQ(answer.rows[0].cells[0], L"1000KΩ");
    EXPECT_EQ(answer.rows[1].cells[0] + L" " + answer.rows[1].cells[1], L"470KΩ 10nF (103)");
    EXPECT_EQ(answer.rows[2].cells[0] + L" " + answer.rows[2].cells[1], L"100KΩ 47nF (473)");
    EXPECT_EQ(answer.details[0].resistors[0].marks.colours, L"棕黑绿金");
    EXPECT_EQ(answer.details[0].resistors[0].marks.code, L"105");

    TimingPartsTexts tight = Defaults();
    tight.resistorPercent = 1;
    tight.capacitorPercent = 5;
    const TimingAnswer figured = AnswerRc(RcMode::TimeConstant, L"4.7ms", tight);
    ASSERT_EQ(figured.message, L"");
    EXPECT_EQ(figured.note, L"范围按电阻±1%、电容±5%计");
    const double r = 1e6, c = 4.7e-9;
    EXPECT_EQ(figured.rows[0].cells[4], ShownRange(r * 0.99 * c * 0.95, r * 1.01 * c * 1.05, L"s", 3));
}

TEST(TimingWords, OwnPartsAreTheOnesListed)
{
    std::vector<OwnedPart> owned;
    for (double ohms : {1500.0, 3300.0, 6800.0, 47000.0})
        owned.push_back({ohms, 1});
    const PartSource list(owned);
    TimingPartsTexts parts = Defaults();
    parts.resistors = list;
    const TimingAnswer answer = AnswerTimer(TimerMode::Astable, false, L"2", L"60", parts);
    ASSERT_EQ(answer.message, L"");
    ResistorChoice r;
    r.parts = list;
    const std::vector<AstablePick> best = TryEveryAstable(AstableGoal{2, 60, false}, r, DefaultCapacitors(), kTimingRows);
    ASSERT_EQ(answer.rows.size(), best.size());
    for (std::size_t i = 0; i < best.size(); ++i) {
        EXPECT_EQ(answer.rows[i].cells[0], ShortPart(best[i].r1)) << i;
        EXPECT_EQ(answer.rows[i].cells[1], ShortPart(best[i].r2)) << i;
    }
    // A part of 1 %: five bands.
    EXPECT_EQ(answer.note, L"范围按电阻±1%、电容±20%计");
    EXPECT_EQ(answer.details[0].resistors[0].marks.colours, PartMarkings(best[0].r1, list).colours);
    EXPECT_EQ(PartMarkings(4700, PartSource(ESeries::E24)).colours, L"黄紫红金");
    EXPECT_EQ(PartMarkings(1500, list).colours, L"棕绿黑棕棕");
}

TEST(TimingWords, ThreeAndFourDigitsWithTheirPrefix)
{
    const struct { double value; const wchar_t* unit; int digits; const wchar_t* text; } cases[] = {
        {7.6e-4, L"s", 3, L"760μs"}, {1.2599e-3, L"s", 3, L"1.26ms"}, {999.6, L"Hz", 3, L"1.00kHz"},
        {1591.55, L"Hz", 4, L"1.592kHz"}, {1e-9, L"s", 4, L"1.000ns"}, {1e7, L"Hz", 3, L"10.0MHz"},
        {0.001, L"Hz", 3, L"1.00mHz"}, {12, L"V", 2, L"12V"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownWithPrefix(c.value, c.unit, c.digits), c.text) << c.value;
    // A part by its digits alone.
    EXPECT_EQ(ShortPart(180e3), L"180KΩ");
    EXPECT_EQ(ShortPart(4990), L"4.99KΩ");
    EXPECT_EQ(ShortPart(47), L"47Ω");
    EXPECT_EQ(ShortPart(1e6), L"1000KΩ");
    EXPECT_EQ(ShortPart(2.2e6), L"2.2MΩ");
    EXPECT_EQ(ShortPart(0.47), L"0.47Ω");
    // A range in the upper end's prefix.
    EXPECT_EQ(ShownRange(795.2, 1318, L"Hz", 3), L"0.795～1.32kHz");
    EXPECT_EQ(ShownRange(3.572e-3, 5.922e-3, L"s", 3), L"3.57～5.92ms");
    EXPECT_EQ(ShownRange(99.96, 100.04, L"Hz", 3), L"100～100Hz");
    EXPECT_EQ(ShownRange(0.0952e3, 1.5e3, L"Hz", 3), L"0.0952～1.50kHz");
}

} // namespace
