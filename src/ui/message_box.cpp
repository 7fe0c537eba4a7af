/*
 * Opens a modal box and returns once the user closes it.
 */
#include "message_box.h"

#include "messages.h"

#include <wx/msgdlg.h>

void ShowMessage(const wxString& text)
{
    wxMessageBox(text, kMessageCaption, wxOK | wxCENTRE, nullptr);
}
