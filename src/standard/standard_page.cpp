#include "standard_page.h"

#include "messages.h"
#include "number_text.h"
#include "resistance_text.h"
#include "resistor_markings.h"
#include "standard_messages.h"
#include "standard_values.h"
#include "value_text.h"

#include <cmath>

namespace {

const wxString kNone = L"—";

wxString ResistanceMessage(const ValueTextReading& reading)
{
    return reading.error == ValueTextError::OutOfRange ? kMsgResistanceRange : kMsgNotAResistance;
}

wxString VoltageMessage(const ValueTextReading& reading)
{
    return reading.error == ValueTextError::OutOfRange ? kMsgVoltageRange : kMsgNotAVoltage;
}

wxString ShownVolts(double volts) { return FormatFixed(volts, 3) + L"V"; }

wxString ShownCurrent(double amperes)
{
    if (amperes >= 1.0)
        return FormatFixed(amperes, 3) + L"A";
    if (amperes >= 1e-3)
        return FormatFixed(amperes * 1e3, 2) + L"mA";
    if (amperes >= 1e-6)
        return FormatFixed(amperes * 1e6, 1) + L"μA";
    return FormatFixed(amperes * 1e9, 1) + L"nA";
}

MemberAnswer AnswerMember(const StandardValue& value, double target, ESeries series)
{
    MemberAnswer answer;
    answer.value = ShownResistance(value.Ohms());
    answer.deviation = ShownDeviation(DeviationPercent(value.Ohms(), target));
    const ResistorMarkings markings = MarkingsOf(value, series);
    if (const auto bands = UsualBands(markings, series)) {
        answer.bands = *bands;
        for (const wxString& name : *bands)
            answer.colours += name;
    } else {
        answer.colours = L"无色环";
    }
    const auto code = UsualSmdCode(markings, series);
    answer.code = code ? *code : kNone;
    return answer;
}

wxString NetworkLine(const Network& network, double target)
{
    if (network.Parts() == 0 || !(network.Ohms() > 0))
        return kNone;
    return NetworkText(network) + L" = " + ShownResistance(network.Ohms()) + L"，误差 "
         + ShownDeviation(DeviationPercent(network.Ohms(), target));
}

} // namespace

wxString ShownResistance(double ohms)
{
    wxString text = FormatResistance(static_cast<float>(ohms));
    text.StartsWith(L"读数:", &text);
    text.Trim(false);
    return text;
}

wxString ShownDeviation(double percent)
{
    // A deviation that prints as zero is zero, without a sign.
    const wxString digits = FormatFixed(std::fabs(percent), 2);
    if (digits == "0.00")
        return L"0.00%";
    return (percent < 0 ? L"-" : L"+") + digits + L"%";
}

wxString NetworkText(const Network& n)
{
    const wxString a = ShownResistance(n.a), b = ShownResistance(n.b), c = ShownResistance(n.c);
    switch (n.shape) {
    case Network::Shape::Single: return a;
    case Network::Shape::Series: return a + L" + " + b;
    case Network::Shape::Parallel: return a + L" ∥ " + b;
    case Network::Shape::Series3: return a + L" + " + b + L" + " + c;
    case Network::Shape::Parallel3: return a + L" ∥ " + b + L" ∥ " + c;
    case Network::Shape::SeriesParallel: return L"(" + a + L" + " + b + L") ∥ " + c;
    case Network::Shape::ParallelSeries: return L"(" + a + L" ∥ " + b + L") + " + c;
    }
    return a;
}

wxString DividerRowText(const DividerSolution& s)
{
    return L"R1 " + NetworkText(s.r1) + L"，R2 " + NetworkText(s.r2) + L"：输出 " + ShownVolts(s.output)
         + L"，误差 " + ShownDeviation(s.errorPercent) + L"，电流 " + ShownCurrent(s.current);
}

TargetAnswer AnswerTarget(const wxString& targetText, ESeries series)
{
    TargetAnswer answer;
    if (targetText.empty()) {
        answer.message = kMsgTargetMissing;
        return answer;
    }
    const ValueTextReading target = ReadResistanceText(targetText);
    if (target.error != ValueTextError::None) {
        answer.message = ResistanceMessage(target);
        return answer;
    }
    const NearestValues nearest = FindNearestValues(series, target.value);
    answer.members = {AnswerMember(nearest.below, target.value, series),
                      AnswerMember(nearest.nearest, target.value, series),
                      AnswerMember(nearest.above, target.value, series)};
    const std::vector<double>& parts = SeriesParts(series);
    answer.networks = {NetworkLine(BestSeriesPair(target.value, parts), target.value),
                       NetworkLine(BestParallelPair(target.value, parts), target.value),
                       NetworkLine(BestTriple(target.value, parts), target.value)};
    return answer;
}

DividerAnswer AnswerDivider(DividerKind kind, const wxString& inputText, const wxString& outputText,
                            const wxString& nearText, ESeries series)
{
    DividerAnswer answer;
    if (inputText.empty() || outputText.empty() || nearText.empty()) {
        answer.message = kMsgMissingInput;
        return answer;
    }
    const ValueTextReading input = ReadVoltageText(inputText);
    const ValueTextReading output = ReadVoltageText(outputText);
    for (const ValueTextReading& v : {input, output})
        if (v.error != ValueTextError::None) {
            answer.message = VoltageMessage(v);
            return answer;
        }
    const ValueTextReading nearOhms = ReadResistanceText(nearText);
    if (nearOhms.error != ValueTextError::None) {
        answer.message = ResistanceMessage(nearOhms);
        return answer;
    }
    if (kind == DividerKind::Divider && !(output.value < input.value)) {
        answer.message = kMsgUaNotBelowU;
        return answer;
    }
    if (kind == DividerKind::Regulator && !(output.value > input.value)) {
        answer.message = kMsgVoutBelowRef;
        return answer;
    }

    DividerGoal goal;
    goal.kind = kind;
    goal.input = input.value;
    goal.output = output.value;
    goal.nearOhms = nearOhms.value;
    const std::vector<double>& parts = SeriesParts(series);
    const auto pairs = BestDividerPairs(goal, parts, kShownPairs);
    for (const DividerSolution& s : pairs)
        answer.rows.push_back(DividerRowText(s));
    const double bestPair = pairs.empty() ? HUGE_VAL : std::fabs(pairs.front().errorPercent);
    // Nothing beats an exact pair.
    const auto triples = bestPair > 0 ? BestDividerTriples(goal, parts, kShownTriples) : std::vector<DividerSolution>();
    for (const DividerSolution& s : triples)
        if (std::fabs(s.errorPercent) < bestPair)
            answer.rows.push_back(DividerRowText(s));
    if (answer.rows.empty())
        answer.message = kMsgNoCombination;
    return answer;
}
