/* Asks the top-level window whose title starts with the given text to close,
 * as a window manager's close button does (WM_DELETE_WINDOW). Exits 0 when
 * the request was sent, 1 when no such window exists yet. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdio.h>
#include <string.h>

/* Searches the window tree depth first from the root and sends the first window whose _NET_WM_NAME
   begins with the prefix a close request. Every step shares one display connection, closed once
   the search fails or the message is sent. */
static int TitleStartsWith(Display* d, Window w, const char* prefix)
{
    Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    int match = 0;
    /* A window without this property still yields Success, with data left NULL, so both are
       tested. The length counts 32-bit units: 1024 reads up to 4096 bytes. */
    if (XGetWindowProperty(d, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success && data) {
        match = strncmp((const char*)data, prefix, strlen(prefix)) == 0;
        XFree(data);
    }
    return match;
}

static Window Find(Display* d, Window w, const char* prefix)
{
    if (TitleStartsWith(d, w, prefix))
        return w;
    Window root, parent, *children = NULL;
    unsigned int n = 0;
    Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n && !found; ++i)
            found = Find(d, children[i], prefix);
        /* XQueryTree leaves this NULL for a window without children. */
        if (children)
            XFree(children);
    }
    return found;
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s TITLE-PREFIX\n", argv[0]);
        return 2;
    }
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "no display\n");
        return 2;
    }
    Window w = Find(d, DefaultRootWindow(d), argv[1]);
    if (!w) {
        XCloseDisplay(d);
        return 1;
    }
    XEvent e;
    memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = (long)XInternAtom(d, "WM_DELETE_WINDOW", False);
    e.xclient.data.l[1] = CurrentTime;
    /* With an empty event mask, the server delivers the event to the client that created the
       window. */
    XSendEvent(d, w, False, NoEventMask, &e);
    /* Closing also flushes the queued XSendEvent request to the server. */
    XCloseDisplay(d);
    return 0;
}
