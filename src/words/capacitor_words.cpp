#include "capacitor_words.h"

#include "capacitor_codes.h"
#include "number_text.h"
#include "quantity_text.h"
#include "standard_values.h"

namespace {

// One unit that fits: «4.7nF», «100nF», «1μF», «0.5pF».
wxString ShortCapacitance(double pf)
{
    if (pf < 1e3)
        return FormatTrimmed(pf, 2) + L"pF";
    if (pf < 1e6)
        return FormatTrimmed(pf / 1e3, 5) + L"nF";
    return FormatTrimmed(pf / 1e6, 8) + L"μF";
}

// «E6值 3.3nF (332)»
wxString Named(const wchar_t* series, double pf)
{
    return wxString(series) + L"值 " + CapacitorWithCode(pf);
}

wxString PairLine(const wchar_t* caption, const CapacitorPair& pair, double wanted)
{
    return wxString(caption) + L" " + CapacitorWithCode(pair.a) + L" 与 " + CapacitorWithCode(pair.b) + L" = "
         + ShownQuantity(pair.picofarads * 1e-12, L"F") + L"，误差 "
         + ShownDeviation(DeviationPercent(pair.picofarads, wanted));
}

} // namespace

wxString CapacitorWithCode(double pf)
{
    const auto code = CapacitorCode(pf);
    return ShortCapacitance(pf) + (code ? L" (" + *code + L")" : wxString());
}

wxString MarkingWords(const wxString& marking)
{
    if (marking.empty())
        return wxString();
    const CapacitorReading reading = ReadCapacitorMarking(marking);
    return reading.marking ? CapacitorReadingText(*reading.marking) : reading.message;
}

ValueCodeWords ValueCodeWordsOf(const wxString& value, CapacitorSeries pairsFrom)
{
    ValueCodeWords words;
    if (value.empty())
        return words;
    const CapacitorWriting writing = WriteCapacitorCode(value);
    if (!writing.message.empty()) {
        words.code = writing.message;
    } else {
        words.code = L"代码 " + writing.code + L"，" + CapacitanceText(writing.picofarads);
        // E6 is within E12: a value off E6 may be an E12 value, never the
        // other way round.
        if (writing.nearestE12)
            words.nearest = L"最接近的" + Named(L"E6", *writing.nearestE6) + L"，" + Named(L"E12", *writing.nearestE12);
        else if (writing.nearestE6)
            words.nearest = L"最接近的" + Named(L"E6", *writing.nearestE6);
        const CapacitorPairs pairs = BestCapacitorPairs(writing.picofarads, pairsFrom);
        if (pairs.member) {
            words.parallel = Named(CapacitorSeriesName(pairsFrom), *pairs.member) + L"，不必组合";
        } else {
            words.parallel = PairLine(L"两只并联", pairs.parallel, writing.picofarads);
            words.series = PairLine(L"两只串联", pairs.series, writing.picofarads);
        }
    }
    return words;
}
