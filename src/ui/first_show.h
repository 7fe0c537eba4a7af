// Work on a page that the first look at the window does not need: it is done
// when the page is first shown in the shown frame, before it is drawn.
#pragma once

#include <wx/gdicmn.h>

#include <functional>
#include <initializer_list>

class wxWindow;

// Runs work once, when page (a page of the frame's book) is first shown while
// its frame is shown: at once when the page becomes the shown page, or, for
// the page shown at start, when the frame itself is shown.
void WhenFirstShown(wxWindow* page, std::function<void()> work);

// The size to create a control with whose natural size is to be found out
// only when its page is first shown (see SizeWhenFirstShown).
inline wxSize SizeLater() { return wxSize(1, 1); }

// Gives each control a stand-in minimum size now, so that nothing asks the
// toolkit for its natural size while the page is hidden, and lays the page
// out with the natural sizes when it is first shown. For controls whose
// natural size is dear to find out (a checked radio button loads its theme
// picture then); the shown page is the same as if they had been laid out
// from the start.
void SizeWhenFirstShown(wxWindow* page, std::initializer_list<wxWindow*> controls);
