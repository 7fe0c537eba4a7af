// The message box in which every page refuses its input.
#pragma once

#include <wx/string.h>

// Shows text with the pages' caption (kMessageCaption) and an OK button.
void ShowMessage(const wxString& text);
