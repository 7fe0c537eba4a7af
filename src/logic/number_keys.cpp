#include "number_keys.h"

bool AcceptNumberKey(int keyCode, const wxString& currentText)
{
    // Only a lower-case "e" counts: the validator lets "E" through, but this
    // filter refuses it anyway.
    const bool hasSeparator = currentText.Contains(".") || currentText.Contains("e");
    if (keyCode == '.' || keyCode == 'e')
        return !hasSeparator;
    if (keyCode == 8 || keyCode == 9 || keyCode == 13)
        return true;
    return keyCode >= '0' && keyCode <= '9';
}
