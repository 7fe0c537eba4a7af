// The reading line of the resistor code pages: «读数: 4.70KΩ».
#pragma once

#include <wx/string.h>

// The unit a reading gives a resistance in: up to and including 1000 Ω in
// ohms, up to and including 1 MΩ in KΩ, above that in MΩ. The boundaries
// are taken in single precision, where a float reading of the bands or code
// puts them. A value that is not a number has none.
struct ReadingUnit
{
    const wchar_t* symbol; // «Ω», «KΩ», «MΩ»; null for none
    double ohms;           // one of the unit in ohms
};
ReadingUnit ReadingUnitOf(float ohms);

// Always with two decimals. A value that is not a number gives the bare
// prefix "读数:".
wxString FormatResistance(const float& value);
