#include "field_menu.h"

#include "MyCalculate.h"

#include <wx/menu.h>
#include <wx/textctrl.h>

bool FieldMenuChoosesHandOver(wxTextCtrl* field, const wxContextMenuEvent& event, bool canHandOver)
{
    // The field's own editing commands stay, under the new first item.
    wxMenu menu;
    menu.Append(ID_MENU_HAND_OVER, L"按标准阻值选配");
    menu.Enable(ID_MENU_HAND_OVER, canHandOver);
    menu.AppendSeparator();
    menu.Append(ID_MENU_FIELD_CUT, L"剪切(&T)");
    menu.Append(ID_MENU_FIELD_COPY, L"复制(&C)");
    menu.Append(ID_MENU_FIELD_PASTE, L"粘贴(&P)");
    menu.Append(ID_MENU_FIELD_DELETE, L"删除(&D)");
    menu.AppendSeparator();
    menu.Append(ID_MENU_FIELD_SELECT_ALL, L"全选(&A)");
    menu.Enable(ID_MENU_FIELD_CUT, field->CanCut());
    menu.Enable(ID_MENU_FIELD_COPY, field->CanCopy());
    menu.Enable(ID_MENU_FIELD_PASTE, field->CanPaste());
    long from = 0, to = 0;
    field->GetSelection(&from, &to);
    menu.Enable(ID_MENU_FIELD_DELETE, from != to);
    menu.Enable(ID_MENU_FIELD_SELECT_ALL, !field->IsEmpty());

    // From the keyboard the menu opens at the field, not at the mouse.
    wxPoint at = event.GetPosition();
    at = at == wxDefaultPosition ? wxPoint(0, field->GetSize().y) : field->ScreenToClient(at);
    switch (field->GetPopupMenuSelectionFromUser(menu, at)) {
    case ID_MENU_HAND_OVER: return canHandOver;
    // Pasted text reaches the field unfiltered, as the toolkit's own menu
    // would paste it.
    case ID_MENU_FIELD_CUT: field->Cut(); break;
    case ID_MENU_FIELD_COPY: field->Copy(); break;
    case ID_MENU_FIELD_PASTE: field->Paste(); break;
    case ID_MENU_FIELD_DELETE: field->Remove(from, to); break;
    case ID_MENU_FIELD_SELECT_ALL: field->SelectAll(); break;
    default: break;
    }
    return false;
}
