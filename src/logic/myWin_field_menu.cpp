// The calculator pages' fields: their context menu, with the hand-over to
// the standard value page above the field's own editing commands.
#include "myWin.h"

#include "field_menu.h"
#include "hand_over.h"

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

    if (FieldMenuChoosesHandOver(field, event, handOver.has_value()))
        HandOverToStandardPage(*handOver);
}
