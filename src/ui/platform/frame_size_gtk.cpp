// GTK on Wayland: the program draws its own title bar and shadows. The
// toolkit sets the size of a fixed-size window before these are known and
// misjudges them, so the window would open far smaller than asked. When the
// shown window is first given its size, its decorations are known, and the
// client area it should have is set again. On X11 the window manager
// decorates the window and nothing changes.
#include "frame_size.h"

#include <wx/toplevel.h>

#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_WAYLAND
#include <gdk/gdkwayland.h>
#endif

namespace {

bool DrawsOwnDecorations(wxTopLevelWindow* frame)
{
#ifdef GDK_WINDOWING_WAYLAND
    GtkWidget* widget = frame->GetHandle();
    GdkDisplay* display = widget ? gtk_widget_get_display(widget) : gdk_display_get_default();
    return display && GDK_IS_WAYLAND_DISPLAY(display);
#else
    (void)frame;
    return false;
#endif
}

} // namespace

void KeepClientSizeWithOwnDecorations(wxTopLevelWindow* frame)
{
    if (!DrawsOwnDecorations(frame))
        return;
    const wxSize wanted = frame->GetClientSize();
    // The decorations become known when the shown window is first given its
    // size, before the desktop places and draws it: set the size again there,
    // so that the desktop places the window at its real size and never draws
    // it cut. Later sizes are checked too: the decorations may change with the
    // theme or the scale.
    frame->Bind(wxEVT_SIZE, [frame, wanted](wxSizeEvent& event) {
        event.Skip();
        if (frame->IsShown() && frame->GetClientSize() != wanted)
            frame->SetClientSize(wanted);
    });
}
