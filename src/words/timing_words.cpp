#include "timing_words.h"

#include "capacitor_words.h"
#include "number_text.h"
#include "quantity_text.h"
#include "value_text.h"

#include <algorithm>
#include <cmath>

// The readers take what the engine takes, so that a goal the reader refuses
// as out of range and one the engine refuses get the same message.
static_assert(kLeastSeconds == kLeastTimingSeconds && kMostSeconds == kMostTimingSeconds);
static_assert(kLeastHertz == kLeastTimingHertz && kMostHertz == kMostTimingHertz);
static_assert(kLeastPicofarads == kLeastPairPicofarads && kMostPicofarads == kMostPairPicofarads);

const wxString kMsgTimeNotAValue = L"无法识别的时间，请按4.7ms、100u或0.5的写法输入";
const wxString kMsgTimeRange = L"时间须在1ns到10000s之间";
const wxString kMsgFrequencyNotAValue = L"无法识别的频率，请按2.5kHz、1k或50的写法输入";
const wxString kMsgFrequencyRange = L"频率须在1mHz到10MHz之间";
const wxString kMsgDutyNotAValue = L"无法识别的占空比，请按60或60%的写法输入";
const wxString kMsgDutyWithoutDiode =
    L"不接R2并联二极管时，占空比须大于50%且小于100%；要50%及以下的占空比，请勾选R2并联二极管";
const wxString kMsgDutyWithDiode = L"R2并联二极管时，占空比须大于0且小于100%";
const wxString kMsgResistorRangeNotAValue = L"无法识别的电阻范围，请按1k、4k7或1M的写法输入";
const wxString kMsgResistorRangeOutside =
    L"电阻范围须在" + LimitText(kMinStandardOhms, L"Ω") + L"到" + LimitText(kMaxStandardOhms, L"Ω") + L"之间";
const wxString kMsgResistorRangeBackwards = L"电阻下限不能高于电阻上限";
const wxString kMsgCapacitorRangeNotAValue = L"无法识别的电容范围，请按100p、4.7μ或1000u的写法输入";
const wxString kMsgCapacitorRangeOutside = L"电容范围须在1pF到10mF之间";
const wxString kMsgCapacitorRangeBackwards = L"电容下限不能高于电容上限";
const wxString kMsgTimerBelowLeastOhms = L"555接电源的电阻（R1）不小于1kΩ：电阻上限须至少1kΩ";
const wxString kMsgNoResistorInRange = L"电阻范围内没有所选系列的阻值";
const wxString kMsgNoCapacitorInRange = L"电容范围内没有所选系列的容值";
const wxString kMsgPartsToleranceOutOfRange = L"元件清单中元件的精度须小于±100%";

namespace {

// What a search needs besides its goal, or why the fields give none.
struct PartsReading
{
    wxString message;
    ResistorChoice resistors;
    CapacitorChoice capacitors;
};

PartsReading ReadParts(const TimingPartsTexts& texts)
{
    PartsReading reading;
    const ValueTextReading ohms[] = {ReadResistanceText(texts.leastOhms), ReadResistanceText(texts.mostOhms)};
    for (const ValueTextReading& r : ohms)
        if (r.error != ValueTextError::None) {
            reading.message =
                r.error == ValueTextError::OutOfRange ? kMsgResistorRangeOutside : kMsgResistorRangeNotAValue;
            return reading;
        }
    const ValueTextReading farads[] = {ReadCapacitanceText(texts.leastCapacitance),
                                       ReadCapacitanceText(texts.mostCapacitance)};
    for (const ValueTextReading& r : farads)
        if (r.error != ValueTextError::None) {
            reading.message =
                r.error == ValueTextError::OutOfRange ? kMsgCapacitorRangeOutside : kMsgCapacitorRangeNotAValue;
            return reading;
        }
    reading.resistors.parts = texts.resistors;
    reading.resistors.leastOhms = ohms[0].value;
    reading.resistors.mostOhms = ohms[1].value;
    reading.resistors.tolerancePercent = texts.resistorPercent;
    reading.capacitors.series = texts.capacitors;
    reading.capacitors.leastPicofarads = farads[0].value;
    reading.capacitors.mostPicofarads = farads[1].value;
    reading.capacitors.tolerancePercent = texts.capacitorPercent;
    return reading;
}

// A goal in seconds or hertz, or the message that refuses it.
std::optional<double> ReadGoal(const wxString& text, bool hertz, wxString& message)
{
    const ValueTextReading r = ReadQuantityText(text, hertz ? Quantity::Hertz : Quantity::Seconds);
    if (r.error == ValueTextError::None)
        return r.value;
    if (r.error == ValueTextError::OutOfRange)
        message = hertz ? kMsgFrequencyRange : kMsgTimeRange;
    else
        message = hertz ? kMsgFrequencyNotAValue : kMsgTimeNotAValue;
    return std::nullopt;
}

// A duty in per cent: a plain number, with or without «%» after it.
std::optional<double> ReadDuty(const wxString& text)
{
    wxString number = wxString(text).Trim(true).Trim(false);
    if (number.EndsWith(L"%", &number) || number.EndsWith(L"％", &number))
        number.Trim(true);
    return PlainNumber(number);
}

wxString StatusMessage(TimingStatus status, bool hertz)
{
    switch (status) {
    case TimingStatus::Ok: break;
    case TimingStatus::NotFinite: return hertz ? kMsgFrequencyNotAValue : kMsgTimeNotAValue;
    case TimingStatus::ResistorRangeBackwards: return kMsgResistorRangeBackwards;
    case TimingStatus::ResistorRangeOutside: return kMsgResistorRangeOutside;
    case TimingStatus::CapacitorRangeBackwards: return kMsgCapacitorRangeBackwards;
    case TimingStatus::CapacitorRangeOutside: return kMsgCapacitorRangeOutside;
    case TimingStatus::ResistorToleranceOutOfRange:
    case TimingStatus::CapacitorToleranceOutOfRange: return kMsgPartsToleranceOutOfRange;
    case TimingStatus::GoalOutOfRange: return hertz ? kMsgFrequencyRange : kMsgTimeRange;
    case TimingStatus::DutyWithoutDiodeOutOfRange: return kMsgDutyWithoutDiode;
    case TimingStatus::DutyWithDiodeOutOfRange: return kMsgDutyWithDiode;
    case TimingStatus::RangeBelowLeast555Ohms: return kMsgTimerBelowLeastOhms;
    case TimingStatus::NoResistorInRange: return kMsgNoResistorInRange;
    case TimingStatus::NoCapacitorInRange: return kMsgNoCapacitorInRange;
    }
    return wxString();
}

const wchar_t* UnitOf(RcCircuit circuit)
{
    return circuit == RcCircuit::Cutoff ? L"Hz" : L"s";
}

// A solution's value with four digits, its range with three.
wxString ValueText(double value, const wchar_t* unit)
{
    return ShownWithPrefix(value, unit, 4);
}

wxString RangeText(const ValueRange& range, const wchar_t* unit)
{
    return ShownRange(range.low, range.high, unit, 3);
}

wxString DutyText(double percent)
{
    return FormatFixed(percent, 2) + L"%";
}

wxString DutyRangeText(const ValueRange& percent)
{
    return FormatFixed(percent.low, 1) + L"～" + FormatFixed(percent.high, 1) + L"%";
}

// How far the range's farther end lies from the goal, as a fraction: what
// «范围» sorts by.
double RangeReach(const ValueRange& range, double goal)
{
    return std::max(RelativeError(range.low, goal), RelativeError(range.high, goal));
}

const wchar_t* QuantityName(RcCircuit circuit)
{
    switch (circuit) {
    case RcCircuit::TimeConstant: return L"时间常数";
    case RcCircuit::Cutoff: return L"截止频率";
    case RcCircuit::Monostable: break;
    }
    return L"脉宽";
}

ResultRow RcRow(RcCircuit circuit, const RcSolution& s, double goal)
{
    const wchar_t* unit = UnitOf(circuit);
    ResultRow row;
    row.cells = {ShortPart(s.ohms), CapacitorWithCode(s.picofarads), ValueText(s.value, unit),
                 ShownDeviation(s.errorPercent), RangeText(s.range, unit)};
    row.whole = L"R " + ShownPart(s.ohms) + L"，C " + row.cells[1] + L"：" + QuantityName(circuit) + L" "
              + row.cells[2] + L"，误差 " + row.cells[3] + L"，范围 " + row.cells[4];
    row.sortKeys = {0, 0, s.value, std::fabs(s.errorPercent), RangeReach(s.range, goal)};
    return row;
}

TimingFigures RcFigures(RcCircuit circuit, const RcSolution& s)
{
    TimingFigures f;
    const wxString value = ValueText(s.value, UnitOf(circuit));
    const wxString range = RangeText(s.range, UnitOf(circuit));
    f.value = s.value;
    f.range = s.range;
    switch (circuit) {
    case RcCircuit::TimeConstant:
        f.plot = TimingPlot::Charging;
        f.valueLabel = L"τ " + value;
        f.description = L"RC充电曲线：电容经R充电，经过τ = " + value + L"电压升到电源的63.2%，5τ时升到99.3%；按元件误差τ在"
                      + range + L"之间（阴影）";
        break;
    case RcCircuit::Cutoff:
        f.plot = TimingPlot::Response;
        f.valueLabel = L"fc " + value;
        f.description = L"RC低通频率响应（高通与之左右对称）：截止频率" + value
                      + L"处比通带低3dB，频率每高10倍再低20dB；按元件误差截止频率在" + range + L"之间（阴影）";
        break;
    case RcCircuit::Monostable:
        f.plot = TimingPlot::Pulse;
        f.highSeconds = s.value;
        f.valueLabel = L"高 " + value;
        f.description = L"555单稳输出波形：触发后输出高电平" + value + L"，然后回到低电平，直到再次触发";
        break;
    }
    return f;
}

// The astable's larger error, the one it is ranked by (the frequency's on a
// tie), in per cent with its sign.
double LargerError(const AstableSolution& s)
{
    return std::fabs(s.dutyErrorPercent) > std::fabs(s.hertzErrorPercent) ? s.dutyErrorPercent
                                                                           : s.hertzErrorPercent;
}

ResultRow AstableRow(const AstableSolution& s, const AstableGoal& goal)
{
    ResultRow row;
    // The cells are short: resistors by their digits alone, the two ranges
    // parted by a space; the row's text is a sentence.
    const wxString hertzRange = RangeText(s.hertzRange, L"Hz"), dutyRange = DutyRangeText(s.dutyPercentRange);
    const wxString range = hertzRange + L"，" + dutyRange;
    row.cells = {ShortPart(s.r1), ShortPart(s.r2), CapacitorWithCode(s.picofarads), ValueText(s.hertz, L"Hz"),
                 DutyText(s.dutyPercent), ShownDeviation(LargerError(s)), hertzRange + L" " + dutyRange};
    row.whole = L"R1 " + ShownPart(s.r1) + L"，R2 " + ShownPart(s.r2) + L"，C " + row.cells[2] + L"：频率 " + row.cells[3]
              + L"（" + ShownDeviation(s.hertzErrorPercent) + L"），占空比 " + row.cells[4] + L"（"
              + ShownDeviation(s.dutyErrorPercent) + L"），误差 " + row.cells[5] + L"，范围 " + range;
    const double reach = std::max(RangeReach(s.hertzRange, goal.hertz), RangeReach(s.dutyPercentRange, goal.dutyPercent));
    row.sortKeys = {0, 0, 0, s.hertz, s.dutyPercent, std::fabs(LargerError(s)), reach};
    return row;
}

wxString TimesText(double high, double low)
{
    return L"高电平 " + ValueText(high, L"s") + L"，低电平 " + ValueText(low, L"s");
}

TimingDetails AstableDetails(const AstableSolution& s, const PartSource& parts)
{
    TimingDetails d;
    d.resistors = {{L"R1", PartMarkings(s.r1, parts)}, {L"R2", PartMarkings(s.r2, parts)}};
    d.capacitor = CapacitorWithCode(s.picofarads);
    d.times = TimesText(s.highSeconds, s.lowSeconds);
    d.handOverOhms = s.r1;
    TimingFigures& f = d.figures;
    f.plot = TimingPlot::Square;
    f.value = s.hertz;
    f.highSeconds = s.highSeconds;
    f.lowSeconds = s.lowSeconds;
    f.valueLabel = L"高 " + ValueText(s.highSeconds, L"s");
    f.lowLabel = L"低 " + ValueText(s.lowSeconds, L"s");
    f.description = L"555多谐输出波形：高电平" + ValueText(s.highSeconds, L"s") + L"，低电平"
                  + ValueText(s.lowSeconds, L"s") + L"，周期" + ValueText(s.highSeconds + s.lowSeconds, L"s")
                  + L"，占空比" + DutyText(s.dutyPercent);
    return d;
}

// Which ends of the ranges would bring the goal nearer: the upper ones
// when the best solution's R·C is too small, else the lower ones; an end
// already at the end of what can be chosen is none.
wxString WidenWords(bool larger, const ResistorChoice& r, const CapacitorChoice& c, bool timer)
{
    std::vector<wxString> ends;
    if (larger) {
        if (r.mostOhms < kMaxStandardOhms)
            ends.push_back(L"电阻上限");
        if (c.mostPicofarads < kMostPairPicofarads)
            ends.push_back(L"电容上限");
    } else {
        if (r.leastOhms > (timer ? kLeast555Ohms : kMinStandardOhms))
            ends.push_back(L"电阻下限");
        if (c.leastPicofarads > kLeastPairPicofarads)
            ends.push_back(L"电容下限");
    }
    const wxString start = L"所给范围内误差都超过" + wxString::FromCDouble(kReachPercent) + L"%：";
    if (ends.empty())
        return start + L"电阻和电容已到能选的尽头";
    return start + (larger ? L"请提高" : L"请降低") + (ends.size() == 2 ? ends[0] + L"或" + ends[1] : ends[0]);
}

wxString ToleranceNote(double resistorPercent, double capacitorPercent)
{
    return L"范围按电阻" + TolerancePercentText(resistorPercent) + L"、电容" + TolerancePercentText(capacitorPercent)
         + L"计";
}

RcCircuit CircuitOf(RcMode mode)
{
    return mode == RcMode::Cutoff ? RcCircuit::Cutoff : RcCircuit::TimeConstant;
}

TimingAnswer AnswerOneGoal(RcCircuit circuit, const wxString& goalText, const TimingPartsTexts& parts)
{
    TimingAnswer answer;
    const bool hertz = circuit == RcCircuit::Cutoff;
    const std::optional<double> goal = ReadGoal(goalText, hertz, answer.message);
    if (!goal)
        return answer;
    const PartsReading reading = ReadParts(parts);
    if (!reading.message.empty()) {
        answer.message = reading.message;
        return answer;
    }
    const RcResult result = BestRc(circuit, *goal, reading.resistors, reading.capacitors, kTimingRows);
    answer.message = StatusMessage(result.status, hertz);
    if (!answer.message.empty())
        return answer;
    for (const RcSolution& s : result.solutions) {
        answer.rows.push_back(RcRow(circuit, s, *goal));
        TimingDetails d;
        d.resistors = {{L"R", PartMarkings(s.ohms, parts.resistors)}};
        d.capacitor = CapacitorWithCode(s.picofarads);
        if (circuit == RcCircuit::Monostable)
            d.times = L"高电平 " + ValueText(s.value, L"s") + L"，之后保持低电平，直到再次触发";
        d.figures = RcFigures(circuit, s);
        d.handOverOhms = s.ohms;
        answer.details.push_back(d);
    }
    answer.note = ToleranceNote(result.resistorTolerancePercent, result.capacitorTolerancePercent);
    const RcSolution& best = result.solutions.front();
    if (std::fabs(best.errorPercent) > kReachPercent) {
        // τ and t grow with R·C, the cutoff falls.
        const bool larger = hertz ? best.value > *goal : best.value < *goal;
        answer.unreached = true;
        answer.note = WidenWords(larger, reading.resistors, reading.capacitors, circuit == RcCircuit::Monostable)
                    + L"。" + answer.note;
    }
    return answer;
}

} // namespace

TimingAnswer AnswerRc(RcMode mode, const wxString& goalText, const TimingPartsTexts& parts)
{
    return AnswerOneGoal(CircuitOf(mode), goalText, parts);
}

TimingAnswer AnswerTimer(TimerMode mode, bool diode, const wxString& goalText, const wxString& dutyText,
                         const TimingPartsTexts& parts)
{
    if (mode == TimerMode::Monostable)
        return AnswerOneGoal(RcCircuit::Monostable, goalText, parts);
    TimingAnswer answer;
    const std::optional<double> hertz = ReadGoal(goalText, true, answer.message);
    if (!hertz)
        return answer;
    const std::optional<double> duty = ReadDuty(dutyText);
    if (!duty) {
        answer.message = kMsgDutyNotAValue;
        return answer;
    }
    const PartsReading reading = ReadParts(parts);
    if (!reading.message.empty()) {
        answer.message = reading.message;
        return answer;
    }
    const AstableGoal goal{*hertz, *duty, diode};
    const AstableResult result = BestAstable(goal, reading.resistors, reading.capacitors, kTimingRows);
    answer.message = StatusMessage(result.status, true);
    if (!answer.message.empty())
        return answer;
    for (const AstableSolution& s : result.solutions) {
        answer.rows.push_back(AstableRow(s, goal));
        answer.details.push_back(AstableDetails(s, parts.resistors));
    }
    answer.note = ToleranceNote(result.resistorTolerancePercent, result.capacitorTolerancePercent);
    const AstableSolution& best = result.solutions.front();
    if (std::fabs(LargerError(best)) > kReachPercent) {
        answer.unreached = true;
        const wxString widen =
            std::fabs(best.dutyErrorPercent) > std::fabs(best.hertzErrorPercent)
                ? L"所给电阻范围内占空比的误差都超过" + wxString::FromCDouble(kReachPercent) + L"%：请放宽电阻范围"
                : WidenWords(best.hertz > goal.hertz, reading.resistors, reading.capacitors, true);
        answer.note = widen + L"。" + answer.note;
    }
    return answer;
}

wxString EmptyPictureDescription(TimingPlot plot)
{
    switch (plot) {
    case TimingPlot::Charging: return L"RC充电曲线：选配后画出所选一行的电容充电曲线";
    case TimingPlot::Response: return L"RC低通频率响应：选配后画出所选一行的频率响应";
    case TimingPlot::Pulse: return L"555单稳输出波形：选配后画出所选一行的输出波形";
    case TimingPlot::Square: break;
    }
    return L"555多谐输出波形：选配后画出所选一行的输出波形";
}
