// Controls built the same way on several pages.
#pragma once

#include <wx/font.h>
#include <wx/string.h>

class wxButton;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

// "宋体" at the given size, default family, normal style.
wxFont SongFont(int points, wxFontWeight weight = wxFONTWEIGHT_BOLD);

// Entry field of the calculator pages: 125 pixels wide, eight typed
// characters at most, 15 pt bold, a numeric validator.
wxTextCtrl* CreateNumberField(wxWindow* parent, wxWindowID id,
                              const wxString& text = wxString());

// Unwrapped static text, with a font when font is valid.
wxStaticText* CreateLabel(wxWindow* parent, const wxString& text,
                          const wxFont& font = wxNullFont);

wxButton* CreateButton(wxWindow* parent, wxWindowID id, const wxString& label,
                       const wxFont& font);
