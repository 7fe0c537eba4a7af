// Controls built the same way on several pages.
#pragma once

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

#include <utility>

class wxButton;
class wxKeyEvent;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

// "宋体" at the given size, default family, normal style.
wxFont SongFont(int points, wxFontWeight weight = wxFONTWEIGHT_BOLD);

// A control's font and colours. An invalid part is left as the toolkit makes
// it: the parent's font or text colour where the control takes them over, the
// theme's otherwise.
struct Look
{
    wxFont font;
    wxColour text;
    wxColour background;
};

// The look of a page's panel: the theme's face colours. The book's
// foreground is the window background colour, and static texts would
// inherit it through the panel: white text on a light page.
Look PagePanelLook(const wxFont& font = wxNullFont);

// The two halves of MakeControl: a look given before the native control
// exists (GTK takes it then), or after (the other toolkits).
void DressBeforeCreate(wxWindow* control, const Look& look);
void DressAfterCreate(wxWindow* control, const Look& look);

// Makes a control with its look in place from the start:
// MakeControl<wxButton>(look, parent, id, label, pos, size, style).
// GTK rebuilds a control's style sheet each time its font or a colour
// changes, and measures a label each time its font does; a new control first
// takes over its parent's font and text colour. Dressed before it is made, a
// control is styled and measured once.
template <class Control, class... CreateArgs>
Control* MakeControl(const Look& look, wxWindow* parent, CreateArgs&&... args)
{
    auto* control = new Control();
    DressBeforeCreate(control, look);
    control->Create(parent, std::forward<CreateArgs>(args)...);
    DressAfterCreate(control, look);
    return control;
}

// A static text made with MakeControl, with its minimum size (at the standard
// text size; scaled with the text). It measures
// its text only when its page is laid out: a static text made with its text
// would measure it at once, before the toolkit has applied its look.
wxStaticText* MakeStaticText(const Look& look, wxWindow* parent, const wxString& text,
                             const wxSize& size = wxDefaultSize, long style = 0);

// The text in lines no wider than width in the window's font. Chinese text
// has no spaces: a line may break after any of its characters, and at a
// space; a number with its unit or a Latin word stays whole.
wxString WrappedToWidth(const wxWindow* window, const wxString& text, int width);

// A static text for a result: at least its minimum size, and wider when its
// text is, so that a long reading stays whole when its page is laid out again.
wxStaticText* MakeReadingText(const Look& look, wxWindow* parent, const wxSize& size);

// What a static text takes over from its parent on this window's pages: the
// parent's font, unless it has one of its own, and the parent's text colour.
Look LabelLook(const wxWindow* parent, const wxFont& font = wxNullFont);

// A field's height as a line of its text and the 11 pixels of frame it has
// at the standard size.
int LineAndFrameHeight(const wxTextCtrl* field);

// A field's minimum size: the width given at the standard size, and a
// height that grows with a larger text size.
void SetFieldMinSize(wxTextCtrl* field, int width);

// A field of our own pages that takes a value as electronics people write
// it (4k7, 3V3, 4.7ms, 20dB): no key filter, the text is judged as a whole
// when the page searches; Enter reaches the page. width is at the standard
// size, a line of its text high.
wxTextCtrl* CreateValueField(wxWindow* parent, const wxString& text, int width, const wxFont& font = wxNullFont);

// Entry field of the calculator pages: 125 pixels wide at the standard size, eight typed
// characters at most, 15 pt bold, a numeric validator.
wxTextCtrl* CreateNumberField(wxWindow* parent, wxWindowID id,
                              const wxString& text = wxString());

// Passes a key on to a numeric field holding text (Skip) when the field may
// take it, or when it opens the field's context menu.
void FilterNumberFieldKey(wxKeyEvent& event, const wxString& text);

// Unwrapped static text, with a font when font is valid.
wxStaticText* CreateLabel(wxWindow* parent, const wxString& text,
                          const wxFont& font = wxNullFont);

wxButton* CreateButton(wxWindow* parent, wxWindowID id, const wxString& label,
                       const wxFont& font);
