// The standard value page's texts and refusals, from the field texts.
#include "messages.h"
#include "standard_messages.h"
#include "standard_page.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The same units and limits as the code readings, but without their prefix. There is no unit above
// MΩ, so 1e9 shows as 1000.00MΩ.
TEST(StandardPageText, ResistancesReadAsTheCodePagesShowThem)
{
    const struct { double ohms; const wchar_t* shown; } cases[] = {
        {3900, L"3.90KΩ"}, {0.47, L"0.47Ω"}, {1000, L"1000.00Ω"},
        {2.2e6, L"2.20MΩ"}, {1e9, L"1000.00MΩ"}, {0.1, L"0.10Ω"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownResistance(c.ohms), c.shown) << c.ohms;
}

TEST(StandardPageText, DeviationsCarryTheirSignUnlessTheyPrintAsZero)
{
    const struct { double percent; const char* shown; } cases[] = {
        {2.8205, "+2.82%"}, {-0.5, "-0.50%"}, {0.001, "0.00%"}, {-0.004, "0.00%"}, {0, "0.00%"}, {-12.345, "-12.35%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownDeviation(c.percent), c.shown) << c.percent;
}

TEST(StandardPageText, NetworksShowHowThePartsAreJoined)
{
    using S = Network::Shape;
    // The shape decides how many of the three values count: Single uses the first, Series and
    // Parallel the first two, and the rest are 0. In the mixed shapes the first two parts form the
    // group in brackets and the third stands outside it.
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
    DividerSolution s;
    s.r1 = {S::Series, 10000, 2200, 0};
    s.r2 = {S::Single, 3900, 0, 0};
    s.output = 3.3;
    s.errorPercent = -0.004;
    // Each unit starts at exactly 1, so 1e-3 is already 1.00mA, unlike resistances, where 1000
    // stays in Ω. The decimals shrink with the unit: three for A, two for mA, one for μA and nA.
    const struct { double amperes; const wchar_t* shown; } cases[] = {
        {1.5, L"1.500A"}, {0.02, L"20.00mA"}, {1e-3, L"1.00mA"}, {8.6331e-4, L"863.3μA"},
        {1e-6, L"1.0μA"}, {1.2e-8, L"12.0nA"},
    };
    for (const auto& c : cases) {
        // Only the current changes between cases, so the text before it is the same each time.
        s.current = c.amperes;
        // One operand has to be a wxString, because two plain wide strings cannot be joined with
        // +.
        EXPECT_EQ(DividerRowText(s), wxString(L"R1 10.00KΩ + 2.20KΩ，R2 3.90KΩ：输出 3.300V，误差 0.00%，电流 ") + c.shown);
    }
}

TEST(StandardPageTarget, RefusesWithTheMessageForTheFault)
{
    // Text that does not parse and a value out of range get different messages. A minus sign
    // counts as unreadable, while 0 parses and then fails the range, as do 0.05 below its lower
    // end and 2G above its upper end.
    const struct { const wchar_t* text; const wchar_t* message; } cases[] = {
        {L"", kMsgTargetMissing},       {L"1N4148", kMsgNotAResistance}, {L"4k7k", kMsgNotAResistance},
        {L"-1", kMsgNotAResistance},    {L"nan", kMsgNotAResistance},    {L"0", kMsgResistanceRange},
        {L"2G", kMsgResistanceRange},   {L"0.05", kMsgResistanceRange},
    };
    for (const auto& c : cases) {
        const TargetAnswer answer = AnswerTarget(c.text, ESeries::E24);
        EXPECT_EQ(answer.message, c.message) << "«" << c.text << "»";
        // A refusal must leave the nearest member blank, so that no value appears beside the
        // message.
        EXPECT_TRUE(answer.members[1].value.empty()) << "«" << c.text << "»";
    }
}

TEST(StandardPageTarget, ShowsTheMembersAroundTheTargetWithTheirMarkings)
{
    // 3.8 kΩ lies between E24's 3.6 kΩ and 3.9 kΩ, nearer 3.9 kΩ by ratio
    // (3900/3800 = 1.026 against 3800/3600 = 1.056).
    const TargetAnswer e24 = AnswerTarget(L"3k8", ESeries::E24);
    // The three entries are the member below the target, the nearest one and the one above. Here
    // the nearest is also the one above, so entries 1 and 2 agree. Deviations are relative to the
    // target: (3600 - 3800) / 3800 is -5.26%, and 100 / 3800 is +2.63%.
    ASSERT_TRUE(e24.message.empty());
    EXPECT_EQ(e24.members[0].value, L"3.60KΩ");
    EXPECT_EQ(e24.members[0].deviation, L"-5.26%");
    EXPECT_EQ(e24.members[1].value, L"3.90KΩ");
    EXPECT_EQ(e24.members[1].deviation, L"+2.63%");
    EXPECT_EQ(e24.members[2].value, L"3.90KΩ");
    // Orange 3, white 9, red for 10^2 and gold for 5 %: 39 * 100 is 3900. The colours text is the
    // same band names joined without spaces.
    EXPECT_EQ(e24.members[1].bands, (std::vector<wxString>{L"橙", L"白", L"红", L"金"}));
    EXPECT_EQ(e24.members[1].colours, L"橙白红金");
    // The same value as a three-digit code: 39 * 10^2.
    EXPECT_EQ(e24.members[1].code, L"392");

    // An E96 part: five bands and its EIA-96 code.
    const TargetAnswer e96 = AnswerTarget(L"10k", ESeries::E96);
    ASSERT_TRUE(e96.message.empty());
    // When the target is itself a member, the entries below, nearest and above all show it.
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
    // The input is the supply for a divider but the reference for a regulator, so the order rule
    // flips: a divider's output must lie below the input, a regulator's above it. Equal voltages
    // are refused for both. As with resistances, a negative voltage counts as unreadable and 0 as
    // out of range.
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
    const DividerAnswer answer = AnswerDivider(DividerKind::Regulator, L"1.25", L"5", L"240", ESeries::E24);
    ASSERT_TRUE(answer.message.empty());
    // Stops the test before rows that do not exist are indexed.
    ASSERT_GE(answer.rows.size(), 2u);
    // Both pairs are exact, so the distance of R1 from 240 Ω settles the order. The current is
    // that through R1, 1.25 V / 130 Ω = 9.62 mA; 120 Ω gives 10.42 mA.
    EXPECT_EQ(answer.rows[0], L"R1 130.00Ω，R2 390.00Ω：输出 5.000V，误差 0.00%，电流 9.62mA");
    EXPECT_EQ(answer.rows[1], L"R1 120.00Ω，R2 360.00Ω：输出 5.000V，误差 0.00%，电流 10.42mA");
    // Exact pairs leave nothing for three parts to improve.
    EXPECT_LE(answer.rows.size(), kShownPairs);
}

// The error a row shows, in per cent.
double RowError(const wxString& row)
{
    // Stays 0 if the text cannot be read, in which case the check below reports the row.
    double percent = 0;
    // Cuts the figure out of the row's wording: what follows 差 and then a space, up to the per
    // cent sign. "误差 -0.12%" yields "-0.12". ToCDouble expects a decimal point whatever the
    // locale.
    const wxString error = row.AfterFirst(L'差').AfterFirst(L' ').BeforeFirst(L'%');
    EXPECT_TRUE(error.ToCDouble(&percent)) << row;
    return percent;
}

TEST(StandardPageDivider, ThreePartRowsFollowOnlyWhenTheyBeatThePairs)
{
    // V can serve as the decimal point, so 3V3 means 3.3 V.
    const DividerAnswer answer = AnswerDivider(DividerKind::Divider, L"12", L"3V3", L"10k", ESeries::E12);
    ASSERT_TRUE(answer.message.empty());
    // Pairs fill the first kShownPairs rows, best first, and three-part rows follow. Requiring
    // more rows than that also makes sure the loop over the three-part rows runs at least once.
    ASSERT_GT(answer.rows.size(), kShownPairs);
    for (const wxString& row : answer.rows)
        EXPECT_TRUE(row.StartsWith(L"R1 ") && row.Contains(L"，R2 ") && row.Contains(L"，电流 ")) << row;
    // Each three-part row has a leg of two parts and beats the best pair.
    const double bestPair = std::fabs(RowError(answer.rows[0]));
    for (std::size_t i = kShownPairs; i < answer.rows.size(); ++i) {
        const wxString& triple = answer.rows[i];
        EXPECT_TRUE(triple.Contains(L" + ") || triple.Contains(L" ∥ ")) << triple;
        // The errors compared are those printed, rounded to two decimals, so a three-part row has
        // to be better by a visible amount. The sign is dropped, since an output may miss on
        // either side.
        EXPECT_LT(std::fabs(RowError(triple)), bestPair) << triple;
    }

    // 12 V to 6 V: equal parts are exact, and nothing beats exact.
    const DividerAnswer exact = AnswerDivider(DividerKind::Divider, L"12", L"6", L"10k", ESeries::E12);
    ASSERT_TRUE(exact.message.empty());
    ASSERT_FALSE(exact.rows.empty());
    // Exact comparison with 0 is sound, because the printed 0.00 parses to exactly zero.
    EXPECT_EQ(RowError(exact.rows[0]), 0) << exact.rows[0];
    EXPECT_LE(exact.rows.size(), kShownPairs);
    // A join sign would betray a leg made of two parts, so none may appear in any row.
    for (const wxString& row : exact.rows)
        EXPECT_FALSE(row.Contains(L" + ") || row.Contains(L" ∥ ")) << row;
}

} // namespace
