// Which typed keys a numeric field takes after its validator.
#pragma once

#include <wx/string.h>

// True when the key code may reach a numeric field whose text is
// currentText: digits, Backspace, Enter, and one "." or "e" while the text
// has neither.
bool AcceptNumberKey(int keyCode, const wxString& currentText);
