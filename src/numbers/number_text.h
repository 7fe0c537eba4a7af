// Reading numbers from field texts and printing results, independent of the
// C library locale (the toolkit may switch it to the user's at start-up).
#pragma once

#include <wx/string.h>

// The numeric prefix of a field's text, as atof reads it in the "C" locale;
// text without one counts as 0.
double StrToDouble(const wxString& text);

// value printed like printf("%.<decimals>f") in the "C" locale.
wxString FormatFixed(double value, int decimals);

// value printed like FormatFixed with up to the given decimals, less the
// fraction's trailing zeros and a bare point: «4.7», «100», «0.0004».
wxString FormatTrimmed(double value, int decimals);
