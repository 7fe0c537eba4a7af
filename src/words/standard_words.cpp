#include "standard_words.h"

#include "messages.h"
#include "number_text.h"
#include "resistor_markings.h"
#include "standard_messages.h"
#include "standard_values.h"
#include "value_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// What the bench field takes: I_ADJ in μA from 0.
constexpr double kMostAdjustMicroamps = 1000;

} // namespace

const wxString kMsgTargetMissing = L"请输入目标阻值";
const wxString kMsgNotAResistance = L"无法识别的阻值，请按4700、4.7k、4k7或R47的写法输入";
const wxString kMsgResistanceRange =
    L"阻值须在" + LimitText(kMinStandardOhms, L"Ω") + L"到" + LimitText(kMaxStandardOhms, L"Ω") + L"之间";
const wxString kMsgNotAVoltage = L"无法识别的电压，请按12、3.3或3V3的写法输入";
const wxString kMsgVoltageRange = L"电压须大于0且不超过" + LimitText(kMostVolts, L"V");
const wxString kMsgUaNotBelowU = L"Ua必须小于U总";
const wxString kMsgNoCombination = L"在此系列中找不到合适的组合";
const wxString kMsgAdjustRange = L"调整端电流须为0到" + wxString::FromCDouble(kMostAdjustMicroamps) + L"之间的数（μA）";
const wxString kMsgRequiredRange = L"要求精度须为大于0、不超过" + wxString::FromCDouble(kMostRequiredPercent) + L"的百分数";
const wxString kMsgAdjustDominates = L"调整端电流超过R1电流的" + wxString::FromCDouble(kMostAdjustShare * 100)
                                   + L"%：输出主要由它决定，而它因器件而异；可减小R1约";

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

// The parts of a leg as they are named in the details: its name, and which
// of its parts when it has more than one, «R2 的第1只».
wxString PartName(const wchar_t* leg, const Network& network, int index)
{
    return network.Parts() == 1 ? wxString(leg) : wxString::Format(L"%ls 的第%d只", leg, index + 1);
}

wxString RangeText(const OutputRange& range)
{
    return ShownQuantity(range.low, L"V") + L"～" + ShownQuantity(range.high, L"V");
}

// The divider fields read into a goal, or why they cannot be.
struct GoalReading
{
    wxString message; // not empty: refused
    DividerGoal goal;
    std::optional<double> requiredPercent;
};

GoalReading ReadGoal(DividerKind kind, const wxString& inputText, const wxString& outputText,
                     const wxString& nearText, const BenchOptions& bench)
{
    GoalReading reading;
    if (inputText.empty() || outputText.empty() || nearText.empty()) {
        reading.message = kMsgMissingInput;
        return reading;
    }
    const ValueTextReading input = ReadVoltageText(inputText);
    const ValueTextReading output = ReadVoltageText(outputText);
    for (const ValueTextReading& v : {input, output})
        if (v.error != ValueTextError::None) {
            reading.message = VoltageMessage(v);
            return reading;
        }
    const ValueTextReading nearOhms = ReadResistanceText(nearText);
    if (nearOhms.error != ValueTextError::None) {
        reading.message = ResistanceMessage(nearOhms);
        return reading;
    }
    if (kind == DividerKind::Divider && !(output.value < input.value)) {
        reading.message = kMsgUaNotBelowU;
        return reading;
    }
    if (kind == DividerKind::Regulator && !(output.value > input.value)) {
        reading.message = kMsgVoutBelowRef;
        return reading;
    }
    double adjustMicroamps = 0;
    if (kind == DividerKind::Regulator) {
        const auto adjust = PlainNumber(bench.adjustText);
        if (!adjust || *adjust > kMostAdjustMicroamps) {
            reading.message = kMsgAdjustRange;
            return reading;
        }
        adjustMicroamps = *adjust;
    }
    if (!wxString(bench.requiredText).Trim(true).Trim(false).empty()) {
        reading.requiredPercent = PlainNumber(bench.requiredText);
        if (!reading.requiredPercent || !(*reading.requiredPercent > 0)
            || *reading.requiredPercent > kMostRequiredPercent) {
            reading.message = kMsgRequiredRange;
            return reading;
        }
    }
    reading.goal.kind = kind;
    reading.goal.input = input.value;
    reading.goal.output = output.value;
    reading.goal.nearOhms = nearOhms.value;
    reading.goal.adjustCurrent = adjustMicroamps * 1e-6;
    return reading;
}

} // namespace

wxString DividerRowText(const GuaranteedSolution& g)
{
    const DividerSolution& s = g.solution;
    return L"R1 " + NetworkText(s.r1) + L"，R2 " + NetworkText(s.r2) + L"：输出 " + ShownQuantity(s.output, L"V")
         + L"，误差 " + ShownDeviation(s.errorPercent) + L"，范围 " + RangeText(g.range) + L"，电流 "
         + ShownQuantity(s.current, L"A");
}

ResultRow DividerRow(const GuaranteedSolution& g)
{
    const DividerSolution& s = g.solution;
    ResultRow row;
    row.cells = {CompactNetworkText(s.r1), CompactNetworkText(s.r2), ShownQuantity(s.output, L"V"),
                 ShownDeviation(s.errorPercent), RangeText(g.range), ShownQuantity(s.current, L"A")};
    row.whole = DividerRowText(g);
    row.sortKeys = {0, 0, s.output, std::fabs(s.errorPercent), g.worstPercent, s.current};
    return row;
}

DividerDetails DividerDetailsOf(DividerKind kind, const BenchSolution& bench)
{
    const DividerSolution& s = bench.figures.solution;
    DividerDetails details;
    const int parts1 = s.r1.Parts();
    for (std::size_t k = 0; k < bench.stresses.size(); ++k) {
        const PartStress& p = bench.stresses[k];
        const bool inR1 = int(k) < parts1;
        ResultRow part;
        part.cells = {PartName(inR1 ? L"R1" : L"R2", inR1 ? s.r1 : s.r2, inR1 ? int(k) : int(k) - parts1),
                      ShownPart(p.ohms), ShownQuantity(p.volts, L"V"), ShownQuantity(p.watts, L"W"),
                      PackageText(p.watts, p.volts, PackageWording::Note)};
        part.whole = part.cells[0] + L" " + part.cells[1] + L"：最高电压 " + part.cells[2] + L"，功率 " + part.cells[3]
                   + L"，封装 " + part.cells[4];
        part.sortKeys.assign(kDividerPartColumns.size(), 0);
        details.parts.push_back(part);
    }
    details.summary = L"最坏 ±" + FormatFixed(bench.figures.worstPercent, 2) + L"%";
    if (kind == DividerKind::Regulator && s.current < kRegulatorMinimumLoad)
        details.summary += L"\nR1仅" + ShownQuantity(s.current, L"A") + L"，\n低于最小负载\n"
                         + ShownQuantity(kRegulatorMinimumLoad, L"A");
    return details;
}

MemberAnswer PartMarkings(double ohms, const PartSource& parts)
{
    if (!parts.IsOwned()) {
        const auto value = ThreeDigitValue(ohms);
        return value ? AnswerMember(*value, ohms, parts.Series()) : AnswerPart(ohms, ohms, std::nullopt, parts.Series());
    }
    const std::vector<OwnedPart>& owned = parts.Owned();
    const auto part = std::lower_bound(owned.begin(), owned.end(), ohms,
                                       [](const OwnedPart& p, double v) { return p.ohms < v; });
    OwnedPart found;
    found.ohms = ohms;
    if (part != owned.end() && part->ohms == ohms)
        found = *part;
    return AnswerOwnedMember(found, ohms);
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

MemberAnswer AnswerPartOf(const PartSource& source, double ohms, double target)
{
    if (source.IsOwned()) {
        const std::vector<OwnedPart>& owned = source.Owned();
        const auto part = std::lower_bound(owned.begin(), owned.end(), ohms,
                                           [](const OwnedPart& p, double v) { return p.ohms < v; });
        if (part != owned.end() && part->ohms == ohms)
            return AnswerOwnedMember(*part, target);
        return AnswerPart(ohms, target, std::nullopt, ESeries::E24);
    }
    const auto value = ThreeDigitValue(ohms);
    if (!value)
        return AnswerPart(ohms, target, std::nullopt, source.Series());
    return AnswerMember(*value, target, source.Series());
}

DividerAnswer AnswerDivider(DividerKind kind, const wxString& inputText, const wxString& outputText,
                            const wxString& nearText, const PartSource& source, const BenchOptions& bench)
{
    DividerAnswer answer;
    const GoalReading reading = ReadGoal(kind, inputText, outputText, nearText, bench);
    if (!reading.message.empty()) {
        answer.message = reading.message;
        return answer;
    }
    const double tolerance = bench.tolerancePercent > 0 ? bench.tolerancePercent : source.Tolerance();
    const DividerFigures figures =
        FigureDivider(reading.goal, source.Values(), tolerance, bench.byWorstCase, reading.requiredPercent);
    switch (figures.status) {
    case DividerStatus::Ok: break;
    case DividerStatus::NoSolution: answer.message = kMsgNoCombination; return answer;
    }
    // Not a refusal: the answer stands, with a word on what it depends on.
    if (figures.adjustDominates)
        answer.warning = kMsgAdjustDominates;
    if (figures.accuracyAsked) {
        const wxString asked = TolerancePercentText(*reading.requiredPercent);
        if (!figures.guarantee) {
            answer.guarantee = L"各系列都找不到保证" + asked + L"的组合";
        } else {
            const SeriesGuarantee& found = *figures.guarantee;
            const DividerSolution& s = found.best.solution;
            answer.guarantee = (found.met ? SeriesText(found.series) + L"可保证" + asked + L"："
                                          : L"E6～E192都保证不了" + asked + L"，最好是" + SeriesText(found.series) + L"：")
                             + L"R1 " + CompactNetworkText(s.r1) + L"，R2 " + CompactNetworkText(s.r2) + L"，最坏 ±"
                             + FormatFixed(found.best.worstPercent, 2) + L"%";
            // Of the parts and tolerance in use, it is also the table's
            // first row, and there alone.
            if (!source.IsOwned() && source.Series() == found.series && tolerance == SeriesTolerance(found.series)) {
                const ResultRow first = DividerRow(figures.guaranteed->figures);
                answer.rows.push_back(first);
                answer.details.push_back(DividerDetailsOf(kind, *figures.guaranteed));
            }
        }
    }
    for (const BenchSolution& solution : figures.shown) {
        ResultRow row = DividerRow(solution.figures);
        if (!answer.rows.empty() && row.whole == answer.rows.front().whole)
            continue;
        answer.rows.push_back(std::move(row));
        answer.details.push_back(DividerDetailsOf(kind, solution));
    }
    return answer;
}
