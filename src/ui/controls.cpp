#include "controls.h"

#include "first_show.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

wxFont SongFont(int points, wxFontWeight weight)
{
    return wxFont(points, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, weight, false, L"宋体");
}

// Buttons and fields get their own font right after they are made: they are
// made with a stand-in size and take their real minimum size at once, so that
// the toolkit works out their natural size only once, with their own font,
// when the page is laid out.

wxTextCtrl* CreateNumberField(wxWindow* parent, wxWindowID id, const wxString& text)
{
    auto* field = new wxTextCtrl(parent, id, text, wxDefaultPosition, SizeLater(), 0);
    field->SetMinSize(wxSize(125, -1));
    field->SetMaxLength(8);
    field->SetFont(SongFont(15));
    field->SetValidator(wxTextValidator(wxFILTER_NUMERIC));
    return field;
}

wxStaticText* CreateLabel(wxWindow* parent, const wxString& text, const wxFont& font)
{
    // Not wrapped: a static text wraps only when told a width to wrap at.
    if (!font.IsOk())
        return new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, 0);
    // A static text measures its text whenever its text or font changes: the
    // text comes after the font, so that it is measured once, in its font.
    auto* label = new wxStaticText(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0);
    label->SetFont(font);
    label->SetLabel(text);
    return label;
}

wxButton* CreateButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxFont& font)
{
    auto* button = new wxButton(parent, id, label, wxDefaultPosition, SizeLater(), 0);
    button->SetMinSize(wxDefaultSize);
    button->SetFont(font);
    return button;
}
