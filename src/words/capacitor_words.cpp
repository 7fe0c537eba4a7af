#include "capacitor_words.h"

#include "capacitor_codes.h"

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
        words.nearest = writing.nearest;
    }
    return words;
}
