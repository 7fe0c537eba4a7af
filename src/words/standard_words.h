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

#include <wx/string.h>

#include <array>
#include <vector>

// One line of the divider list: R1, R2, the output at the parts' values,
// its error, the range the parts' tolerance allows and the current.
wxString DividerRowText(const GuaranteedSolution& solution);
// Under the list, for the chosen line: the worst deviation, and each part's
// most voltage and power with the smallest packages that carry them; for a
// regulator whose R1 draws less than the usual minimum load, a warning.
wxString DividerDetailsText(DividerKind kind, const BenchSolution& solution);

// One standard value found for a target.
struct MemberAnswer
{
    wxString value;                // «3.90KΩ»
    wxString deviation;            // from the target
    std::vector<wxString> bands;   // colour names, left to right; empty: none
    wxString colours;              // the names as a line, or why there are none
    wxString code;                 // SMD code, or «—» when none
};

struct TargetAnswer
{
    wxString message; // not empty: the input is refused, nothing else is set
    // Below, nearest, above. Among owned parts a side may have none: its
    // value reads «—», the rest is empty.
    std::array<MemberAnswer, 3> members;
    std::array<wxString, 3> networks;    // two in series, two in parallel, three
};
TargetAnswer AnswerTarget(const wxString& targetText, const PartSource& parts);

// The I_ADJ the field starts with, in μA: the typical value.
inline constexpr wchar_t kDefaultAdjustMicroamps[] = L"50";
// The tolerances «元件精度» offers after the parts' own, per cent.
inline constexpr std::array<double, 8> kPartTolerances = {0.1, 0.25, 0.5, 1, 2, 5, 10, 20};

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
    std::vector<wxString> rows;
    std::vector<wxString> details; // one for each row
    // When «要求精度» is asked: the coarsest series that guarantees it, or
    // that none does, which leads the first row.
    wxString guarantee;
};
// The best pairs, then the three-part solutions that do better than the
// best pair: by their output on paper, or by their worst case. When
// «要求精度» is asked, its answer comes first.
DividerAnswer AnswerDivider(DividerKind kind, const wxString& inputText, const wxString& outputText,
                            const wxString& nearText, const PartSource& parts, const BenchOptions& bench = {});
