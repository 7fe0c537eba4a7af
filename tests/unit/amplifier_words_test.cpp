// The op-amp gain page's texts and refusals, from the field texts.
#include "amplifier_words.h"

#include "messages.h"
#include "standard_messages.h"
#include "standard_words.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using Circuit = AmplifierCircuit;

// Two forms of gain go through one reader: a plain factor, with or without 倍, and decibels, where
// the factor is 10^(dB/20). So 20dB reads as 10, 120dB as 1e6 and -6dB as 10^-0.3, about 0.501.
TEST(AmplifierPageText, GainsAreReadAsTimesOrDecibels)
{
    const struct
    {
        const wchar_t* text;
        // A value below zero is a flag and not a gain: the text in that row must be refused as
        // NotAGain. "- 6dB" is such a row, since a space parts the sign from its digits.
        double times;
    } read[] = {
        {L"10", 10},       {L"4.7", 4.7},        {L" 4.7 ", 4.7},          {L"10倍", 10},
        {L"10 倍", 10},    {L"20dB", 10},        {L"20 dB", 10},           {L"20db", 10},
        {L"20DB", 10},     {L"0dB", 1},          {L"120dB", 1e6},          {L"-6dB", std::pow(10, -0.3)},
        {L"+6dB", std::pow(10, 0.3)}, {L"- 6dB", -1}, {L".5", 0.5},        {L"1000000", 1e6},
    };
    for (const auto& r : read) {
        const GainReading reading = ReadGainText(r.text);
        if (r.times < 0) {
            EXPECT_EQ(reading.error, GainTextError::NotAGain) << wxString(r.text);
            continue;
        }
        EXPECT_EQ(reading.error, GainTextError::None) << wxString(r.text);
        // The tolerance is a share of the expected gain, so 0.5 and 1e6 are held equally tightly.
        // Exact equality would be too strict for decibels, which go through a power.
        EXPECT_NEAR(reading.times, r.times, 1e-12 * r.times) << wxString(r.text);
    }
    // Near misses of the accepted forms: an exponent, a decimal comma, a second point, a doubled
    // unit, resistor notation. A plus sign belongs to decibels alone, so "+5" is refused although
    // "+6dB" is read.
    for (const wchar_t* text : {L"", L"abc", L"dB", L"1e3", L"4.7.1", L"20dBdB", L"1,5", L"二十", L"4k7", L"+5"})
        EXPECT_EQ(ReadGainText(text).error, GainTextError::NotAGain) << wxString(text);
    // These are well-formed numbers with the wrong sign or no size, and they get an error of their
    // own. A minus before decibels is no such fault, because it only means a gain below 1.
    for (const wchar_t* text : {L"0", L"-4.7", L"-0", L"0.000", L"-1倍"})
        EXPECT_EQ(ReadGainText(text).error, GainTextError::NotPositive) << wxString(text);
}

// Leading zeros do not count as significant, so 0.001 is shown as 0.0010000. Digits before the
// point are never dropped to keep to five: 123456.7 becomes 123457, rounded to the unit, and not
// 123460.
TEST(AmplifierPageText, GainsShowFiveSignificantDigits)
{
    const struct
    {
        double gain;
        const wchar_t* shown;
    } cases[] = {
        {4.7, L"4.7000"},   {10, L"10.000"},       {0.5, L"0.50000"}, {1e6, L"1000000"},
        {1.0001, L"1.0001"}, {123456.7, L"123457"}, {0.001, L"0.0010000"}, {10.947368, L"10.947"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownGain(c.gain), c.shown) << c.gain;
}

// The limits are spelled out as literals, so a limit or wording changed in a message has to be
// changed here as well. The decibels in brackets follow from the factor: 20·log10(0.001) = -60 and
// 20·log10(1000000) = 120.
TEST(AmplifierPageText, MessagesNameTheLimitsTheEngineHolds)
{
    EXPECT_EQ(kMsgGainBelowOne, L"同相放大的增益不能小于1");
    EXPECT_EQ(kMsgInvertingGainTooSmall, L"反相放大的增益不能小于0.001（-60dB）");
    EXPECT_EQ(kMsgGainTooLarge, L"增益不能超过1000000倍（120dB）");
    EXPECT_EQ(kMsgRgRange, L"Rg约须在0.1Ω到1GΩ之间");
    EXPECT_EQ(kMsgRinRange, L"Rin约须在0.1Ω到1GΩ之间");
}

// Each row carries one fault only, so the table does not fix which message wins when several
// fields are wrong. Limits are tested in both notations: -70dB is about 0.000316, under 0.001, and
// 121dB is about 1.12 million, over 1000000. A near value of one space counts as missing, and a
// required accuracy with a percent sign gets the range message.
TEST(AmplifierPage, RefusesWithTheMessageForTheFault)
{
    const struct
    {
        Circuit circuit;
        const wchar_t* gain;
        const wchar_t* near;
        const wchar_t* required;
        wxString message;
    } cases[] = {
        {Circuit::NonInverting, L"", L"10k", L"", kMsgMissingInput},
        {Circuit::Inverting, L"4.7", L" ", L"", kMsgMissingInput},
        {Circuit::NonInverting, L"abc", L"10k", L"", kMsgGainNotANumber},
        {Circuit::Inverting, L"1e3", L"10k", L"", kMsgGainNotANumber},
        {Circuit::NonInverting, L"0", L"10k", L"", kMsgGainNotPositive},
        {Circuit::Inverting, L"-4.7", L"10k", L"", kMsgGainNotPositive},
        {Circuit::NonInverting, L"0.5", L"10k", L"", kMsgGainBelowOne},
        {Circuit::NonInverting, L"-6dB", L"10k", L"", kMsgGainBelowOne},
        {Circuit::Inverting, L"0.0005", L"10k", L"", kMsgInvertingGainTooSmall},
        {Circuit::Inverting, L"-70dB", L"10k", L"", kMsgInvertingGainTooSmall},
        {Circuit::NonInverting, L"2000000", L"10k", L"", kMsgGainTooLarge},
        {Circuit::Inverting, L"121dB", L"10k", L"", kMsgGainTooLarge},
        {Circuit::Inverting, L"99999999dB", L"10k", L"", kMsgGainTooLarge},
        {Circuit::NonInverting, L"10", L"4k7k", L"", kMsgNotAResistance},
        {Circuit::NonInverting, L"10", L"0", L"", kMsgRgRange},
        {Circuit::Inverting, L"10", L"2G", L"", kMsgRinRange},
        {Circuit::Inverting, L"10", L"0R05", L"", kMsgRinRange},
        {Circuit::NonInverting, L"10", L"10k", L"0", kMsgRequiredRange},
        {Circuit::NonInverting, L"10", L"10k", L"51", kMsgRequiredRange},
        {Circuit::Inverting, L"10", L"10k", L"1%", kMsgRequiredRange},
    };
    for (const auto& c : cases) {
        GainOptions options;
        options.requiredText = c.required;
        const GainAnswer answer = AnswerGain(c.circuit, c.gain, c.near, PartSource(ESeries::E24), options);
        EXPECT_EQ(answer.message, c.message) << wxString(c.gain) << " " << wxString(c.near);
        // A refusal is the message alone; a page that shows the other fields must find nothing
        // left in them.
        EXPECT_TRUE(answer.rows.empty() && answer.details.empty() && answer.note.empty());
    }
    // Parts of one's own, none near the value.
    const GainAnswer none = AnswerGain(Circuit::Inverting, L"2", L"10k", PartSource({{100, 5}, {1e6, 5}}));
    // The input is valid here, but 100 Ω and 1 MΩ, alone or two together, give nothing between 5
    // kΩ and 20 kΩ for Rin. That is reported as a message, not as an empty list without a reason.
    EXPECT_EQ(none.message, kMsgNoCombination);
    // The largest and least gains are taken.
    for (const auto& [circuit, gain] : {std::pair{Circuit::NonInverting, L"120dB"}, {Circuit::Inverting, L"0.001"},
                                        {Circuit::Inverting, L"1000000"}, {Circuit::NonInverting, L"1.0001"}})
        EXPECT_EQ(AnswerGain(circuit, gain, L"10k", PartSource(ESeries::E24)).message, L"") << wxString(gain);
}

// 4.7 times inverted, Rin near 10 kΩ, E24: 47 kΩ over 10 kΩ exactly; at
// ±5 % from 47·0.95 / (10·1.05) = 4.2524 to 47·1.05 / (10·0.95) = 5.1947,
// 10.53 % above at worst.
TEST(AmplifierPage, InvertingRowsAndDetails)
{
    const GainAnswer answer = AnswerGain(Circuit::Inverting, L"4.7", L"10k", PartSource(ESeries::E24));
    ASSERT_EQ(answer.message, L"");
    ASSERT_FALSE(answer.rows.empty());
    // Rows, details and rfOhms are matched by index, so equal lengths are a precondition for every
    // lookup below.
    ASSERT_EQ(answer.rows.size(), answer.details.size());
    ASSERT_EQ(answer.rows.size(), answer.rfOhms.size());
    const ResultRow& first = answer.rows[0];
    EXPECT_EQ(first.whole, L"Rf 47.00KΩ，Rin 10.00KΩ：增益 4.7000，误差 0.00%，范围 4.2524～5.1947");
    const std::vector<wxString> cells = {L"47.00KΩ", L"10.00KΩ", L"4.7000", L"0.00%", L"4.2524～5.1947"};
    EXPECT_EQ(first.cells, cells);
    EXPECT_EQ(answer.rfOhms[0], 47e3);
    // Sort keys are numbers beside the shown texts. Key 3 is the error, and key 4 is the worst
    // deviation in percent although its cell shows a range. The upper end decides it here: 5.1947
    // is 10.53 % above 4.7, while 4.2524 is only 9.52 % below.
    EXPECT_EQ(first.sortKeys[3], 0);
    EXPECT_NEAR(first.sortKeys[4], (47 * 1.05 / (10 * 0.95) - 4.7) / 4.7 * 100, 1e-9);
    const GainDetails& details = answer.details[0];
    ASSERT_EQ(details.parts.size(), 2u);
    // The bands and the code say the same value twice: yellow, violet, orange is 47 × 10^3, as is
    // 473, and gold stands for ±5 %.
    EXPECT_EQ(details.parts[0].cells, (std::vector<wxString>{L"Rf", L"47.00KΩ", L"黄紫橙金", L"473"}));
    EXPECT_EQ(details.parts[1].cells, (std::vector<wxString>{L"Rin", L"10.00KΩ", L"棕黑橙金", L"103"}));
    EXPECT_EQ(details.parts[1].whole, L"Rin 10.00KΩ：色环 棕黑橙金，代码 103");
    EXPECT_EQ(details.summary, L"输入阻抗 = Rin = 10.00KΩ\n最坏 ±10.53%");
    // Nothing beats an exact pair: five pairs, no three parts.
    EXPECT_EQ(answer.rows.size(), kShownPairs);
    // No required accuracy was given, so there is no guarantee to report.
    EXPECT_EQ(answer.note, L"");
}

// 20 dB, Rg near 10 kΩ, E24: Rf / Rg = 9, which of the members from 5 kΩ to
// 20 kΩ only 180 kΩ over 20 kΩ gives (9 × 5.1 k … 9 × 18 k are none).
// At ±5 %: 1 + 171/21 = 9.1429 to 1 + 189/19 = 10.947.
TEST(AmplifierPage, NonInvertingRowsAndDetails)
{
    const GainAnswer answer = AnswerGain(Circuit::NonInverting, L"20dB", L"10k", PartSource(ESeries::E24));
    ASSERT_EQ(answer.message, L"");
    ASSERT_FALSE(answer.rows.empty());
    EXPECT_EQ(answer.rows[0].whole, L"Rf 180.00KΩ，Rg 20.00KΩ：增益 10.000，误差 0.00%，范围 9.1429～10.947");
    // The input goes to the op-amp's own pin in this circuit, so the impedance does not come from
    // Rg as it does from Rin when inverting. The worst case is again the upper end: 10.947 against
    // 10 is 9.47 %.
    EXPECT_EQ(answer.details[0].summary, L"输入阻抗≈运放输入阻抗\n最坏 ±9.47%");
    EXPECT_EQ(answer.details[0].parts[1].cells[0], L"Rg");

    // A leg of two parts is named part by part.
    const GainAnswer triples = AnswerGain(Circuit::NonInverting, L"3.3", L"4k7", PartSource(ESeries::E12));
    // Without this flag the loop would pass even if no row had three parts. The gain of 3.3 needs
    // Rf / Rg = 2.3, which no E12 pair gives exactly (2.7 / 1.2 is 2.25), so three parts can do
    // better.
    bool threeParts = false;
    for (std::size_t i = 0; i < triples.rows.size(); ++i)
        if (triples.details[i].parts.size() == 3) {
            threeParts = true;
            const wxString name = triples.details[i].parts[0].cells[0] + triples.details[i].parts[1].cells[0];
            // Parts are listed with Rf first. Either Rf is split, and the first two names are its
            // two parts, or Rg is split, and a plain Rf comes before the first part of Rg.
            EXPECT_TRUE(name == L"Rf 的第1只Rf 的第2只" || name == L"RfRg 的第1只") << name;
            EXPECT_TRUE(triples.rows[i].cells[0].Contains(L"+") || triples.rows[i].cells[0].Contains(L"∥")
                        || triples.rows[i].cells[1].Contains(L"+") || triples.rows[i].cells[1].Contains(L"∥"));
        }
    EXPECT_TRUE(threeParts);
}

// A non-inverting gain of 1 means Rf / Rg = 0, so there is nothing to search for. The answer is a
// success with an empty message, and the follower circuit is described in the note instead of in
// rows.
TEST(AmplifierPage, AGainOfOneNeedsNoResistor)
{
    for (const wchar_t* gain : {L"1", L"0dB", L"1倍"}) {
        const GainAnswer answer = AnswerGain(Circuit::NonInverting, gain, L"10k", PartSource(ESeries::E24));
        EXPECT_EQ(answer.message, L"");
        EXPECT_EQ(answer.note, L"增益为1：电压跟随器，输出直接接反相输入，不需要Rf和Rg");
        EXPECT_TRUE(answer.rows.empty());
    }
    // Inverted, a gain of 1 is two equal parts.
    const GainAnswer inverted = AnswerGain(Circuit::Inverting, L"1", L"10k", PartSource(ESeries::E24));
    ASSERT_FALSE(inverted.rows.empty());
    // Any two equal resistors give exactly 1, so this also checks the order among ties: the 10 kΩ
    // asked for comes first.
    EXPECT_EQ(inverted.rows[0].cells[0], L"10.00KΩ");
    EXPECT_EQ(inverted.rows[0].cells[3], L"0.00%");
}

// 3.3 times, Rg near 4.7 kΩ: at ±1 % no solution of the series up to E96
// keeps within ±1 % (the worst case is at least 2.3 / 3.3 of 2 % there);
// E192 at ±0.5 % can. In the series of that tolerance the guarantee's
// solution is the first row, and there alone.
TEST(AmplifierPage, TheCoarsestSeriesForAnAccuracy)
{
    GainOptions options;
    // The tolerance applies to the parts, while the required text is the accuracy wanted of the
    // gain. At ±1 % parts the gain can be off by about 2.3 / 3.3 × 2 % = 1.39 %; at ±0.5 % that
    // falls to about 0.70 %, which leaves room for a small nominal error.
    options.tolerancePercent = 1;
    options.requiredText = L"1";
    const GainAnswer e12 = AnswerGain(Circuit::NonInverting, L"3.3", L"4k7", PartSource(ESeries::E12), options);
    ASSERT_EQ(e12.message, L"");
    EXPECT_TRUE(e12.note.StartsWith(L"E192（±0.5%）可保证±1%：Rf ")) << e12.note;
    EXPECT_TRUE(e12.note.Contains(L"，Rg ")) << e12.note;
    double worst = 0;
    // The note holds several ± signs, for the parts, the requirement and the result, so the worst
    // case is cut out after the last one. ToCDouble expects a decimal point whatever the locale.
    ASSERT_TRUE(e12.note.AfterLast(L'±').BeforeLast(L'%').ToCDouble(&worst)) << e12.note;
    EXPECT_LE(worst, 1);
    const GainAnswer plain = AnswerGain(Circuit::NonInverting, L"3.3", L"4k7", PartSource(ESeries::E12),
                                        GainOptions{1, false, L""});
    EXPECT_EQ(plain.note, L"");
    // Asking for an accuracy only adds the note; the rows for the chosen series must stay as they
    // were.
    ASSERT_EQ(e12.rows.size(), plain.rows.size());
    for (std::size_t i = 0; i < e12.rows.size(); ++i)
        EXPECT_EQ(e12.rows[i].whole, plain.rows[i].whole);

    GainOptions own = options;
    own.tolerancePercent = 0;
    const GainAnswer e192 = AnswerGain(Circuit::NonInverting, L"3.3", L"4k7", PartSource(ESeries::E192), own);
    ASSERT_FALSE(e192.rows.empty());
    // The first space in the note stands right after "Rf", so the text from there to the first
    // comma is the resistor as the rows show it.
    const wxString rf = e12.note.AfterFirst(L' ').BeforeFirst(L'，');
    EXPECT_EQ(e192.rows[0].cells[0], rf) << e12.note;
    // The guarantee's solution is put first, and the ordinary search may find it too; a failed
    // insert means that it was listed twice.
    std::set<wxString> rows;
    for (const ResultRow& row : e192.rows)
        EXPECT_TRUE(rows.insert(row.whole).second) << row.whole;

    // Beyond what any series guarantees.
    options.requiredText = L"0.1";
    // With ±0.5 % parts the inverting gain can be off by about 1 %, ten times what is asked. The
    // note then gives the best that can be reached instead of staying empty.
    const GainAnswer none = AnswerGain(Circuit::Inverting, L"4.7", L"10k", PartSource(ESeries::E24), options);
    EXPECT_TRUE(none.note.StartsWith(L"E6～E192都保证不了±0.1%，最好是E192（±0.5%）：Rf ")) << none.note;
}

} // namespace
