// Resistor colour names (one Chinese character each) to numbers.
#pragma once

#include <wx/string.h>

// Digit of a colour, or for silver and gold the factor they stand for as a
// multiplier band. Unknown or empty names give 0, as black does.
float ColourDigitValue(const wxString& name);

// Tolerance in per cent; 0 for colours without one and for unknown names.
float ColourTolerance(const wxString& name);
