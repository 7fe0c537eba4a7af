// GTK: the toolkit creates an ATK object for every widget but leaves its
// name and description to the program. Focus is drawn by the theme's CSS.
#include "accessibility.h"

#include <wx/window.h>

#include <gtk/gtk.h>

namespace {

void Describe(GtkWidget* widget, const wxString& name, const wxString& description)
{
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

// A list or a table sits inside a scrolled window, and the list itself is
// what takes the focus and what a screen reader reads out.
GtkWidget* InnerWidget(wxWindow* control)
{
    auto* widget = static_cast<GtkWidget*>(control->GetHandle());
    GtkWidget* inner = control->GetConnectWidget();
    if (inner == widget && widget && GTK_IS_SCROLLED_WINDOW(widget))
        inner = gtk_bin_get_child(GTK_BIN(widget));
    return inner;
}

} // namespace

void SetAccessibleText(wxWindow* control, const wxString& name, const wxString& description)
{
    auto* widget = static_cast<GtkWidget*>(control->GetHandle());
    if (!widget)
        return;
    Describe(widget, name, description);
    GtkWidget* inner = InnerWidget(control);
    if (inner && inner != widget)
        Describe(inner, name, description);
}

void SetAccessibleRowText(wxWindow* table, int row, const wxString& description)
{
    GtkWidget* inner = InnerWidget(table);
    AtkObject* accessible = inner ? gtk_widget_get_accessible(inner) : nullptr;
    if (!accessible || !ATK_IS_TABLE(accessible) || description.empty())
        return;
    AtkTable* cells = ATK_TABLE(accessible);
    if (row < 0 || row >= atk_table_get_n_rows(cells))
        return;
    for (int column = 0; column < atk_table_get_n_columns(cells); ++column) {
        AtkObject* cell = atk_table_ref_at(cells, row, column);
        if (!cell)
            continue;
        atk_object_set_description(cell, description.utf8_str());
        g_object_unref(cell);
    }
}

void ShowFocusInTextColour(wxWindow* control)
{
    auto* widget = static_cast<GtkWidget*>(control->GetHandle());
    if (!widget)
        return;
    // The theme draws the focus faintly in a dark colour, which vanishes on
    // the black, brown or blue buttons.
    static GtkCssProvider* const provider = [] {
        GtkCssProvider* css = gtk_css_provider_new();
        gtk_css_provider_load_from_data(css, "button:focus { outline-color: currentColor; }", -1, nullptr);
        return css;
    }();
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget), GTK_STYLE_PROVIDER(provider),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}
