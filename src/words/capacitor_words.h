// The words of the capacitor code page: what a marking reads as, and a
// value's code with the nearest E6 and E12 values.
#pragma once

#include <wx/string.h>

// The marking's reading, why it is none, or nothing for an empty field.
wxString MarkingWords(const wxString& marking);

struct ValueCodeWords
{
    wxString code;    // «代码 104，100000pF = 100nF = 0.1μF», or why none
    wxString nearest; // the nearest E6 and E12 values, when it is none of them
};
// Nothing for an empty field.
ValueCodeWords ValueCodeWordsOf(const wxString& value);
