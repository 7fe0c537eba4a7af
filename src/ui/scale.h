// Sizes on the pages are given as they are at the standard text size on a
// 96-dpi screen, the size the window was drawn at. Where the user has larger
// text or a denser screen, the fonts grow, and these sizes grow with them by
// the same factor; at the standard size they change nothing.
#pragma once

#include <wx/gdicmn.h>

class wxSizer;
class wxWindow;

// How much larger than standard the toolkit draws text in the window, beyond
// what it scales by itself (GTK's whole-number GDK_SCALE). On Windows the
// monitor's dpi is applied by the toolkit's DIP conversions instead, and
// this is 1.
double TextScale(const wxWindow* window);

// A length or size in the window's pixels; -1 (the default) stays -1.
int Scaled(const wxWindow* window, int length);
wxSize Scaled(const wxWindow* window, const wxSize& size);

// Scales the borders of the sizer's items and of its sizers' items.
void ScaleBorders(wxSizer* sizer, const wxWindow* window);
