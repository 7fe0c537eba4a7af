#include "standard_page.h"

#include "messages.h"
#include "number_text.h"
#include "resistor_markings.h"
#include "resistor_packages.h"
#include "standard_messages.h"
#include "standard_values.h"
#include "value_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

// The unit of the reading lines (Ω up to 1 kΩ, KΩ up to 1 MΩ, then MΩ, with
// their single-precision boundaries) and the value in it.
double InReadingUnit(double ohms, const wchar_t*& unit)
{
    const float value = static_cast<float>(ohms);
    if (value / 1000.0f <= 1.0f) {
        unit = L"Ω";
        return ohms;
    }
    if (value / 1000.0f <= 1000.0f) {
        unit = L"KΩ";
        return ohms / 1e3;
    }
    unit = L"MΩ";
    return ohms / 1e6;
}

// A part's value and deviation, and the bands and code it carries marked
// as a part of the series like; none when its value has no markings.
MemberAnswer AnswerPart(double ohms, double target, const std::optional<ResistorMarkings>& markings, ESeries like)
{
    MemberAnswer answer;
    answer.value = ShownPart(ohms);
    answer.deviation = ShownDeviation(DeviationPercent(ohms, target));
    const auto bands = markings ? UsualBands(*markings, like) : std::nullopt;
    if (bands) {
        answer.bands = *bands;
        for (const wxString& name : *bands)
            answer.colours += name;
    } else {
        answer.colours = L"无色环";
    }
    const auto code = markings ? UsualSmdCode(*markings, like) : std::nullopt;
    answer.code = code ? *code : kNone;
    return answer;
}

MemberAnswer AnswerMember(const StandardValue& value, double target, ESeries series)
{
    return AnswerPart(value.Ohms(), target, MarkingsOf(value, series), series);
}

// A part the user owns: marked as a part of its tolerance is, where its
// value has digits a marking can hold.
MemberAnswer AnswerOwnedMember(const OwnedPart& part, double target)
{
    const auto value = ThreeDigitValue(part.ohms);
    if (!value)
        return AnswerPart(part.ohms, target, std::nullopt, ESeries::E24);
    return AnswerPart(part.ohms, target, MarkingsOf(*value, part.tolerance), MarkedLike(*value, part.tolerance));
}

// Below, nearest and above among owned parts (ascending): nearness by
// ratio, the lower on a tie, as in a series.
std::array<MemberAnswer, 3> AnswerOwnedMembers(const std::vector<OwnedPart>& parts, double target)
{
    const auto next = std::upper_bound(parts.begin(), parts.end(), target,
                                       [](double t, const OwnedPart& p) { return t < p.ohms; });
    const OwnedPart* below = next == parts.begin() ? nullptr : &*std::prev(next);
    const OwnedPart* above = below && below->ohms == target ? below : next == parts.end() ? nullptr : &*next;
    const OwnedPart* nearest = !below ? above
                             : !above ? below
                             : above->ohms / target < target / below->ohms ? above : below;
    const auto answer = [target](const OwnedPart* part) {
        if (part)
            return AnswerOwnedMember(*part, target);
        MemberAnswer none;
        none.value = kNone;
        return none;
    };
    return {answer(below), answer(nearest), answer(above)};
}

// One tolerance for every part: a parts list's largest, so that the range
// holds whatever part of the list is used.
double PartsTolerance(const PartSource& source)
{
    if (!source.IsOwned())
        return SeriesTolerance(source.Series());
    double most = 0;
    for (const OwnedPart& part : source.Owned())
        most = std::max(most, part.tolerance);
    return most > 0 ? most : kDefaultPartTolerance;
}

wxString SeriesText(ESeries series)
{
    return wxString(SeriesName(series)) + L"（" + TolerancePercentText(SeriesTolerance(series)) + L"）";
}

wxString NetworkLine(const Network& network, double target)
{
    if (network.Parts() == 0 || !(network.Ohms() > 0))
        return kNone;
    return NetworkText(network) + L" = " + ShownResistance(network.Ohms()) + L"，误差 "
         + ShownDeviation(DeviationPercent(network.Ohms(), target));
}

} // namespace

wxString ShownPart(double ohms)
{
    const wchar_t* unit = nullptr;
    const double scaled = InReadingUnit(ohms, unit);
    // Two decimals, or as many more as the part's digits need.
    int decimals = 2;
    while (decimals < 6 && std::fabs(StrToDouble(FormatFixed(scaled, decimals)) - scaled) > scaled * 1e-12)
        ++decimals;
    return FormatFixed(scaled, decimals) + unit;
}

wxString ShownQuantity(double value, const wchar_t* unit)
{
    if (!(value < 1.0))
        return FormatFixed(value, 3) + unit;
    const struct { double scale; const wchar_t* prefix; } multiples[] = {
        {1e3, L"m"}, {1e6, L"μ"}, {1e9, L"n"}, {1e12, L"p"},
    };
    for (const auto& m : multiples)
        if (value * m.scale >= 1.0 || m.scale == 1e12)
            return FormatFixed(value * m.scale, value * m.scale >= 100 ? 1 : 2) + m.prefix + unit;
    return wxString();
}

wxString ShownResistance(double ohms)
{
    const wchar_t* unit = nullptr;
    const double scaled = InReadingUnit(ohms, unit);
    // Two decimals, and three significant digits below 1.
    int decimals = 2;
    if (scaled > 0 && scaled < 1)
        decimals = std::min(9, std::max(2, 2 - int(std::floor(std::log10(scaled)))));
    return FormatFixed(scaled, decimals) + unit;
}

wxString ShownDeviation(double percent)
{
    // A deviation of rounding alone is zero, without a sign. Below 0.01 %
    // it is given in ppm with two significant digits, and below 1 ppm as
    // such, so that it never reads as exact and the line stays short.
    const double size = std::fabs(percent);
    if (size < 1e-9)
        return L"0.00%";
    const wxString sign = percent < 0 ? L"-" : L"+";
    if (size >= 0.01)
        return sign + FormatFixed(size, 2) + L"%";
    const double ppm = size * 1e4;
    if (ppm < 1)
        return L"<1ppm";
    return sign + FormatFixed(ppm, std::max(0, 1 - int(std::floor(std::log10(ppm))))) + L"ppm";
}

wxString NetworkText(const Network& n)
{
    const wxString a = ShownPart(n.a), b = ShownPart(n.b), c = ShownPart(n.c);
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

wxString TolerancePercentText(double percent)
{
    return L"±" + wxString::FromCDouble(percent) + L"%";
}

wxString DividerRowText(const GuaranteedSolution& g)
{
    const DividerSolution& s = g.solution;
    return L"R1 " + NetworkText(s.r1) + L"，R2 " + NetworkText(s.r2) + L"：输出 " + ShownQuantity(s.output, L"V")
         + L"，误差 " + ShownDeviation(s.errorPercent) + L"，范围 " + ShownQuantity(g.range.low, L"V") + L"～"
         + ShownQuantity(g.range.high, L"V") + L"，电流 " + ShownQuantity(s.current, L"A");
}

namespace {

wxString PackageText(double watts, double volts)
{
    const auto chip = SmallestChip(watts, volts);
    const auto axial = SmallestAxial(watts, volts);
    if (chip && axial)
        return wxString(chip->name) + L"或" + axial->name;
    if (axial)
        return wxString(L"贴片不够，") + axial->name;
    return L"超出常用电阻";
}

// The parts of a leg as they are named in the details: its name, and the
// part's value when the leg has more than one.
wxString PartName(const wchar_t* leg, const Network& network, double ohms)
{
    return network.Parts() == 1 ? wxString(leg) : wxString(leg) + L"中" + ShownPart(ohms);
}

} // namespace

wxString DividerDetailsText(DividerKind kind, double input, const GuaranteedSolution& g,
                            const BenchConditions& conditions)
{
    const DividerSolution& s = g.solution;
    const std::vector<PartStress> stresses = PartStresses(kind, input, s.r1, s.r2, conditions);
    wxString text = L"最坏 ±" + FormatFixed(g.worstPercent, 2) + L"%";
    const int parts1 = s.r1.Parts();
    for (std::size_t k = 0; k < stresses.size(); ++k) {
        const PartStress& p = stresses[k];
        const bool inR1 = int(k) < parts1;
        text += (k == 0 ? L"。" : L"；") + PartName(inR1 ? L"R1" : L"R2", inR1 ? s.r1 : s.r2, p.ohms) + L" "
              + ShownQuantity(p.volts, L"V") + L" " + ShownQuantity(p.watts, L"W") + L" "
              + PackageText(p.watts, p.volts);
    }
    if (kind == DividerKind::Regulator && s.current < kRegulatorMinimumLoad)
        text += L"。R1只通过" + ShownQuantity(s.current, L"A") + L"，少于稳压器常用的最小负载"
              + ShownQuantity(kRegulatorMinimumLoad, L"A");
    return text;
}

TargetAnswer AnswerTarget(const wxString& targetText, const PartSource& source)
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
    if (source.IsOwned()) {
        answer.members = AnswerOwnedMembers(source.Owned(), target.value);
    } else {
        const ESeries series = source.Series();
        const NearestValues nearest = FindNearestValues(series, target.value);
        answer.members = {AnswerMember(nearest.below, target.value, series),
                          AnswerMember(nearest.nearest, target.value, series),
                          AnswerMember(nearest.above, target.value, series)};
    }
    const std::vector<double>& parts = source.Values();
    answer.networks = {NetworkLine(BestSeriesPair(target.value, parts), target.value),
                       NetworkLine(BestParallelPair(target.value, parts), target.value),
                       NetworkLine(BestTriple(target.value, parts), target.value)};
    return answer;
}

DividerAnswer AnswerDivider(DividerKind kind, const wxString& inputText, const wxString& outputText,
                            const wxString& nearText, const PartSource& source, const BenchOptions& bench)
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

    double adjustMicroamps = 0;
    if (kind == DividerKind::Regulator) {
        const auto adjust = PlainNumber(bench.adjustText);
        if (!adjust || *adjust > 1000) {
            answer.message = kMsgAdjustRange;
            return answer;
        }
        adjustMicroamps = *adjust;
    }
    std::optional<double> required;
    if (!wxString(bench.requiredText).Trim(true).Trim(false).empty()) {
        required = PlainNumber(bench.requiredText);
        if (!required || !(*required > 0) || *required > 50) {
            answer.message = kMsgRequiredRange;
            return answer;
        }
    }

    DividerGoal goal;
    goal.kind = kind;
    goal.input = input.value;
    goal.output = output.value;
    goal.nearOhms = nearOhms.value;
    goal.adjustCurrent = adjustMicroamps * 1e-6;
    if ((bench.byWorstCase || required) && goal.adjustCurrent > kMostAdjustShare * goal.input / goal.nearOhms) {
        answer.message = kMsgAdjustTooLarge;
        return answer;
    }
    const BenchConditions conditions{bench.tolerancePercent > 0 ? bench.tolerancePercent : PartsTolerance(source),
                                     goal.adjustCurrent};
    const std::vector<double>& parts = source.Values();
    std::vector<GuaranteedSolution> shown;
    if (bench.byWorstCase) {
        shown = GuaranteedPairs(goal, parts, conditions.tolerancePercent, kShownPairs);
        const double bestPair = shown.empty() ? HUGE_VAL : shown.front().worstPercent;
        for (const GuaranteedSolution& g : GuaranteedTriples(goal, parts, conditions.tolerancePercent, kShownTriples))
            if (g.worstPercent < bestPair)
                shown.push_back(g);
    } else {
        const auto pairs = BestDividerPairs(goal, parts, kShownPairs);
        const double bestPair = pairs.empty() ? HUGE_VAL : std::fabs(pairs.front().errorPercent);
        std::vector<DividerSolution> solutions = pairs;
        // Nothing beats an exact pair.
        if (bestPair > 0)
            for (const DividerSolution& s : BestDividerTriples(goal, parts, kShownTriples))
                if (std::fabs(s.errorPercent) < bestPair)
                    solutions.push_back(s);
        for (const DividerSolution& s : solutions)
            shown.push_back(OnTheBench(goal, s.r1, s.r2, s.current, conditions.tolerancePercent));
    }
    for (const GuaranteedSolution& g : shown) {
        answer.rows.push_back(DividerRowText(g));
        answer.details.push_back(DividerDetailsText(kind, goal.input, g, conditions));
    }
    if (required) {
        // The answer to «要求精度» leads the list, as a row of its own.
        const auto found = CoarsestSeriesGuaranteeing(goal, *required);
        const wxString asked = TolerancePercentText(*required);
        if (!found) {
            answer.guarantee = L"各系列都找不到保证" + asked + L"的组合";
            answer.rows.insert(answer.rows.begin(), answer.guarantee);
            answer.details.insert(answer.details.begin(), wxString());
        } else {
            answer.guarantee = found->met ? SeriesText(found->series) + L"可保证" + asked + L"："
                                          : L"E6～E192都保证不了" + asked + L"，最好是" + SeriesText(found->series) + L"：";
            answer.rows.insert(answer.rows.begin(), answer.guarantee + DividerRowText(found->best));
            const BenchConditions own{SeriesTolerance(found->series), goal.adjustCurrent};
            answer.details.insert(answer.details.begin(), DividerDetailsText(kind, goal.input, found->best, own));
        }
    }
    if (answer.rows.empty())
        answer.message = kMsgNoCombination;
    return answer;
}
