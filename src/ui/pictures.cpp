#include "pictures.h"
#include "scale.h"

#include "first_show.h"

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/statbmp.h>
#include <wx/window.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "about_qr.xpm"
#include "about_qr_2x.xpm"
#include "app_icon.xpm"
#include "app_icon_2x.xpm"
#include "node_voltage.xpm"
#include "node_voltage_2x.xpm"
#include "parallel_resistance.xpm"
#include "parallel_resistance_2x.xpm"
#include "regulator.xpm"
#include "regulator_2x.xpm"
#include "series_divider.xpm"
#include "series_divider_2x.xpm"

namespace {

struct XpmHeader
{
    unsigned width = 0, height = 0, colours = 0, charsPerPixel = 0;
};

bool ReadHeader(const char* const* xpm, XpmHeader& header)
{
    return xpm && xpm[0] &&
           std::sscanf(xpm[0], "%u %u %u %u", &header.width, &header.height, &header.colours,
                       &header.charsPerPixel) == 4 &&
           header.width > 0 && header.height > 0 && header.colours > 0;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct Rgb
{
    unsigned char r, g, b;
};

// One colour line "<code> c #RRGGBB". Returns false for any other form
// (named colours, None for transparency), which the quick reader leaves to
// the toolkit.
bool ReadColour(const char* line, unsigned charsPerPixel, Rgb& rgb)
{
    if (std::strlen(line) != charsPerPixel + 10 || std::strncmp(line + charsPerPixel, " c #", 4) != 0)
        return false;
    const char* hex = line + charsPerPixel + 4;
    int digits[6];
    for (int i = 0; i < 6; ++i)
        if ((digits[i] = HexDigit(hex[i])) < 0)
            return false;
    rgb.r = static_cast<unsigned char>(digits[0] * 16 + digits[1]);
    rgb.g = static_cast<unsigned char>(digits[2] * 16 + digits[3]);
    rgb.b = static_cast<unsigned char>(digits[4] * 16 + digits[5]);
    return true;
}

unsigned PixelCode(const char* p, unsigned charsPerPixel)
{
    const auto byte = [](char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)); };
    return charsPerPixel == 1 ? byte(p[0]) : (byte(p[0]) << 8) | byte(p[1]);
}

// Opaque pictures of one or two characters per pixel in #RRGGBB colours are
// read here through a lookup table; anything else (the icons' transparency
// among it) goes to the toolkit's reader.
bool ReadXpmFast(const char* const* xpm, wxImage& image)
{
    XpmHeader header;
    if (!ReadHeader(xpm, header) || (header.charsPerPixel != 1 && header.charsPerPixel != 2))
        return false;

    constexpr int unknown = -1;
    std::vector<int> colourOfCode(header.charsPerPixel == 1 ? 256 : 65536, unknown);
    std::vector<Rgb> colours(header.colours);
    for (unsigned i = 0; i < header.colours; ++i) {
        const char* line = xpm[1 + i];
        if (!line || !ReadColour(line, header.charsPerPixel, colours[i]))
            return false;
        colourOfCode[PixelCode(line, header.charsPerPixel)] = int(i);
    }

    wxImage result(int(header.width), int(header.height), false);
    if (!result.IsOk())
        return false;
    unsigned char* out = result.GetData();
    const std::size_t rowChars = std::size_t(header.width) * header.charsPerPixel;
    for (unsigned y = 0; y < header.height; ++y) {
        const char* row = xpm[1 + header.colours + y];
        if (!row || std::strlen(row) < rowChars)
            return false;
        for (unsigned x = 0; x < header.width; ++x, out += 3) {
            const int index = colourOfCode[PixelCode(row + std::size_t(x) * header.charsPerPixel,
                                                     header.charsPerPixel)];
            if (index == unknown)
                return false;
            out[0] = colours[index].r;
            out[1] = colours[index].g;
            out[2] = colours[index].b;
        }
    }
    image = result;
    return true;
}

wxSize XpmSize(const char* const* xpm)
{
    XpmHeader header;
    return ReadHeader(xpm, header) ? wxSize(int(header.width), int(header.height)) : wxSize(16, 16);
}

// A picture's XPM data at 1x and 2x, decoded on first request of each size.
// Other sizes (fractional scales, a larger text size) are made from the
// nearest larger picture and kept as well.
class XpmBundle : public wxBitmapBundleImpl
{
public:
    XpmBundle(const char* const* xpm1x, const char* const* xpm2x, double textScale)
        : m_xpm{xpm1x, xpm2x}, m_size{XpmSize(xpm1x), XpmSize(xpm2x)}, m_textScale(textScale)
    {
    }

    wxSize GetDefaultSize() const override { return GetPreferredBitmapSizeAtScale(1.0); }

    // Exactly the size for the scale: the toolkit's own choice would enlarge
    // the 1x picture at 125 %.
    wxSize GetPreferredBitmapSizeAtScale(double scale) const override
    {
        const double factor = scale * m_textScale;
        if (factor == 1.0)
            return m_size[0];
        if (factor == 2.0)
            return m_size[1];
        return wxSize(wxRound(m_size[0].x * factor), wxRound(m_size[0].y * factor));
    }

    wxBitmap GetBitmap(const wxSize& size) override
    {
        for (int i = 0; i < 2; ++i) {
            if (size == m_size[i]) {
                if (!m_bitmap[i].IsOk())
                    m_bitmap[i] = wxBitmap(ReadXpm(m_xpm[i]));
                return m_bitmap[i];
            }
        }
        for (const wxBitmap& made : m_other)
            if (made.GetSize() == size)
                return made;
        // Shrink the 2x picture, or enlarge the one that scales by a whole
        // factor (else the largest).
        const int source = size.x <= m_size[1].x && size.y <= m_size[1].y
                               ? (size.x <= m_size[0].x && size.y <= m_size[0].y ? 0 : 1)
                               : int(GetIndexToUpscale(size));
        wxImage image = GetBitmap(m_size[source]).ConvertToImage();
        image.Rescale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
        m_other.emplace_back(image);
        return m_other.back();
    }

protected:
    double GetNextAvailableScale(size_t& i) const override
    {
        switch (i++) {
        case 0: return 1.0;
        case 1: return 2.0;
        default: return 0.0;
        }
    }

private:
    const char* const* m_xpm[2];
    wxSize m_size[2];
    double m_textScale;
    wxBitmap m_bitmap[2];
    std::vector<wxBitmap> m_other;
};

} // namespace

wxImage ReadXpm(const char* const* xpm)
{
    wxImage image;
    if (!ReadXpmFast(xpm, image))
        image = wxImage(xpm);
    return image;
}

wxBitmapBundle PictureBundle(Picture picture, double textScale)
{
    switch (picture) {
    case Picture::SeriesDivider:
        return wxBitmapBundle::FromImpl(new XpmBundle(series_divider_xpm, series_divider_2x_xpm, textScale));
    case Picture::ParallelResistance:
        return wxBitmapBundle::FromImpl(new XpmBundle(parallel_resistance_xpm, parallel_resistance_2x_xpm, textScale));
    case Picture::Regulator:
        return wxBitmapBundle::FromImpl(new XpmBundle(regulator_xpm, regulator_2x_xpm, textScale));
    case Picture::NodeVoltage:
        return wxBitmapBundle::FromImpl(new XpmBundle(node_voltage_xpm, node_voltage_2x_xpm, textScale));
    case Picture::AboutQr:
        return wxBitmapBundle::FromImpl(new XpmBundle(about_qr_xpm, about_qr_2x_xpm, textScale));
    case Picture::AppIcon:
        return wxBitmapBundle::FromImpl(new XpmBundle(app_icon_xpm, app_icon_2x_xpm, textScale));
    }
    return wxBitmapBundle();
}

wxStaticBitmap* CreatePageBitmap(wxWindow* page, Picture picture)
{
    const wxBitmapBundle bundle = PictureBundle(picture, TextScale(page));
    auto* control = new wxStaticBitmap(page, wxID_ANY, wxBitmapBundle(), wxDefaultPosition,
                                       wxDefaultSize, 0);
    // Until its bitmap comes, the control asks the layout for the room the
    // picture will take.
    control->SetMinSize(bundle.GetPreferredLogicalSizeFor(control));

    WhenFirstShown(page, [control, bundle] {
        // The layout has placed the control already: it keeps its place and
        // size, and from now on its bitmap tells its size, as for a control
        // made with its bitmap.
        const wxRect rect = control->GetRect();
        control->SetBitmap(bundle);
        control->SetMinSize(wxDefaultSize);
        control->SetSize(rect);
    });
    return control;
}

wxIconBundle AppIcons(const wxWindow* frame)
{
    const wxBitmapBundle bundle = PictureBundle(Picture::AppIcon);
    wxIconBundle icons;
    icons.AddIcon(bundle.GetIcon(bundle.GetDefaultSize()));
    const wxSize scaled = bundle.GetPreferredBitmapSizeFor(frame);
    if (scaled != bundle.GetDefaultSize())
        icons.AddIcon(bundle.GetIcon(scaled));
    return icons;
}
