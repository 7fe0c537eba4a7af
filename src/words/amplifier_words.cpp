#include "amplifier_words.h"

#include "messages.h"
#include "number_text.h"
#include "quantity_text.h"
#include "standard_messages.h"
#include "standard_values.h"
#include "standard_words.h"
#include "value_text.h"

#include <algorithm>
#include <cmath>

namespace {

// A gain as the messages name it: «1000000», «0.001».
wxString GainLimitText(double gain)
{
    return FormatTrimmed(gain, 9);
}

wxString DecibelText(double gain)
{
    return FormatTrimmed(20 * std::log10(gain), 3) + L"dB";
}

wxString PercentText(double percent)
{
    return FormatFixed(percent, 2) + L"%";
}

wxString NearRangeText()
{
    return LimitText(kMinStandardOhms, L"Ω") + L"到" + LimitText(kMaxStandardOhms, L"Ω");
}

} // namespace

const wxString kMsgGainNotANumber = L"无法识别的增益，请按10、4.7或20dB的写法输入";
const wxString kMsgGainNotPositive = L"增益须大于0；反相放大请填增益的绝对值";
const wxString kMsgGainBelowOne = L"同相放大的增益不能小于" + GainLimitText(kLeastNonInvertingGain);
const wxString kMsgInvertingGainTooSmall = L"反相放大的增益不能小于" + GainLimitText(kLeastInvertingGain) + L"（"
                                         + DecibelText(kLeastInvertingGain) + L"）";
const wxString kMsgGainTooLarge =
    L"增益不能超过" + GainLimitText(kMostGain) + L"倍（" + DecibelText(kMostGain) + L"）";
const wxString kMsgRgRange = L"Rg约须在" + NearRangeText() + L"之间";
const wxString kMsgRinRange = L"Rin约须在" + NearRangeText() + L"之间";

namespace {

bool IsBlank(wxUniChar c)
{
    return c == L' ' || c == L'\t' || c == L'\u00A0' || c == L'\u3000';
}

wxString Trimmed(const wxString& text)
{
    std::size_t first = 0, end = text.length();
    while (first < end && IsBlank(text[first]))
        ++first;
    while (end > first && IsBlank(text[end - 1]))
        --end;
    return text.Mid(first, end - first);
}

// What stands before a suffix (any case), trimmed; false when text does
// not end with it.
bool CutSuffix(const wxString& text, const wxString& suffix, wxString& rest)
{
    if (text.length() < suffix.length() || text.Right(suffix.length()).Lower() != suffix.Lower())
        return false;
    rest = Trimmed(text.Left(text.length() - suffix.length()));
    return true;
}

const wchar_t* const kGroundLegs[] = {L"Rg", L"Rin"};

std::size_t CircuitIndex(AmplifierCircuit circuit)
{
    return circuit == AmplifierCircuit::NonInverting ? 0 : 1;
}

wxString RangeText(const GainRange& range)
{
    return ShownGain(range.low) + L"～" + ShownGain(range.high);
}

wxString RowText(AmplifierCircuit circuit, const GainSolution& s)
{
    return L"Rf " + NetworkText(s.rf) + L"，" + GroundLegName(circuit) + L" " + NetworkText(s.rg) + L"：增益 "
         + ShownGain(s.gain) + L"，误差 " + ShownDeviation(s.errorPercent) + L"，范围 " + RangeText(s.range);
}

ResultRow RowOf(AmplifierCircuit circuit, const GainSolution& s)
{
    ResultRow row;
    row.cells = {CompactNetworkText(s.rf), CompactNetworkText(s.rg), ShownGain(s.gain), ShownDeviation(s.errorPercent),
                 RangeText(s.range)};
    row.whole = RowText(circuit, s);
    row.sortKeys = {0, 0, s.gain, std::fabs(s.errorPercent), s.worstPercent};
    return row;
}

// The parts of a leg as the details name them: «Rf», «Rf 的第1只».
wxString PartName(const wchar_t* leg, const Network& network, int index)
{
    return network.Parts() == 1 ? wxString(leg) : wxString::Format(L"%ls 的第%d只", leg, index + 1);
}

void AddParts(std::vector<ResultRow>& rows, const wchar_t* leg, const Network& network, const PartSource& source)
{
    const double values[] = {network.a, network.b, network.c};
    for (int k = 0; k < network.Parts(); ++k) {
        const MemberAnswer marked = AnswerPartOf(source, values[k], values[k]);
        ResultRow part;
        part.cells = {PartName(leg, network, k), marked.value, marked.colours, marked.code};
        part.whole = part.cells[0] + L" " + part.cells[1] + L"：色环 " + part.cells[2] + L"，代码 " + part.cells[3];
        part.sortKeys.assign(kGainPartColumns.size(), 0);
        rows.push_back(part);
    }
}

GainDetails DetailsOf(AmplifierCircuit circuit, const GainSolution& s, const PartSource& source)
{
    GainDetails details;
    AddParts(details.parts, L"Rf", s.rf, source);
    AddParts(details.parts, GroundLegName(circuit), s.rg, source);
    // The non-inverting input takes the signal straight to the op-amp; the
    // inverting stage's input is its Rin to the virtual ground.
    details.summary = circuit == AmplifierCircuit::NonInverting
                        ? wxString(L"输入阻抗≈运放输入阻抗")
                        : L"输入阻抗 = Rin = " + ShownResistance(s.rg.Ohms());
    details.summary += L"\n最坏 ±" + PercentText(s.worstPercent);
    return details;
}

wxString SeriesText(ESeries series)
{
    return wxString(SeriesName(series)) + L"（" + TolerancePercentText(SeriesTolerance(series)) + L"）";
}

} // namespace

GainReading ReadGainText(const wxString& typed)
{
    GainReading reading;
    const wxString text = Trimmed(typed);
    wxString number = text;
    const bool decibels = CutSuffix(text, L"dB", number);
    if (!decibels)
        CutSuffix(text, L"倍", number);
    // A sign is no part of a number of times: a minus makes it negative.
    bool negative = false;
    if (number.StartsWith(L"-") || (decibels && number.StartsWith(L"+"))) {
        negative = number.StartsWith(L"-");
        number = number.Mid(1);
    }
    const std::optional<double> value = number.empty() || IsBlank(number[0]) ? std::nullopt : PlainNumber(number);
    if (!value)
        return reading;
    if (decibels) {
        reading.times = std::pow(10.0, (negative ? -*value : *value) / 20);
    } else if (negative || *value == 0) {
        reading.error = GainTextError::NotPositive;
        return reading;
    } else {
        reading.times = *value;
    }
    reading.error = GainTextError::None;
    return reading;
}

const wchar_t* GroundLegName(AmplifierCircuit circuit)
{
    return kGroundLegs[CircuitIndex(circuit)];
}

wxString NearLabel(AmplifierCircuit circuit)
{
    return wxString(GroundLegName(circuit)) + L"约";
}

wxString ShownGain(double gain)
{
    if (!(gain > 0) || !std::isfinite(gain))
        return FormatFixed(gain, 4);
    const int order = int(std::floor(std::log10(gain)));
    return FormatFixed(gain, std::max(0, 4 - order));
}

GainAnswer AnswerGain(AmplifierCircuit circuit, const wxString& gainText, const wxString& nearText,
                      const PartSource& source, const GainOptions& options)
{
    GainAnswer answer;
    if (Trimmed(gainText).empty() || Trimmed(nearText).empty()) {
        answer.message = kMsgMissingInput;
        return answer;
    }
    const GainReading gain = ReadGainText(gainText);
    switch (gain.error) {
    case GainTextError::None: break;
    case GainTextError::NotAGain: answer.message = kMsgGainNotANumber; return answer;
    case GainTextError::NotPositive: answer.message = kMsgGainNotPositive; return answer;
    }
    const ValueTextReading near = ReadResistanceText(nearText);
    if (near.error != ValueTextError::None) {
        const bool range = near.error == ValueTextError::OutOfRange;
        answer.message = !range ? kMsgNotAResistance
                       : circuit == AmplifierCircuit::NonInverting ? kMsgRgRange
                                                                   : kMsgRinRange;
        return answer;
    }
    std::optional<double> required;
    if (!Trimmed(options.requiredText).empty()) {
        required = PlainNumber(options.requiredText);
        if (!required || !(*required > 0) || *required > kMostRequiredPercent) {
            answer.message = kMsgRequiredRange;
            return answer;
        }
    }

    const GainGoal goal{circuit, gain.times, near.value};
    const double tolerance = options.tolerancePercent > 0 ? options.tolerancePercent : source.Tolerance();
    const GainFigures figures = FigureGain(goal, source.Values(), tolerance, options.byWorstCase, required);
    switch (figures.status) {
    case GainStatus::Ok: break;
    case GainStatus::NotFinite: answer.message = kMsgGainTooLarge; return answer; // decibels beyond a double
    case GainStatus::GainOutOfRange:
        answer.message = gain.times > kMostGain                     ? kMsgGainTooLarge
                       : circuit == AmplifierCircuit::NonInverting ? kMsgGainBelowOne
                                                                   : kMsgInvertingGainTooSmall;
        return answer;
    case GainStatus::NearOutOfRange:
        answer.message = circuit == AmplifierCircuit::NonInverting ? kMsgRgRange : kMsgRinRange;
        return answer;
    case GainStatus::RequiredOutOfRange: answer.message = kMsgRequiredRange; return answer;
    case GainStatus::Follower:
        answer.note = L"增益为1：电压跟随器，输出直接接反相输入，不需要Rf和Rg";
        return answer;
    case GainStatus::NoSolution: answer.message = kMsgNoCombination; return answer;
    }

    const auto add = [&](const GainSolution& s) {
        answer.rows.push_back(RowOf(circuit, s));
        answer.details.push_back(DetailsOf(circuit, s, source));
        answer.rfOhms.push_back(s.rf.Ohms());
    };
    if (figures.accuracyAsked) {
        const wxString asked = TolerancePercentText(*required);
        if (!figures.guarantee) {
            answer.note = L"各系列都找不到保证" + asked + L"的组合";
        } else {
            const GainGuarantee& found = *figures.guarantee;
            const GainSolution& s = found.best;
            answer.note = (found.met ? SeriesText(found.series) + L"可保证" + asked + L"："
                                     : L"E6～E192都保证不了" + asked + L"，最好是" + SeriesText(found.series) + L"：")
                        + L"Rf " + CompactNetworkText(s.rf) + L"，" + GroundLegName(circuit) + L" "
                        + CompactNetworkText(s.rg) + L"，最坏 ±" + PercentText(s.worstPercent);
            // Of the parts and tolerance in use, it is also the table's
            // first row, and there alone.
            if (!source.IsOwned() && source.Series() == found.series && tolerance == SeriesTolerance(found.series))
                add(s);
        }
    }
    for (const GainSolution& s : figures.shown) {
        if (!answer.rows.empty() && RowText(circuit, s) == answer.rows.front().whole)
            continue;
        add(s);
    }
    return answer;
}
