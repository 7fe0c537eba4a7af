// Toolkits whose windows are decorated by the desktop (X11 window managers,
// Windows): the toolkit sizes them right.
#include "frame_size.h"

void KeepClientSizeWithOwnDecorations(wxTopLevelWindow*) {}
