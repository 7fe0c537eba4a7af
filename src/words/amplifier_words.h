// The words of the op-amp gain page: its fields read into a goal, the
// engine's figures written as the table's rows and the chosen row's
// details, or the message that refuses the input, each in one step.
#pragma once

#include "amplifier_gain.h"
#include "part_source.h"
#include "result_rows.h"

#include <wx/string.h>

#include <array>
#include <vector>

// Why the page refuses its input; the limits are the engine's.
extern const wxString kMsgGainNotANumber;
extern const wxString kMsgGainNotPositive;
extern const wxString kMsgGainBelowOne;          // the non-inverting stage
extern const wxString kMsgInvertingGainTooSmall;
extern const wxString kMsgGainTooLarge;
extern const wxString kMsgRgRange;
extern const wxString kMsgRinRange;

// A gain as typed: a number of times («10», «4.7», «10倍»), or decibels with
// «dB» in any case, a sign allowed («20dB» = 10, «-6 dB» = 0.501). The
// number is a plain decimal (PlainNumber); blanks around the text and
// before «dB» or «倍» are ignored. A number with a minus sign, and zero, is
// NotPositive.
enum class GainTextError { None, NotAGain, NotPositive };
struct GainReading
{
    double times = 0;
    GainTextError error = GainTextError::NotAGain;
};
GainReading ReadGainText(const wxString& text);

// The leg held near a value, as the page names it: «Rg», «Rin»; its field's
// label «Rg约», «Rin约».
const wchar_t* GroundLegName(AmplifierCircuit circuit);
wxString NearLabel(AmplifierCircuit circuit);

// The table: Rf, Rg or Rin, the gain at the parts' values, its error and
// the range the parts' tolerance allows. The error sorts by its size, the
// range by its worst deviation from the wanted gain. The second column's
// header is GroundLegName's.
inline constexpr std::array<ResultColumn, 5> kGainColumns = {{
    {L"Rf", false}, {L"Rg", false}, {L"增益", false}, {L"误差", true}, {L"范围", true},
}};

// A gain with five significant digits: «4.7000», «10.000», «0.50000»,
// «1000000».
wxString ShownGain(double gain);

// Under the table, for the chosen row: each part with its colour bands and
// SMD code; beside them the input impedance and the worst deviation.
inline constexpr std::array<ResultColumn, 4> kGainPartColumns = {{
    {L"元件", false}, {L"阻值", false}, {L"色环", false}, {L"代码", false},
}};
// The parts Rf's, then Rg's or Rin's; the summary «输入阻抗≈运放输入阻抗»,
// or «输入阻抗 = Rin = 10.00KΩ», then «最坏 ±5.26%» on a line of its own.
using GainDetails = RowDetails;

// What «元件精度», «按保证精度排序» and «要求精度 ±%» say.
struct GainOptions
{
    // Every part within ± this, per cent; 0: the series' own, or the
    // loosest of a parts list.
    double tolerancePercent = 0;
    bool byWorstCase = false;
    wxString requiredText; // empty: not asked
};

struct GainAnswer
{
    wxString message; // not empty: refused, nothing else is set
    // A line above the table: the coarsest series that guarantees the
    // accuracy asked, or that none does; or, for a gain of 1, that the
    // follower needs no resistor. Empty: none.
    wxString note;
    std::vector<ResultRow> rows;
    std::vector<GainDetails> details; // one for each row
    std::vector<double> rfOhms;       // each row's Rf, for the hand-over
};

// The best pairs, then the solutions with one leg of two parts that do
// better; when the guarantee's solution is of the parts and tolerance in
// use, it is the first row.
GainAnswer AnswerGain(AmplifierCircuit circuit, const wxString& gainText, const wxString& nearText,
                      const PartSource& parts, const GainOptions& options = {});
