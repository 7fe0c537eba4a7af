// Toolkits through which the program cannot name its controls: screen
// readers get the toolkit's own defaults.
#include "accessibility.h"

void SetAccessibleText(wxWindow*, const wxString&, const wxString&) {}

void SetAccessibleRowText(wxWindow*, int, const wxString&) {}

void ShowFocusInTextColour(wxWindow*) {}
