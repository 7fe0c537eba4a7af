#include "controls.h"

#include "first_show.h"
#include "number_keys.h"
#include "scale.h"
#include "value_text.h"

#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

wxFont SongFont(int points, wxFontWeight weight)
{
    return wxFont(points, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, weight, false, L"宋体");
}

Look PagePanelLook(const wxFont& font)
{
    return Look{font, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT),
                wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)};
}

#ifdef __WXGTK__
// The window's own setters, not a control's overrides: those work on the
// native control, which does not exist yet. The toolkit applies all three
// together when it makes the native control.
void DressBeforeCreate(wxWindow* control, const Look& look)
{
    if (look.font.IsOk())
        control->wxWindow::SetFont(look.font);
    if (look.text.IsOk())
        control->wxWindow::SetForegroundColour(look.text);
    if (look.background.IsOk())
        control->wxWindow::SetBackgroundColour(look.background);
}

void DressAfterCreate(wxWindow*, const Look&) {}
#else
// Elsewhere a look set before the native control exists is not passed on to
// it.
void DressBeforeCreate(wxWindow*, const Look&) {}

void DressAfterCreate(wxWindow* control, const Look& look)
{
    if (look.background.IsOk())
        control->SetBackgroundColour(look.background);
    if (look.text.IsOk())
        control->SetForegroundColour(look.text);
    if (look.font.IsOk())
        control->SetFont(look.font);
}
#endif

namespace {

class ReadingText : public wxStaticText
{
public:
    wxSize GetEffectiveMinSize() const override
    {
        wxSize size = wxStaticText::GetEffectiveMinSize();
        if (!GetLabel().empty())
            size.IncTo(GetBestSize());
        return size;
    }
};

template <class Text>
Text* MakeText(const Look& look, wxWindow* parent, const wxString& text, const wxSize& size, long style)
{
    // Made with a stand-in size and not resized to its text, a static text
    // measures nothing yet: its natural size is found when its page is laid
    // out.
    auto* label = MakeControl<Text>(look, parent, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                    SizeLater(), style | wxST_NO_AUTORESIZE);
    label->SetLabel(text);
    label->SetWindowStyleFlag(style);
    label->SetMinSize(Scaled(parent, size));
    return label;
}

} // namespace

wxStaticText* MakeStaticText(const Look& look, wxWindow* parent, const wxString& text,
                             const wxSize& size, long style)
{
    return MakeText<wxStaticText>(look, parent, text, size, style);
}

wxStaticText* MakeReadingText(const Look& look, wxWindow* parent, const wxSize& size)
{
    return MakeText<ReadingText>(look, parent, wxEmptyString, size, 0);
}

Look LabelLook(const wxWindow* parent, const wxFont& font)
{
    Look look;
    look.font = font.IsOk() ? font : parent->GetFont();
    if (parent->InheritsForegroundColour())
        look.text = parent->GetForegroundColour();
    return look;
}

// Buttons and fields too are made with a stand-in size and take their real
// minimum size at once, so that the toolkit works out their natural size only
// once, with their own font, when the page is laid out.

int LineAndFrameHeight(const wxTextCtrl* field)
{
    return field->GetCharHeight() + Scaled(field->GetParent(), 11);
}

void SetFieldMinSize(wxTextCtrl* field, int width)
{
    // GTK gives the field its theme's height, which does not grow with a
    // larger text size, and measures a field of a page built with the window
    // shown a few pixels taller, more or less from one page to the next.
    // There the field takes its line of text and the 11 pixels of frame it
    // has at the standard size.
    wxWindow* parent = field->GetParent();
#ifdef __WXGTK__
    const bool lineAndFrame = true;
#else
    const bool lineAndFrame = TextScale(parent) != 1.0;
#endif
    const int height = lineAndFrame ? LineAndFrameHeight(field) : -1;
    field->SetMinSize(wxSize(Scaled(parent, width), height));
}

wxTextCtrl* CreateNumberField(wxWindow* parent, wxWindowID id, const wxString& text)
{
    auto* field = MakeControl<wxTextCtrl>(Look{SongFont(15), {}, {}}, parent, id, text,
                                          wxDefaultPosition, SizeLater(), 0);
    SetFieldMinSize(field, 125);
    field->SetMaxLength(8);
    field->SetValidator(wxTextValidator(wxFILTER_NUMERIC));
    return field;
}

wxStaticText* CreateLabel(wxWindow* parent, const wxString& text, const wxFont& font)
{
    // Not wrapped: a static text wraps only when told a width to wrap at.
    return MakeStaticText(LabelLook(parent, font), parent, text);
}

wxButton* CreateButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxFont& font)
{
    auto* button = MakeControl<wxButton>(Look{font, {}, {}}, parent, id, label, wxDefaultPosition,
                                         SizeLater(), 0);
    button->SetMinSize(wxDefaultSize);
    return button;
}

void FilterNumberFieldKey(wxKeyEvent& event, const wxString& text)
{
    // The keys that open the context menu pass too: it holds the hand-over
    // to the standard value page.
    if (AcceptNumberKey(event.GetKeyCode(), text) || OpensContextMenu(event.GetKeyCode(), event.GetModifiers()))
        event.Skip();
}

namespace {

// Where a line may break before this character: not inside a run of Latin
// letters, digits and signs, and not before closing punctuation.
bool BreaksBefore(wxUniChar previous, wxUniChar next)
{
    const auto wide = [](wxUniChar c) { return c.GetValue() >= 0x2E80; };
    static const wxString closing = L"，。；：、）」%";
    if (closing.Find(next) != wxNOT_FOUND)
        return false;
    return wide(previous) || wide(next) || previous == ' ';
}

} // namespace

wxString WrappedToWidth(const wxWindow* window, const wxString& text, int width)
{
    wxString wrapped;
    for (const wxString& paragraph : wxSplit(text, '\n', '\0')) {
        if (!wrapped.empty())
            wrapped += '\n';
        // Greedy: each piece between break points joins the line while
        // the line stays within the width.
        wxString line;
        std::size_t start = 0;
        for (std::size_t i = 1; i <= paragraph.length(); ++i) {
            if (i < paragraph.length() && !BreaksBefore(paragraph[i - 1], paragraph[i]))
                continue;
            const wxString piece = paragraph.Mid(start, i - start);
            start = i;
            if (!line.empty() && window->GetTextExtent(line + piece).x > width) {
                line.Trim();
                wrapped += line + '\n';
                line = wxString(piece).Trim(false);
            } else {
                line += piece;
            }
        }
        wrapped += line;
    }
    return wrapped;
}

wxTextCtrl* CreateValueField(wxWindow* parent, const wxString& text, int width, const wxFont& font)
{
    auto* field = MakeControl<wxTextCtrl>(Look{font, {}, {}}, parent, wxID_ANY, text, wxDefaultPosition,
                                          SizeLater(), wxTE_PROCESS_ENTER);
#ifdef __WXGTK__
    // A line of text and its frame, as at every other text size: the
    // theme's taller field would leave a results table a row less.
    field->SetMinSize(wxSize(Scaled(parent, width), LineAndFrameHeight(field)));
#else
    field->SetMinSize(wxSize(Scaled(parent, width), -1));
#endif
    field->SetMaxLength(kValueFieldLength);
    return field;
}
