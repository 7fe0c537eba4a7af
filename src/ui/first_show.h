// Work on a page that the first look at the window does not need: it is done
// when the page is first shown in the shown frame, before it is drawn.
#pragma once

#include <wx/gdicmn.h>

#include <functional>

class wxWindow;

// Runs work once, when page (a page of the frame's book) is first shown while
// its frame is shown: at once when the page becomes the shown page, or, for
// the page shown at start, when the frame itself is shown.
void WhenFirstShown(wxWindow* page, std::function<void()> work);

// The size to create a control with whose natural size is to be found out
// later: when its page is laid out, or first shown (see SizeWhenFirstShown).
// A control made with its natural size measures itself at once, before it
// has its look.
inline wxSize SizeLater() { return wxSize(1, 1); }

// Gives each control of page whose minimum size leaves something to measure a
// stand-in minimum size now, so that nothing asks the toolkit for a natural
// size while the page is hidden (measuring a text loads its font, a checked
// radio button loads its theme picture), and lays the page out with the
// natural sizes when it is first shown. The shown page is the same as if it
// had been laid out from the start.
void SizeWhenFirstShown(wxWindow* page);

// Lays out a page built late in the place it has held in its book: at the
// book's size, and after the page before it in the keyboard order (the book
// made that order when the page had nothing to focus; GTK makes it again).
void FitIntoItsPlace(wxWindow* page);
