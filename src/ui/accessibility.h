// What assistive technology (a screen reader) is told about one control, and
// how its keyboard focus is drawn. Each toolkit does this in its own way, in
// its own file under platform/; where the toolkit offers no way, nothing
// happens.
#pragma once

#include <wx/string.h>

class wxWindow;

// A control with what a screen reader says for it: its name (empty: the
// toolkit's own, the text it shows) and a longer description.
struct AccessibleControl
{
    wxWindow* control;
    wxString name;
    wxString description;
};

// Gives control the name a screen reader speaks for it and a longer
// description. An empty name keeps the name the toolkit gives the control
// itself: a result text is then read as what it shows at the moment, and its
// changes reach the screen reader as changes of that text.
void SetAccessibleText(wxWindow* control, const wxString& name, const wxString& description);

// Describes one row of a table (from 0, as shown) to screen readers by its
// whole text: the row's cells on GTK, its item on Windows.
void SetAccessibleRowText(wxWindow* table, int row, const wxString& description);

// Draws the keyboard focus of a control that has colours of its own in its
// text colour, so that it shows on its background whatever that is.
void ShowFocusInTextColour(wxWindow* control);
