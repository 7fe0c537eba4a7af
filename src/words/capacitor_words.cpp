#include "capacitor_words.h"

#include "capacitor_codes.h"
#include "number_text.h"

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
    const auto code = CapacitorCode(pf);
    return wxString(series) + L"值 " + ShortCapacitance(pf) + (code ? L" (" + *code + L")" : wxString());
}

} // namespace

wxString MarkingWords(const wxString& marking)
{
    if (marking.empty())
        return wxString();
    const CapacitorReading reading = ReadCapacitorMarking(marking);
    return reading.marking ? CapacitorReadingText(*reading.marking) : reading.message;
}

ValueCodeWords ValueCodeWordsOf(const wxString& value)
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
    }
    return words;
}
