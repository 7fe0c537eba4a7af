// The calculator pages' fields: their context menu, with the hand-over to
// the standard value page above the field's own editing commands.
#include "myWin.h"

#include "hand_over.h"

#include <wx/menu.h>
#include <wx/textctrl.h>

void myWin::OnFieldContextMenu(wxContextMenuEvent& event)
{
    auto* field = dynamic_cast<wxTextCtrl*>(event.GetEventObject());
    if (!field) {
        event.Skip();
        return;
    }
    const std::pair<HandOverPage, Fields> pages[] = {
        {HandOverPage::Series, SeriesFields()}, {HandOverPage::Parallel, ParallelFields()},
        {HandOverPage::Regulator, RegulatorFields()}, {HandOverPage::Node, NodeFields()},
    };
    std::optional<HandOver> handOver;
    bool found = false;
    for (const auto& [page, fields] : pages)
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (fields[i] == field) {
                handOver = HandOverFrom(page, i, ReadTexts(fields));
                found = true;
            }
    if (!found) {
        event.Skip();
        return;
    }

    // The field's own editing commands stay, under the new first item.
    wxMenu menu;
    menu.Append(ID_MENU_HAND_OVER, L"按标准阻值选配");
    menu.Enable(ID_MENU_HAND_OVER, handOver.has_value());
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
    case ID_MENU_HAND_OVER:
        if (handOver)
            HandOverToStandardPage(*handOver);
        break;
    // Pasted text reaches the field unfiltered, as the toolkit's own menu
    // would paste it.
    case ID_MENU_FIELD_CUT: field->Cut(); break;
    case ID_MENU_FIELD_COPY: field->Copy(); break;
    case ID_MENU_FIELD_PASTE: field->Paste(); break;
    case ID_MENU_FIELD_DELETE: field->Remove(from, to); break;
    case ID_MENU_FIELD_SELECT_ALL: field->SelectAll(); break;
    default: break;
    }
}
