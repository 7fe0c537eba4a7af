// The program's compiled-in pictures (XPM data in res/pictures and the
// generated QR code), each at two pixel densities: its own size for ordinary
// screens and twice that for screens scaled to 200 %. A picture is decoded
// only when it is first needed, and only at the size the screen asks for.
#pragma once

#include <wx/bmpbndl.h>
#include <wx/iconbndl.h>
#include <wx/image.h>

class wxStaticBitmap;
class wxWindow;

enum class Picture
{
    SeriesDivider,
    ParallelResistance,
    Regulator,
    NodeVoltage,
    AboutQr,
    AppIcon,
};

// Reads XPM 3 data into an image, pixel for pixel what the toolkit's own XPM
// reader makes of it; opaque pictures in #RRGGBB colours in one quick pass.
wxImage ReadXpm(const char* const* xpm);

// The picture at 1x and 2x; the toolkit picks the size for the screen's scale.
// Sizes in between (125 %, 150 %) are the 2x picture scaled down, never the 1x
// one enlarged. With a text scale, the picture's own size is that much larger
// (see scale.h).
wxBitmapBundle PictureBundle(Picture picture, double textScale = 1.0);

// The picture control of a page: a wxStaticBitmap that takes the picture's
// size in the page's layout from the start and gets its bitmap when the page
// is first shown in the shown frame. It grows with the text scale.
wxStaticBitmap* CreatePageBitmap(wxWindow* page, Picture picture);

// The frame's icons: the 1x icon, and on a scaled screen the 2x one as well.
wxIconBundle AppIcons(const wxWindow* frame);
