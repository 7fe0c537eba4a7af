#include "led_words.h"

#include "number_text.h"
#include "quantity_text.h"
#include "value_text.h"

namespace {

wxString Limit(double value)
{
    return wxString::FromCDouble(value);
}

} // namespace

const wxString kMsgLedMissing = L"请输入电源电压、正向压降、电流和LED数量";
const wxString kMsgLedNotANumber = L"请输入数字，例如5、2.0或20";
const wxString kMsgLedSupplyRange = L"电源电压须大于0且不超过" + Limit(kMostSupplyVolts) + L"V";
const wxString kMsgLedForwardRange = L"正向压降须大于0且不超过" + Limit(kMostForwardVolts) + L"V";
const wxString kMsgLedCurrentRange = L"电流须大于0且不超过" + Limit(kMostMilliamps) + L"mA";
const wxString kMsgLedCountRange = L"LED数量须为1到" + Limit(kMostLeds) + L"之间的整数";
const wxString kMsgLedSupplyTooLow = L"电源电压须高于各LED正向压降之和";

LedWords LedWordsOf(const wxString& supplyText, const wxString& forwardText, const wxString& milliampsText,
                    const wxString& countText, ESeries series)
{
    LedWords words;
    for (const wxString* t : {&supplyText, &forwardText, &milliampsText, &countText})
        if (wxString(*t).Trim(true).Trim(false).empty()) {
            words.message = kMsgLedMissing;
            return words;
        }
    const auto supply = PlainNumber(supplyText), forward = PlainNumber(forwardText);
    const auto milliamps = PlainNumber(milliampsText), count = PlainNumber(countText);
    if (!supply || !forward || !milliamps || !count) {
        words.message = kMsgLedNotANumber;
        return words;
    }
    const LedResult r = LedResistor(*supply, *forward, *milliamps, *count, series);
    switch (r.status) {
    case LedStatus::Ok: break;
    case LedStatus::SupplyOutOfRange: words.message = kMsgLedSupplyRange; return words;
    case LedStatus::ForwardOutOfRange: words.message = kMsgLedForwardRange; return words;
    case LedStatus::CurrentOutOfRange: words.message = kMsgLedCurrentRange; return words;
    case LedStatus::CountOutOfRange: words.message = kMsgLedCountRange; return words;
    case LedStatus::SupplyTooLow: words.message = kMsgLedSupplyTooLow; return words;
    }
    words.exactOhms = r.exactOhms;
    words.lines = std::array<wxString, 4>{
        L"精确阻值 " + ShownResistance(r.exactOhms),
        wxString(SeriesName(series)) + L" " + ShownPart(r.standard.Ohms()) + L"，电流 " + ShownQuantity(r.amperes, L"A"),
        L"电阻功耗 " + ShownQuantity(r.resistorWatts, L"W") + L"，" +
            PackageText(r.resistorWatts, r.resistorVolts, PackageWording::Sentence),
        L"LED功耗 " + ShownQuantity(r.ledWatts, L"W") + L"，效率 " + FormatFixed(r.efficiency * 100, 1) + L"%",
    };
    return words;
}
