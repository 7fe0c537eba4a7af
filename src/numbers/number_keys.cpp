#include "number_keys.h"

#include <wx/defs.h>

bool AcceptNumberKey(int keyCode, const wxString& currentText)
{
    // Only a lower-case "e" counts: the validator lets "E" through, but this
    // filter refuses it anyway.
    const bool hasSeparator = currentText.Contains(".") || currentText.Contains("e");
    if (keyCode == '.' || keyCode == 'e')
        return !hasSeparator;
    if (keyCode == WXK_BACK || keyCode == WXK_TAB || keyCode == WXK_RETURN)
        return true;
    return keyCode >= '0' && keyCode <= '9';
}

bool OpensContextMenu(int keyCode, int modifiers)
{
#ifdef __WXMSW__
    // Windows calls the context menu key "apps"; its WXK_MENU is Alt.
    const bool menuKey = keyCode == WXK_WINDOWS_MENU;
#else
    const bool menuKey = keyCode == WXK_MENU || keyCode == WXK_WINDOWS_MENU;
#endif
    if (menuKey)
        return true;
    return keyCode == WXK_F10 && modifiers == wxMOD_SHIFT;
}
