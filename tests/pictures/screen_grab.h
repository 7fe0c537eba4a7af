// Reading back what the X server shows.
#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

// The screen's pixels (device pixels) in rect.
wxImage GrabScreen(const wxRect& rect);
