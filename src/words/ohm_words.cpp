#include "ohm_words.h"

#include "number_text.h"
#include "quantity_text.h"
#include "value_text.h"

#include <algorithm>
#include <cmath>

const wxString kMsgOhmTooFew = L"请填写电压、电流、电阻、功率中的两个量";
const wxString kMsgOhmNotAValue = L"无法识别的数值，请按12、20m、20mA、4k7或0.25W的写法输入";
const wxString kMsgOhmQuantityRange = L"电压、电流和功率须大于0，且在" + wxString::FromCDouble(kLeastQuantity / 1e-9)
                                    + L"n到" + LimitText(kMostQuantity, L"") + L"之间";
const wxString kMsgOhmResistanceRange =
    L"电阻须在" + LimitText(kMinStandardOhms, L"Ω") + L"到" + LimitText(kMaxStandardOhms, L"Ω") + L"之间";
const wxString kMsgOhmPowerTooLarge = L"功率超过" + LimitText(kMostOhmWatts, L"W") + L"，没有电阻的封装能承受";

namespace {

// The value of one field, or the message that refuses it.
std::optional<double> ReadField(const wxString& text, OhmQuantity quantity, wxString& message)
{
    const bool resistance = quantity == kOhmOhms;
    const wxString rangeMessage = resistance ? kMsgOhmResistanceRange : kMsgOhmQuantityRange;
    // A sign is no part of a value; a negative one is out of range.
    if (wxString(text).Trim(false).StartsWith(L"-")) {
        message = rangeMessage;
        return std::nullopt;
    }
    const ValueTextReading reading =
        resistance ? ReadResistanceText(text)
                   : ReadQuantityText(text, quantity == kOhmVolts    ? Quantity::Volts
                                            : quantity == kOhmAmperes ? Quantity::Amperes
                                                                      : Quantity::Watts);
    if (reading.error == ValueTextError::None)
        return reading.value;
    message = reading.error == ValueTextError::OutOfRange ? rangeMessage : kMsgOhmNotAValue;
    return std::nullopt;
}

} // namespace

wxString FourDigits(double value, const wchar_t* unit)
{
    return ShownWithPrefix(value, unit, 4);
}

OhmWords OhmWordsOf(const OhmTexts& texts, const std::vector<OhmQuantity>& givens, ESeries series)
{
    OhmWords words;
    if (givens.size() < 2) {
        words.message = kMsgOhmTooFew;
        return words;
    }
    const OhmQuantity first = givens[givens.size() - 2], second = givens.back();
    wxString message;
    const auto a = ReadField(texts[first], first, message);
    const auto b = a ? ReadField(texts[second], second, message) : std::nullopt;
    if (!a || !b) {
        words.message = message;
        return words;
    }
    const OhmResult r = SolveOhmsLaw(first, *a, second, *b, series);
    switch (r.status) {
    case OhmStatus::Ok: break;
    case OhmStatus::ResistanceOutOfRange: words.message = kMsgOhmResistanceRange; return words;
    case OhmStatus::PowerTooLarge: words.message = kMsgOhmPowerTooLarge; return words;
    }
    for (std::size_t q = 0; q < kOhmQuantityCount; ++q)
        if (q != first && q != second)
            words.fields[q] = FourDigits(r.values[q], kOhmUnits[q]);
    words.ohms = r.values[kOhmOhms];
    words.standard = wxString(SeriesName(series)) + L" " + ShownPart(r.standard.Ohms()) + L"："
                   + (r.atGivenCurrent ? L"电压 " + FourDigits(r.standardVolts, L"V")
                                       : L"电流 " + FourDigits(r.standardAmperes, L"A"))
                   + L"，功率 " + FourDigits(r.standardWatts, L"W");
    words.packages = L"功率 " + FourDigits(r.values[kOhmWatts], L"W") + L"，"
                   + PackageText(r.values[kOhmWatts], r.values[kOhmVolts], PackageWording::Sentence);
    return words;
}
