// GTK: fonts are sized by the screen's font resolution, which carries the
// desktop's text scaling (GNOME's "Large Text", the Xft.dpi setting,
// GDK_DPI_SCALE); 96 is the standard. GDK_SCALE is applied by GTK itself.
#include "scale.h"

#include <wx/window.h>

#include <gtk/gtk.h>

double TextScale(const wxWindow* window)
{
    GtkWidget* widget = window ? window->GetHandle() : nullptr;
    GdkScreen* screen = widget ? gtk_widget_get_screen(widget) : gdk_screen_get_default();
    const double dpi = screen ? gdk_screen_get_resolution(screen) : -1;
    return dpi > 0 ? dpi / 96.0 : 1.0;
}
