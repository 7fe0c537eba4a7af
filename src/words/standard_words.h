// The words of the standard value page: its fields read into a goal, the
// engine's figures written as the page's texts, or the message that
// refuses the input. Texts, then the goal, then the solutions with their
// bench figures, then the words, each in one step.
#pragma once

#include "combination_search.h"
#include "divider_figures.h"
#include "e_series.h"
#include "part_source.h"
#include "quantity_text.h"
#include "result_rows.h"

#include <wx/string.h>

#include <array>
#include <vector>

// The divider table: R1, R2, the output at the parts' values, its error,
// the range the parts' tolerance allows and the current. The error sorts by
// its size, the range by its worst deviation from the wanted output.
inline constexpr std::array<ResultColumn, 6> kDividerColumns = {{
    {L"R1", false}, {L"R2", false}, {L"输出", false}, {L"误差", true}, {L"范围", true}, {L"电流", true},
}};
// A leg of two parts is written compactly in its cell, in full in the
// row's whole text.
ResultRow DividerRow(const GuaranteedSolution& solution);
// The row's whole text: «R1 4.70KΩ，R2 1.80KΩ：输出 3.323V，误差 +0.70%，…».
wxString DividerRowText(const GuaranteedSolution& solution);

// Under the table, for the chosen row: one line per part with its most
// voltage and power and the smallest packages that carry them.
inline constexpr std::array<ResultColumn, 5> kDividerPartColumns = {{
    {L"元件", false}, {L"阻值", false}, {L"最高电压", false}, {L"功率", false}, {L"封装", false},
}};
// The parts R1's, then R2's; the summary the worst deviation and, for a
// regulator whose R1 draws less than the usual minimum load, a warning.
using DividerDetails = RowDetails;
DividerDetails DividerDetailsOf(DividerKind kind, const BenchSolution& solution);
// The summary's lines at their widest, which the page makes room for.
inline constexpr const wchar_t* kWidestDetailsLines[] = {L"最坏 ±99.99%", L"R1仅999.9μA，", L"低于最小负载"};

// One standard value found for a target.
struct MemberAnswer
{
    wxString value;                // «3.90KΩ»
    wxString deviation;            // from the target
    std::vector<wxString> bands;   // colour names, left to right; empty: none
    wxString colours;              // the names as a line, or why there are none
    wxString code;                 // SMD code, or «—» when none
};

// A part of the series or of the owned list, as such a part is marked: its
// value, «0.00%», its bands and code (none where a marking cannot hold its
// digits).
MemberAnswer PartMarkings(double ohms, const PartSource& parts);

struct TargetAnswer
{
    wxString message; // not empty: the input is refused, nothing else is set
    // Below, nearest, above. Among owned parts a side may have none: its
    // value reads «—», the rest is empty.
    std::array<MemberAnswer, 3> members;
    std::array<wxString, 3> networks;    // two in series, two in parallel, three
};
TargetAnswer AnswerTarget(const wxString& targetText, const PartSource& parts);
// One part of the source (a member of its series, or one of the owned
// parts) as the rows write it, with its deviation from target.
MemberAnswer AnswerPartOf(const PartSource& parts, double ohms, double target);

// The I_ADJ the field starts with, in μA: the typical value.
inline constexpr wchar_t kDefaultAdjustMicroamps[] = L"50";
// The tolerances «元件精度» offers after the parts' own, per cent.
inline constexpr std::array<double, 8> kPartTolerances = {0.1, 0.25, 0.5, 1, 2, 5, 10, 20};

// The accuracy «要求精度 ±%» takes: above 0 and at most this, per cent.
inline constexpr double kMostRequiredPercent = 50;

// What the parts do on the bench, as the page's fields say.
struct BenchOptions
{
    // Every part within ± this, per cent; 0: the series' own, or the
    // largest a parts list gives.
    double tolerancePercent = 0;
    wxString adjustText = kDefaultAdjustMicroamps; // the regulator's I_ADJ, μA
    bool byWorstCase = false; // rank by the worst case, not by the output on paper
    wxString requiredText;    // «要求精度 ±%»; empty: not asked
};

struct DividerAnswer
{
    wxString message; // not empty: refused
    // When «要求精度» is asked, a line above the table: the coarsest series
    // that guarantees it and its solution, or that none does.
    wxString guarantee;
    // When the regulator's I_ADJ is a large share of R1's current, a line
    // above the table that says the output depends on it.
    wxString warning;
    std::vector<ResultRow> rows;
    std::vector<DividerDetails> details; // one for each row
};
// The best pairs, then the three-part solutions that do better than the
// best pair: by their output on paper, or by their worst case. When the
// guarantee's solution is of the parts and tolerance in use, it is the
// first row.
DividerAnswer AnswerDivider(DividerKind kind, const wxString& inputText, const wxString& outputText,
                            const wxString& nearText, const PartSource& parts, const BenchOptions& bench = {});
