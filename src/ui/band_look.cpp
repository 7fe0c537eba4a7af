#include "band_look.h"

namespace {

// The resistor colours are fixed whatever the desktop theme: a black band
// is black and a white band white in a dark or high-contrast theme too. The
// values are what the standard light theme gives (Adwaita on GTK, the default
// Windows colours), so that nothing changes there.
struct BandPalette
{
    wxColour black, white, silver;
    wxColour lightText, darkText, buttonText;
};

BandPalette Palette()
{
#ifdef __WXMSW__
    return {wxColour(0, 0, 0), wxColour(255, 255, 255), wxColour(227, 227, 227),
            wxColour(255, 255, 225), wxColour(0, 0, 0), wxColour(0, 0, 0)};
#else
    return {wxColour(0, 0, 0), wxColour(255, 255, 255), wxColour(0xF1, 0xF0, 0xEE),
            wxColour(255, 255, 255), wxColour(0, 0, 0, 0xCC), wxColour(0x2E, 0x34, 0x36)};
#endif
}

struct NamedLook
{
    const wchar_t* name;
    ButtonLook look;
};

} // namespace

ButtonLook BandLookOf(const wxString& name)
{
    const BandPalette p = Palette();
    const wxColour light = p.lightText;
    const wxColour dark = p.darkText;
    const NamedLook looks[] = {
        {L"黑", {p.black, light, true}},
        {L"棕", {wxColour(128, 64, 0), light, true}},
        {L"红", {wxColour(255, 0, 0), light, true}},
        {L"橙", {wxColour(255, 128, 0), p.buttonText, false}},
        {L"黄", {wxColour(255, 255, 0), dark, true}},
        {L"绿", {wxColour(0, 128, 0), light, false}},
        {L"蓝", {wxColour(0, 0, 250), light, false}},
        {L"紫", {wxColour(200, 0, 128), dark, false}},
        {L"灰", {wxColour(192, 192, 192), dark, false}},
        {L"白", {p.white, p.buttonText, false}},
        {L"银", {p.silver, dark, true}},
        {L"金", {wxColour(200, 200, 0), p.buttonText, false}},
    };
    for (const NamedLook& named : looks)
        if (name == named.name)
            return named.look;
    return looks[0].look;
}

std::vector<wxColour> BandColoursOf(const std::vector<wxString>& names)
{
    std::vector<wxColour> colours;
    for (const wxString& name : names)
        colours.push_back(BandLookOf(name).background);
    return colours;
}

wxColour BandDisplayText()
{
    return Palette().darkText;
}

wxColour BandDisplayBackground()
{
    return Palette().white;
}
