// Reading a resistance or a voltage the way electronics people write it, for
// the standard value page. The calculator pages read numbers their own way.
#pragma once

#include <wx/string.h>

enum class ValueTextError { None, NotAValue, OutOfRange };

struct ValueTextReading
{
    double value = 0;
    ValueTextError error = ValueTextError::NotAValue;
};

// A resistance: «4700», «4.7k», «4k7», «4K7», «2M2», «2.2M», «R47», «0R1»,
// «47R», «1G», with an optional «Ω», «ohm» or «欧» after it, and «千», «兆»
// for k and M. Blanks around the text are ignored. The whole text is judged:
// «1N4148», «4k7k», «k», «-1», «nan» or an empty text is NotAValue, never a
// different number; a value outside 0.1 Ω to 1 GΩ is OutOfRange.
ValueTextReading ReadResistanceText(const wxString& text);

// A voltage: «12», «3.3», «3V3» (V as the decimal point) or «5V». Above 0
// and at most 100 kV, else OutOfRange; otherwise as for resistances.
ValueTextReading ReadVoltageText(const wxString& text);
