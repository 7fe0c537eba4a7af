// The reading line of the resistor code pages: «读数: 4.70KΩ».
#pragma once

#include <wx/string.h>

// Up to and including 1000 Ω in ohms, up to and including 1 MΩ in KΩ, above
// that in MΩ, always with two decimals. A value that is not a number gives
// the bare prefix "读数:".
wxString FormatResistance(const float& value);
