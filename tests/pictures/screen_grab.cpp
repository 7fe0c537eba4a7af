#include "screen_grab.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

wxImage GrabScreen(const wxRect& rect)
{
    Display* display = gdk_x11_display_get_xdisplay(gdk_display_get_default());
    XImage* grabbed = XGetImage(display, DefaultRootWindow(display), rect.x, rect.y,
                                unsigned(rect.width), unsigned(rect.height), AllPlanes, ZPixmap);
    if (!grabbed)
        return wxImage();
    wxImage image(rect.width, rect.height, false);
    for (int y = 0; y < rect.height; ++y)
        for (int x = 0; x < rect.width; ++x) {
            const unsigned long pixel = XGetPixel(grabbed, x, y);
            image.SetRGB(x, y, (pixel & grabbed->red_mask) >> 16, (pixel & grabbed->green_mask) >> 8,
                         pixel & grabbed->blue_mask);
        }
    XDestroyImage(grabbed);
    return image;
}
