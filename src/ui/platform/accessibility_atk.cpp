// GTK: the toolkit creates an ATK object for every widget but leaves its
// name and description to the program.
#include "accessibility.h"

#include <wx/window.h>

#include <gtk/gtk.h>

void SetAccessibleText(wxWindow* control, const wxString& name, const wxString& description)
{
    auto* widget = static_cast<GtkWidget*>(control->GetHandle());
    if (!widget)
        return;
    AtkObject* accessible = gtk_widget_get_accessible(widget);
    if (!accessible)
        return;
    if (!name.empty())
        atk_object_set_name(accessible, name.utf8_str());
    if (!description.empty()) {
        atk_object_set_description(accessible, description.utf8_str());
        // Pictures also answer the question "what does this image show".
        if (ATK_IS_IMAGE(accessible))
            atk_image_set_image_description(ATK_IMAGE(accessible), description.utf8_str());
    }
}
