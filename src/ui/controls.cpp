#include "controls.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

wxFont SongFont(int points, wxFontWeight weight)
{
    return wxFont(points, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, weight, false, L"宋体");
}

wxTextCtrl* CreateNumberField(wxWindow* parent, wxWindowID id, const wxString& text)
{
    auto* field = new wxTextCtrl(parent, id, text, wxDefaultPosition, wxSize(125, -1), 0);
    field->SetMaxLength(8);
    field->SetFont(SongFont(15));
    field->SetValidator(wxTextValidator(wxFILTER_NUMERIC));
    return field;
}

wxStaticText* CreateLabel(wxWindow* parent, const wxString& text, const wxFont& font)
{
    auto* label = new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, 0);
    label->Wrap(-1);
    if (font.IsOk())
        label->SetFont(font);
    return label;
}

wxButton* CreateButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxFont& font)
{
    auto* button = new wxButton(parent, id, label, wxDefaultPosition, wxDefaultSize, 0);
    button->SetFont(font);
    return button;
}
