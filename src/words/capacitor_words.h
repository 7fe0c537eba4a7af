// The words of the capacitor code page: what a marking reads as, and a
// value's code with the nearest E6 and E12 values.
#pragma once

#include "capacitor_pairs.h"

#include <wx/string.h>

// A capacitor as the pages write it: its value in the one unit that fits,
// with its three-digit code where it has one: «100nF (104)», «4.7pF (479)»,
// «1000μF».
wxString CapacitorWithCode(double picofarads);

// The marking's reading, why it is none, or nothing for an empty field.
wxString MarkingWords(const wxString& marking);

struct ValueCodeWords
{
    wxString code;    // «代码 104，100000pF = 100nF = 0.1μF», or why none
    wxString nearest; // the nearest E6 and E12 values, when it is none of them
    // Two capacitors of the chosen series: «两只并联 3.3nF (332) 与 560pF (561)
    // = 3.86nF，误差 -1.03%», and the same for two in series; for a member of
    // the series, the member alone on the first line.
    wxString parallel;
    wxString series;
};
// Nothing for an empty field.
ValueCodeWords ValueCodeWordsOf(const wxString& value, CapacitorSeries pairsFrom = CapacitorSeries::E6);
