// The standard value page's texts and refusals, from the field texts.
#include "messages.h"
#include "standard_messages.h"
#include "standard_words.h"
#include "value_text.h"

#include <gtest/gtest.h>

#include <wx/arrstr.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace {

// In the units of the code pages' reading lines; a part never rounds into
// another value (0.422 Ω is no 0.42 Ω).
TEST(StandardPageText, PartsShowEveryDigitComputedValuesThreeAtLeast)
{
    const struct { double ohms; const wchar_t* part; const wchar_t* computed; } cases[] = {
        {3900, L"3.90KΩ", L"3.90KΩ"},       {0.47, L"0.47Ω", L"0.470Ω"},     {1000, L"1000.00Ω", L"1000.00Ω"},
        {2.2e6, L"2.20MΩ", L"2.20MΩ"},      {1e9, L"1000.00MΩ", L"1000.00MΩ"}, {0.1, L"0.10Ω", L"0.100Ω"},
        {0.422, L"0.422Ω", L"0.422Ω"},      {0.348, L"0.348Ω", L"0.348Ω"},   {97.6, L"97.60Ω", L"97.60Ω"},
        {1.02e6, L"1.02MΩ", L"1.02MΩ"},     {0.101, L"0.101Ω", L"0.101Ω"},   {4990, L"4.99KΩ", L"4.99KΩ"},
        {10051, L"10.051KΩ", L"10.05KΩ"},   {0.05, L"0.05Ω", L"0.0500Ω"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShownPart(c.ohms), c.part) << c.ohms;
        EXPECT_EQ(ShownResistance(c.ohms), c.computed) << c.ohms;
    }
}

TEST(StandardPageText, DeviationsCarryTheirSignAndReadAsExactOnlyWhenExact)
{
    const struct { double percent; const char* shown; } cases[] = {
        {2.8205, "+2.82%"},  {-0.5, "-0.50%"},  {0.001, "+10ppm"},   {-0.004, "-40ppm"}, {0, "0.00%"},
        {-12.345, "-12.35%"}, {0.0025, "+25ppm"}, {0.0004, "+4.0ppm"}, {1e-13, "0.00%"},  {-0.01, "-0.01%"},
        {0.0000050, "<1ppm"}, {-0.00019, "-1.9ppm"}, {0.00995, "+100ppm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownDeviation(c.percent), c.shown) << c.percent;
}

TEST(StandardPageText, NetworksShowHowThePartsAreJoined)
{
    using S = Network::Shape;
    const struct { Network n; const wchar_t* shown; } cases[] = {
        {{S::Single, 470, 0, 0}, L"470.00Ω"},
        {{S::Series, 10000, 2200, 0}, L"10.00KΩ + 2.20KΩ"},
        {{S::Parallel, 10000, 47000, 0}, L"10.00KΩ ∥ 47.00KΩ"},
        {{S::Series3, 100, 220, 470}, L"100.00Ω + 220.00Ω + 470.00Ω"},
        {{S::Parallel3, 1000, 2200, 4700}, L"1000.00Ω ∥ 2.20KΩ ∥ 4.70KΩ"},
        {{S::SeriesParallel, 1000, 2200, 4700}, L"(1000.00Ω + 2.20KΩ) ∥ 4.70KΩ"},
        {{S::ParallelSeries, 1000, 2200, 4700}, L"(1000.00Ω ∥ 2.20KΩ) + 4.70KΩ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NetworkText(c.n), c.shown);
}

TEST(StandardPageText, DividerRowsGiveCurrentsInAReadableUnit)
{
    using S = Network::Shape;
    GuaranteedSolution g;
    DividerSolution& s = g.solution;
    s.r1 = {S::Series, 10000, 2200, 0};
    s.r2 = {S::Single, 3900, 0, 0};
    s.output = 3.3;
    s.errorPercent = -0.04;
    g.range = {3.3, 3.1, 0.35};
    const struct { double amperes; const wchar_t* shown; } cases[] = {
        {1.5, L"1.500A"}, {0.02, L"20.00mA"}, {1e-3, L"1.00mA"}, {8.6331e-4, L"863.3μA"},
        {1e-6, L"1.00μA"}, {1.2e-8, L"12.00nA"}, {5e-13, L"0.50pA"},
    };
    for (const auto& c : cases) {
        s.current = c.amperes;
        EXPECT_EQ(DividerRowText(g),
                  wxString(L"R1 10.00KΩ + 2.20KΩ，R2 3.90KΩ：输出 3.300V，误差 -0.04%，范围 3.100V～350.0mV，电流 ") + c.shown);
    }
    // Outputs too keep three digits at least.
    s.current = 1e-3;
    const struct { double volts; const wchar_t* shown; } outputs[] = {
        {12, L"12.000V"}, {0.066021, L"66.02mV"}, {0.0004, L"400.0μV"}, {1.5e-6, L"1.50μV"},
    };
    for (const auto& c : outputs) {
        s.output = c.volts;
        EXPECT_EQ(DividerRowText(g), wxString(L"R1 10.00KΩ + 2.20KΩ，R2 3.90KΩ：输出 ") + c.shown
                                         + L"，误差 -0.04%，范围 3.100V～350.0mV，电流 1.00mA");
    }
}

TEST(StandardPageText, MessagesNameTheLimitsTheCodeHolds)
{
    EXPECT_EQ(kMsgResistanceRange, L"阻值须在0.1Ω到1GΩ之间");
    EXPECT_EQ(kMsgVoltageRange, L"电压须大于0且不超过100kV");
    EXPECT_EQ(kMsgAdjustRange, L"调整端电流须为0到1000之间的数（μA）");
    EXPECT_EQ(kMsgRequiredRange, L"要求精度须为大于0、不超过50的百分数");
    EXPECT_EQ(kMsgAdjustDominates, L"调整端电流超过R1电流的2%：输出主要由它决定，而它因器件而异；可减小R1约");
    const struct { double value; const wchar_t* unit; const wchar_t* text; } limits[] = {
        {0.1, L"Ω", L"0.1Ω"}, {47, L"Ω", L"47Ω"}, {1e3, L"V", L"1kV"}, {2.2e6, L"Ω", L"2.2MΩ"}, {1e9, L"Ω", L"1GΩ"},
    };
    for (const auto& l : limits)
        EXPECT_EQ(LimitText(l.value, l.unit), l.text);
}

TEST(StandardPageTarget, RefusesWithTheMessageForTheFault)
{
    const struct { const wchar_t* text; const wchar_t* message; } cases[] = {
        {L"", kMsgTargetMissing},       {L"1N4148", kMsgNotAResistance}, {L"4k7k", kMsgNotAResistance},
        {L"-1", kMsgNotAResistance},    {L"nan", kMsgNotAResistance},    {L"0", kMsgResistanceRange},
        {L"2G", kMsgResistanceRange},   {L"0.05", kMsgResistanceRange},
    };
    for (const auto& c : cases) {
        const TargetAnswer answer = AnswerTarget(c.text, ESeries::E24);
        EXPECT_EQ(answer.message, c.message) << "«" << c.text << "»";
        EXPECT_TRUE(answer.members[1].value.empty()) << "«" << c.text << "»";
    }
}

TEST(StandardPageTarget, ShowsTheMembersAroundTheTargetWithTheirMarkings)
{
    // 3.8 kΩ lies between E24's 3.6 kΩ and 3.9 kΩ, nearer 3.9 kΩ by ratio
    // (3900/3800 = 1.026 against 3800/3600 = 1.056).
    const TargetAnswer e24 = AnswerTarget(L"3k8", ESeries::E24);
    ASSERT_TRUE(e24.message.empty());
    EXPECT_EQ(e24.members[0].value, L"3.60KΩ");
    EXPECT_EQ(e24.members[0].deviation, L"-5.26%");
    EXPECT_EQ(e24.members[1].value, L"3.90KΩ");
    EXPECT_EQ(e24.members[1].deviation, L"+2.63%");
    EXPECT_EQ(e24.members[2].value, L"3.90KΩ");
    EXPECT_EQ(e24.members[1].bands, (std::vector<wxString>{L"橙", L"白", L"红", L"金"}));
    EXPECT_EQ(e24.members[1].colours, L"橙白红金");
    EXPECT_EQ(e24.members[1].code, L"392");

    // An E96 part: five bands and its EIA-96 code.
    const TargetAnswer e96 = AnswerTarget(L"10k", ESeries::E96);
    ASSERT_TRUE(e96.message.empty());
    for (const MemberAnswer& m : e96.members) {
        EXPECT_EQ(m.value, L"10.00KΩ");
        EXPECT_EQ(m.deviation, L"0.00%");
    }
    EXPECT_EQ(e96.members[1].colours, L"棕黑黑红棕");
    EXPECT_EQ(e96.members[1].code, L"01C");
    // 10 kΩ is itself a member: no pair or three parts can do better than
    // exact, and the lines say how near they come.
    for (const wxString& line : e96.networks)
        EXPECT_TRUE(line.Contains(L"= ") && line.Contains(L"误差")) << line;
}

TEST(StandardPageDivider, RefusesWithTheMessageForTheFault)
{
    const struct { DividerKind kind; const wchar_t *input, *output, *nearOhms, *message; } cases[] = {
        {DividerKind::Divider, L"", L"3.3", L"10k", kMsgMissingInput},
        {DividerKind::Divider, L"12", L"3.3", L"", kMsgMissingInput},
        {DividerKind::Divider, L"12x", L"3.3", L"10k", kMsgNotAVoltage},
        {DividerKind::Divider, L"12", L"-3", L"10k", kMsgNotAVoltage},
        {DividerKind::Divider, L"0", L"3.3", L"10k", kMsgVoltageRange},
        {DividerKind::Divider, L"12", L"3.3", L"10kk", kMsgNotAResistance},
        {DividerKind::Divider, L"12", L"3.3", L"0", kMsgResistanceRange},
        {DividerKind::Divider, L"3.3", L"12", L"10k", kMsgUaNotBelowU},
        {DividerKind::Divider, L"5", L"5", L"10k", kMsgUaNotBelowU},
        {DividerKind::Regulator, L"1.25", L"1.25", L"240", kMsgVoutBelowRef},
        {DividerKind::Regulator, L"1.25", L"1", L"240", kMsgVoutBelowRef},
    };
    for (const auto& c : cases) {
        const DividerAnswer answer = AnswerDivider(c.kind, c.input, c.output, c.nearOhms, ESeries::E24);
        EXPECT_EQ(answer.message, c.message) << "«" << c.input << "» «" << c.output << "» «" << c.nearOhms << "»";
        EXPECT_TRUE(answer.rows.empty());
    }
}

TEST(StandardPageDivider, RegulatorRowsSayPartsOutputErrorAndCurrent)
{
    // 5 V from 1.25 V needs R2 = 3 R1. In E24 with R1 between 120 Ω and
    // 480 Ω that is exact for 120/360 and 130/390; 130 Ω lies nearer 240 Ω.
    // The range: R2 / R1 = 3 within ±5 % each, Ref·(1 + 3·0.95/1.05) to
    // Ref·(1 + 3·1.05/0.95), with no adjustment current.
    BenchOptions paper;
    paper.adjustText = L"0";
    const DividerAnswer answer = AnswerDivider(DividerKind::Regulator, L"1.25", L"5", L"240", ESeries::E24, paper);
    ASSERT_TRUE(answer.message.empty());
    ASSERT_GE(answer.rows.size(), 2u);
    EXPECT_EQ(answer.rows[0].whole, L"R1 130.00Ω，R2 390.00Ω：输出 5.000V，误差 0.00%，范围 4.643V～5.395V，电流 9.62mA");
    EXPECT_EQ(answer.rows[1].whole, L"R1 120.00Ω，R2 360.00Ω：输出 5.000V，误差 0.00%，范围 4.643V～5.395V，电流 10.42mA");
    // Exact pairs leave nothing for three parts to improve.
    EXPECT_LE(answer.rows.size(), kShownPairs);
    ASSERT_EQ(answer.details.size(), answer.rows.size());
    // A regulator's R1 drawing less than the usual minimum load is named.
    const DividerAnswer light = AnswerDivider(DividerKind::Regulator, L"1.25", L"5", L"2k", ESeries::E24, paper);
    ASSERT_FALSE(light.details.empty());
    EXPECT_TRUE(light.details[0].summary.StartsWith(L"最坏 ±")) << light.details[0].summary;
    EXPECT_TRUE(light.details[0].summary.Contains(L"\nR1仅961.5μA，\n")) << light.details[0].summary;
    // Its lines are those the page makes room for, each no longer.
    const wxArrayString lines = wxSplit(light.details[0].summary, L'\n', L'\0');
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], kWidestDetailsLines[2]);
    EXPECT_EQ(lines[3], L"5.00mA");
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_LE(lines[i].length(), wxString(kWidestDetailsLines[i]).length()) << lines[i];
    EXPECT_FALSE(answer.details[0].summary.Contains(L"最小负载")) << answer.details[0].summary;
}

TEST(StandardPageDivider, BenchOptionsAndTheirRefusals)
{
    const auto answer = [](DividerKind kind, const wchar_t* output, const wchar_t* nearOhms, const wchar_t* adjust,
                           const wchar_t* required, bool worst) {
        BenchOptions bench;
        bench.adjustText = adjust;
        bench.requiredText = required;
        bench.byWorstCase = worst;
        return AnswerDivider(kind, kind == DividerKind::Divider ? L"12" : L"1.25", output, nearOhms, ESeries::E24,
                             bench);
    };
    const auto R = DividerKind::Regulator, D = DividerKind::Divider;
    const struct
    {
        DividerKind kind;
        const wchar_t *output, *nearOhms, *adjust, *required;
        bool worst;
        const wchar_t* message; // empty: answered
    } cases[] = {
        {R, L"5", L"240", L"abc", L"", false, kMsgAdjustRange},
        {R, L"5", L"240", L"-5", L"", false, kMsgAdjustRange},
        {R, L"5", L"240", L"1000.1", L"", false, kMsgAdjustRange},
        {R, L"5", L"240", L"1000", L"", false, L""},
        {D, L"3.3", L"10k", L"abc", L"", false, L""}, // a divider has no adjustment pin
        {D, L"3.3", L"10k", L"50", L"0", false, kMsgRequiredRange},
        {D, L"3.3", L"10k", L"50", L"50.5", false, kMsgRequiredRange},
        {D, L"3.3", L"10k", L"50", L"2%", false, kMsgRequiredRange},
        {D, L"3.3", L"10k", L"50", L" 50 ", false, L""},
        // 50 μA is 2 % of the 2.5 mA R1 draws near 500 Ω, 4 % near 1 kΩ,
        // and 1000 μA far more than R1's 1.25 mA near 1 kΩ: answered all
        // the same, by worst case and for an accuracy too.
        {R, L"5", L"500", L"50", L"", true, L""},
        {R, L"5", L"1k", L"50", L"", false, L""},
        {R, L"5", L"1k", L"50", L"", true, L""},
        {R, L"5", L"1k", L"50", L"5", false, L""},
        {R, L"5", L"1k", L"1000", L"5", true, L""},
        {R, L"5", L"1k", L"0", L"5", true, L""},
    };
    for (const auto& c : cases) {
        const DividerAnswer a = answer(c.kind, c.output, c.nearOhms, c.adjust, c.required, c.worst);
        EXPECT_EQ(a.message, c.message) << "«" << c.nearOhms << "» «" << c.adjust << "» «" << c.required << "»";
        EXPECT_EQ(a.rows.empty(), !a.message.empty());
        EXPECT_EQ(a.details.size(), a.rows.size());
        // Beyond 2 % of R1's current the answer says what it depends on.
        const double share = c.kind == R && a.message.empty()
                               ? std::atof(wxString(c.adjust).utf8_str()) * 1e-6 / (1.25 / ReadResistanceText(c.nearOhms).value)
                               : 0;
        EXPECT_EQ(a.warning, share > 0.02 ? kMsgAdjustDominates : wxString()) << c.nearOhms << " " << c.adjust;
    }

    // The accuracy asked for is a line of its own: E96's pair guarantees
    // ±2 %, and no series ±0.1 %, E192 coming nearest.
    const DividerAnswer two = answer(D, L"3.3", L"10k", L"50", L"2", false);
    ASSERT_FALSE(two.rows.empty());
    EXPECT_EQ(two.guarantee, L"E96（±1%）可保证±2%：R1 13.70KΩ，R2 5.23KΩ，最坏 ±1.93%");
    EXPECT_TRUE(two.rows[0].whole.StartsWith(L"R1 ")) << two.rows[0].whole;
    const DividerAnswer tenth = answer(D, L"3.3", L"10k", L"50", L"0.1", false);
    ASSERT_FALSE(tenth.rows.empty());
    EXPECT_TRUE(tenth.guarantee.StartsWith(L"E6～E192都保证不了±0.1%，最好是E192（±0.5%）：R1 ")) << tenth.guarantee;
    // Of the series in use, the guarantee's solution is the first row, and
    // not a second time further down.
    const auto inE96 = [](const wchar_t* required, double tolerance) {
        BenchOptions bench;
        bench.requiredText = required;
        bench.tolerancePercent = tolerance;
        return AnswerDivider(DividerKind::Divider, L"12", L"3.3", L"10k", ESeries::E96, bench);
    };
    const DividerAnswer own = inE96(L"2", 0);
    ASSERT_FALSE(own.rows.empty());
    EXPECT_EQ(own.rows[0].whole.BeforeFirst(L'：'), L"R1 13.70KΩ，R2 5.23KΩ");
    EXPECT_EQ(own.details[0].summary, L"最坏 ±1.93%");
    for (std::size_t i = 1; i < own.rows.size(); ++i)
        EXPECT_NE(own.rows[i].whole, own.rows[0].whole) << i;
    // In another tolerance the table's ranges are not the guarantee's: the
    // table is as it would be without the accuracy asked for.
    const DividerAnswer loose = inE96(L"2", 5);
    ASSERT_FALSE(loose.rows.empty());
    EXPECT_EQ(loose.guarantee, own.guarantee);
    EXPECT_EQ(loose.rows[0].whole, inE96(L"", 5).rows[0].whole);
}

TEST(StandardPageDivider, CellsAreCompactAndDetailsNameEachPart)
{
    // 12 V to 50 mV in E24: a pair, then 18 kΩ ∥ 4.3 MΩ over 75 Ω.
    const DividerAnswer sense = AnswerDivider(DividerKind::Divider, L"12", L"0.05", L"10k", ESeries::E24);
    ASSERT_GT(sense.rows.size(), kShownPairs);
    const ResultRow& pair = sense.rows[0];
    ASSERT_EQ(pair.cells.size(), kDividerColumns.size());
    EXPECT_EQ(pair.cells[0], L"18.00KΩ");
    EXPECT_EQ(pair.cells[1], L"75.00Ω");
    EXPECT_EQ(pair.cells[2], L"49.79mV");
    EXPECT_EQ(pair.cells[3], L"-0.41%");
    EXPECT_TRUE(pair.whole.Contains(L"范围 " + pair.cells[4] + L"，电流 " + pair.cells[5])) << pair.whole;
    const ResultRow& triple = sense.rows[kShownPairs];
    EXPECT_EQ(triple.cells[0], L"18K∥4.3M");
    EXPECT_TRUE(triple.whole.StartsWith(L"R1 18.00KΩ ∥ 4.30MΩ，R2 75.00Ω：")) << triple.whole;
    // The sort keys: the error's size, the worst case, the current.
    for (const ResultRow& r : sense.rows) {
        EXPECT_GE(r.sortKeys[3], 0);
        EXPECT_GT(r.sortKeys[4], 0);
        EXPECT_GT(r.sortKeys[5], 0);
    }
    // -0.41 % sorts as its size.
    EXPECT_NEAR(sense.rows[0].sortKeys[3], 0.41, 0.005);
    const DividerDetails& details = sense.details[kShownPairs];
    ASSERT_EQ(details.parts.size(), 3u);
    const wchar_t* const names[] = {L"R1 的第1只", L"R1 的第2只", L"R2"};
    const wchar_t* const values[] = {L"18.00KΩ", L"4.30MΩ", L"75.00Ω"};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(details.parts[i].cells.size(), kDividerPartColumns.size());
        EXPECT_EQ(details.parts[i].cells[0], names[i]);
        EXPECT_EQ(details.parts[i].cells[1], values[i]);
    }
    EXPECT_TRUE(details.summary.StartsWith(L"最坏 ±")) << details.summary;

    // Other shapes, and parts with more digits, in the reading lines' units
    // (1000 Ω and 1000 kΩ are still in Ω and kΩ there).
    using S = Network::Shape;
    const struct { Network network; const wchar_t* cell; } shapes[] = {
        {{S::Series, 10000, 51, 0}, L"10K+51"},
        {{S::Parallel, 1e6, 4.7e6, 0}, L"1000K∥4.7M"},
        {{S::Series, 0.47, 1.02e3, 0}, L"0.47+1.02K"},
        {{S::SeriesParallel, 1000, 2200, 4700}, L"(1000+2.2K)∥4.7K"},
        {{S::Parallel, 2.2e6, 4.99e3, 0}, L"2.2M∥4.99K"},
        {{S::Single, 4870, 0, 0}, L"4.87KΩ"},
    };
    for (const auto& c : shapes)
        EXPECT_EQ(CompactNetworkText(c.network), c.cell);
}

// The error a row shows, in per cent («<1ppm» as half a ppm).
double RowError(const wxString& row)
{
    const wxString error = row.AfterFirst(L'差').AfterFirst(L' ').BeforeFirst(L'，');
    if (error == L"<1ppm")
        return 0.5e-4;
    double value = 0;
    wxString number;
    if (error.EndsWith(L"ppm", &number)) {
        EXPECT_TRUE(number.ToCDouble(&value)) << row;
        return value * 1e-4;
    }
    EXPECT_TRUE(error.BeforeFirst(L'%').ToCDouble(&value)) << row;
    return value;
}

TEST(StandardPageDivider, ThreePartRowsFollowOnlyWhenTheyBeatThePairs)
{
    const DividerAnswer answer = AnswerDivider(DividerKind::Divider, L"12", L"3V3", L"10k", ESeries::E12);
    ASSERT_TRUE(answer.message.empty());
    ASSERT_GT(answer.rows.size(), kShownPairs);
    for (const ResultRow& r : answer.rows)
        EXPECT_TRUE(r.whole.StartsWith(L"R1 ") && r.whole.Contains(L"，R2 ") && r.whole.Contains(L"，电流 ")) << r.whole;
    // Each three-part row has a leg of two parts and beats the best pair.
    const double bestPair = std::fabs(RowError(answer.rows[0].whole));
    for (std::size_t i = kShownPairs; i < answer.rows.size(); ++i) {
        const wxString& triple = answer.rows[i].whole;
        EXPECT_TRUE(triple.Contains(L" + ") || triple.Contains(L" ∥ ")) << triple;
        EXPECT_LT(std::fabs(RowError(triple)), bestPair) << triple;
    }

    // 12 V to 6 V: equal parts are exact, and nothing beats exact.
    const DividerAnswer exact = AnswerDivider(DividerKind::Divider, L"12", L"6", L"10k", ESeries::E12);
    ASSERT_TRUE(exact.message.empty());
    ASSERT_FALSE(exact.rows.empty());
    EXPECT_EQ(RowError(exact.rows[0].whole), 0) << exact.rows[0].whole;
    EXPECT_LE(exact.rows.size(), kShownPairs);
    for (const ResultRow& r : exact.rows)
        EXPECT_FALSE(r.whole.Contains(L" + ") || r.whole.Contains(L" ∥ ")) << r.whole;
}

} // namespace

namespace {

// Answers that lie outside any window of parts around the goal: a small
// trimming part, a ratio near 0 or 1, a regulator just above Ref, a huge
// parallel partner, and values whose digits a rounding would change.
TEST(StandardPageWholeSeries, FindsWhatAWindowOfPartsWouldMiss)
{
    struct DividerCase
    {
        DividerKind kind;
        const wchar_t *input, *output, *nearOhms;
        ESeries series;
        const wchar_t* first; // the first row up to its current
    };
    const DividerCase dividers[] = {
        {DividerKind::Divider, L"12", L"0.05", L"10k", ESeries::E24,
         L"R1 18.00KΩ，R2 75.00Ω：输出 49.79mV，误差 -0.41%"},
        {DividerKind::Divider, L"5", L"4.99", L"10k", ESeries::E24, L"R1 20.00Ω，R2 10.00KΩ：输出 4.990V，误差 +4.0ppm"},
        {DividerKind::Divider, L"24", L"0.1", L"100k", ESeries::E96,
         L"R1 113.00KΩ，R2 475.00Ω：输出 100.5mV，误差 +0.46%"},
        {DividerKind::Regulator, L"1.25", L"1.255", L"240", ESeries::E24,
         L"R1 300.00Ω，R2 1.20Ω：输出 1.255V，误差 0.00%"},
        {DividerKind::Divider, L"0.01", L"0.0004", L"10k", ESeries::E24,
         L"R1 18.00KΩ，R2 750.00Ω：输出 400.0μV，误差 0.00%"},
    };
    for (const DividerCase& c : dividers) {
        BenchOptions paper;
        paper.adjustText = L"0";
        const DividerAnswer answer = AnswerDivider(c.kind, c.input, c.output, c.nearOhms, c.series, paper);
        ASSERT_FALSE(answer.rows.empty()) << c.output;
        const wxString first = answer.rows[0].whole.BeforeFirst(L'，') + L"，" + answer.rows[0].whole.AfterFirst(L'，').BeforeFirst(L'，') + L"，"
                             + answer.rows[0].whole.AfterFirst(L'，').AfterFirst(L'，').BeforeFirst(L'，');
        EXPECT_EQ(first.utf8_string(), wxString(c.first).utf8_string());
    }

    // 12 V to 50 mV: three parts come within 0.0002 %.
    const DividerAnswer sense = AnswerDivider(DividerKind::Divider, L"12", L"0.05", L"10k", ESeries::E24);
    ASSERT_GT(sense.rows.size(), kShownPairs);
    EXPECT_TRUE(sense.rows[kShownPairs].whole.StartsWith(L"R1 18.00KΩ ∥ 4.30MΩ，R2 75.00Ω：")) << sense.rows[kShownPairs].whole;

    const TargetAnswer above = AnswerTarget(L"10.05k", ESeries::E24);
    EXPECT_EQ(above.networks[0], L"51.00Ω + 10.00KΩ = 10.05KΩ，误差 +100ppm");
    const TargetAnswer below = AnswerTarget(L"9.95k", ESeries::E24);
    EXPECT_EQ(below.networks[1], L"10.00KΩ ∥ 2.00MΩ = 9.95KΩ，误差 +25ppm");

    const TargetAnswer e96 = AnswerTarget(L"R424", ESeries::E96);
    EXPECT_EQ(e96.members[1].value, L"0.422Ω");
    EXPECT_EQ(e96.members[1].code, L"R422");
    const TargetAnswer e192 = AnswerTarget(L"0.346", ESeries::E192);
    EXPECT_EQ(e192.members[0].value, L"0.344Ω");
    EXPECT_EQ(e192.members[2].value, L"0.348Ω");
}

} // namespace

// ---------------------------------------------------------------------------
// The user's own parts

namespace {

PartSource Owned(std::vector<OwnedPart> parts)
{
    std::sort(parts.begin(), parts.end(), [](const OwnedPart& x, const OwnedPart& y) { return x.ohms < y.ohms; });
    return PartSource(parts);
}

TEST(StandardPageOwnedParts, MembersAroundTheTargetWithTheMarkingsOfTheirTolerance)
{
    const PartSource drawer = Owned({{10, 5}, {3300, 5}, {3900, 5}, {4990, 1}, {4753, 1}, {33200, 5}});
    struct Row { const wchar_t *value, *colours, *code; };
    const struct { const wchar_t* target; Row below, nearest, above; } cases[] = {
        // 3900/3800 is nearer 1 than 3800/3300. A 5 % part of two digits:
        // four bands, three digits.
        {L"3k8", {L"3.30KΩ", L"橙橙红金", L"332"}, {L"3.90KΩ", L"橙白红金", L"392"}, {L"3.90KΩ", L"橙白红金", L"392"}},
        // A 1 % member of E96: five bands and EIA-96; four significant
        // digits have no marking; a 5 % part of three digits: five bands,
        // four digits.
        {L"4.9k", {L"4.753KΩ", L"无色环", L"—"}, {L"4.99KΩ", L"黄白白棕棕", L"68B"}, {L"4.99KΩ", L"黄白白棕棕", L"68B"}},
        {L"40k", {L"33.20KΩ", L"橙橙红红金", L"3322"}, {L"33.20KΩ", L"橙橙红红金", L"3322"}, {L"—", L"", L""}},
        {L"1", {L"—", L"", L""}, {L"10.00Ω", L"棕黑黑金", L"100"}, {L"10.00Ω", L"棕黑黑金", L"100"}},
    };
    for (const auto& c : cases) {
        const TargetAnswer answer = AnswerTarget(c.target, drawer);
        ASSERT_TRUE(answer.message.empty()) << answer.message;
        const Row rows[] = {c.below, c.nearest, c.above};
        for (int i = 0; i < 3; ++i) {
            const MemberAnswer& m = answer.members[i];
            EXPECT_EQ(m.value, rows[i].value) << "«" << c.target << "» row " << i;
            EXPECT_EQ(m.colours, rows[i].colours) << "«" << c.target << "» row " << i;
            EXPECT_EQ(m.code, rows[i].code) << "«" << c.target << "» row " << i;
        }
    }
}

TEST(StandardPageOwnedParts, OnePartAndAListThatCannotMeetTheGoal)
{
    const PartSource one = Owned({{4700, 5}});
    const TargetAnswer answer = AnswerTarget(L"9k4", one);
    EXPECT_EQ(answer.members[1].value, L"4.70KΩ");
    EXPECT_EQ(answer.members[2].value, L"—");
    EXPECT_EQ(answer.networks[0], L"4.70KΩ + 4.70KΩ = 9.40KΩ，误差 0.00%");
    // Half of 12 V from two equal parts near 9.4 kΩ; none near 47 kΩ.
    const DividerAnswer half = AnswerDivider(DividerKind::Divider, L"12", L"6", L"9k4", one);
    ASSERT_EQ(half.rows.size(), 1u);
    EXPECT_EQ(half.rows.front().whole, L"R1 4.70KΩ，R2 4.70KΩ：输出 6.000V，误差 0.00%，范围 5.700V～6.300V，电流 1.28mA");
    // The range holds whichever part of a list is used: its loosest.
    const DividerAnswer mixed = AnswerDivider(DividerKind::Divider, L"12", L"6", L"9k4", Owned({{4700, 1}, {1e6, 10}}));
    ASSERT_FALSE(mixed.rows.empty());
    EXPECT_EQ(mixed.rows.front().whole, L"R1 4.70KΩ，R2 4.70KΩ：输出 6.000V，误差 0.00%，范围 5.400V～6.600V，电流 1.28mA");
    EXPECT_EQ(AnswerDivider(DividerKind::Divider, L"12", L"3.3", L"47k", one).message, kMsgNoCombination);
}

} // namespace
