// Keeping the fixed-size main window whole where the program draws its own
// title bar and shadows (a Wayland desktop such as GNOME's): the toolkit
// sizes such a window before it knows how large those decorations are, and
// the window comes out smaller than the page. Each toolkit's way is in its
// own file under platform/; where the desktop draws the decorations, nothing
// needs doing.
#pragma once

class wxTopLevelWindow;

// Makes frame keep the client area it has now (its size less the menu bar,
// with no decorations counted) once it is shown, whatever decorations it
// turns out to have. Call once, after the frame is laid out and before it
// is shown.
void KeepClientSizeWithOwnDecorations(wxTopLevelWindow* frame);
