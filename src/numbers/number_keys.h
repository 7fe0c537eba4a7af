// Which typed keys a numeric field takes after its validator.
#pragma once

#include <wx/string.h>

// True when the key code may reach a numeric field whose text is
// currentText: digits, Backspace, Enter, and one "." or "e" while the text
// has neither. Tab (with or without Shift) passes too, so that the toolkit
// moves the focus on; the field itself never inserts it.
bool AcceptNumberKey(int keyCode, const wxString& currentText);

// True for the keys that open a field's context menu: the menu key (as each
// toolkit names it) and Shift+F10 (modifiers as wxKeyEvent::GetModifiers
// gives them).
bool OpensContextMenu(int keyCode, int modifiers);
