#!/bin/bash
# Renders the circuit drawings and the program icon in res/svg/ to the XPM
# data compiled into the program (res/pictures/*.xpm) and to the icon of the
# Windows build (res/windows/voltaro.ico). Every picture comes twice: at its
# own size (NAME.xpm, array NAME_xpm) for ordinary screens and at twice that
# width and height (NAME_2x.xpm, array NAME_2x_xpm) for screens scaled to
# 200 %, rendered afresh from the same drawing.
#
#   res/render-pictures.sh
#
# Needs rsvg-convert (Debian: librsvg2-bin), ImageMagick 6 as /usr/bin/convert
# (Debian: imagemagick), fc-list (Debian: fontconfig), awk, and the fonts
# "DejaVu Serif" (fonts-dejavu-core) and "WenQuanYi Zen Hei" (fonts-wqy-zenhei).
# Running it again rewrites the same files with the same contents.
#
# What each picture becomes:
#   app_icon             32 x 32, 2 chars/pixel, at most 200 colours, pixels
#                        less than half opaque become transparent (None)
#   series_divider       238 x 407  \
#   parallel_resistance  248 x 335   > 2 chars/pixel, no transparency, shades
#   node_voltage         268 x 327  /  snapped to ramps between the paper
#                                      colour #F9F7F0, white and black
#   regulator            drawn 398 x 279, stored turned a quarter turn
#                        clockwise as 279 x 398, 1 char/pixel, 64 grey levels
# The _2x pictures follow the same rules at twice the size.
set -euo pipefail

die() {
    echo "render-pictures: error: $*" >&2
    exit 1
}

RES_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SVG_DIR="$RES_DIR/svg"
XPM_DIR="$RES_DIR/pictures"
ICO_FILE="$RES_DIR/windows/voltaro.ico"

# /usr/bin/convert on purpose: other programs called "convert" may come first
# in PATH.
CONVERT=/usr/bin/convert
PAPER='#F9F7F0'

# ---------------------------------------------------------------- tools -----
command -v rsvg-convert >/dev/null 2>&1 ||
    die "rsvg-convert not found (install the Debian package librsvg2-bin)"
[ -x "$CONVERT" ] ||
    die "$CONVERT not found (install the Debian package imagemagick)"
"$CONVERT" -version 2>/dev/null | grep -q 'ImageMagick' ||
    die "$CONVERT is not ImageMagick"
command -v awk >/dev/null 2>&1 || die "awk not found"
command -v fc-list >/dev/null 2>&1 ||
    die "fc-list not found (install the Debian package fontconfig)"
[ -n "$(fc-list 'DejaVu Serif' family)" ] ||
    die "font 'DejaVu Serif' not found (install fonts-dejavu-core)"
[ -n "$(fc-list 'WenQuanYi Zen Hei' family)" ] ||
    die "font 'WenQuanYi Zen Hei' not found (install fonts-wqy-zenhei)"

for f in app_icon series_divider parallel_resistance regulator node_voltage; do
    [ -f "$SVG_DIR/$f.svg" ] || die "missing drawing $SVG_DIR/$f.svg"
done

mkdir -p "$XPM_DIR" "$(dirname "$ICO_FILE")"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/render-pictures.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

# ------------------------------------------------------------ XPM writer ----
# Reads ImageMagick's "txt:" pixel listing (8 bits per channel) on standard
# input and writes one XPM 3 picture as a C++ array.
#   name   array name without the _xpm suffix
#   mode   paper : snap every colour to the nearest shade on the ramps
#                  between the paper colour, white and black (opaque)
#          grey  : 64 evenly spaced grey levels (opaque)
#          alpha : keep colours, pixels with alpha below 128 become None
#   cpp    characters per pixel (1 or 2)
#   paper  paper colour as RRGGBB (mode paper only)
#   maxcolours  fail if the picture needs more colours than this
XPM_AWK='
function hexval(s,    i, v) {
    v = 0
    s = toupper(s)
    for (i = 1; i <= length(s); i++)
        v = v * 16 + index("0123456789ABCDEF", substr(s, i, 1)) - 1
    return v
}
function hex6(r, g, b) { return sprintf("#%02X%02X%02X", r, g, b) }
function addramp(r1, g1, b1, r2, g2, b2, steps,    k, t) {
    for (k = 0; k <= steps; k++) {
        t = k / steps
        pr[np] = int(r1 + (r2 - r1) * t + 0.5)
        pg[np] = int(g1 + (g2 - g1) * t + 0.5)
        pb[np] = int(b1 + (b2 - b1) * t + 0.5)
        np++
    }
}
function nearest(r, g, b,    i, d, best, bi) {
    best = -1
    for (i = 0; i < np; i++) {
        d = (r - pr[i]) ^ 2 + (g - pg[i]) ^ 2 + (b - pb[i]) ^ 2
        if (best < 0 || d < best) { best = d; bi = i }
    }
    return hex6(pr[bi], pg[bi], pb[bi])
}
function mapcolour(hex,    r, g, b, a, l) {
    r = hexval(substr(hex, 2, 2))
    g = hexval(substr(hex, 4, 2))
    b = hexval(substr(hex, 6, 2))
    if (mode == "alpha") {
        a = (length(hex) >= 9) ? hexval(substr(hex, 8, 2)) : 255
        return (a < 128) ? "None" : hex6(r, g, b)
    }
    if (mode == "grey") {
        l = int((r * 2126 + g * 7152 + b * 722) / 10000 + 0.5)
        l = int(int(l * 63 / 255 + 0.5) * 255 / 63 + 0.5)
        return hex6(l, l, l)
    }
    if (!(hex in snapped))
        snapped[hex] = nearest(r, g, b)
    return snapped[hex]
}
function code(n,    len) {
    len = length(ALPHABET)
    if (cpp == 1) return substr(ALPHABET, n + 1, 1)
    return substr(ALPHABET, int(n / len) + 1, 1) substr(ALPHABET, n % len + 1, 1)
}
BEGIN {
    # No quote, backslash, question mark (trigraphs) or slash (comments).
    ALPHABET = " .+@#$%&*=-;:>,<1234567890qwertyuiopasdfghjklzxcvbnmMNBVCXZASDFGHJKLPIUYTREWQ"
    if (mode == "paper") {
        R0 = hexval(substr(paper, 1, 2))
        G0 = hexval(substr(paper, 3, 2))
        B0 = hexval(substr(paper, 5, 2))
        np = 0
        addramp(R0, G0, B0, 0, 0, 0, 120)        # paper to black
        addramp(255, 255, 255, 0, 0, 0, 96)      # white to black
        addramp(R0, G0, B0, 255, 255, 255, 6)    # paper to white
    }
    w = h = -1
    n = 0
    ncol = 0
}
/^# ImageMagick pixel enumeration:/ {
    split($5, dim, ",")
    w = dim[1] + 0
    h = dim[2] + 0
    next
}
/^#/ { next }
{
    hex = ""
    for (i = 2; i <= NF; i++)
        if (substr($i, 1, 1) == "#") { hex = $i; break }
    if (hex == "") { print "render-pictures: unreadable pixel line: " $0 > "/dev/stderr"; exit 2 }
    c = mapcolour(hex)
    if (!(c in index_of)) {
        index_of[c] = ncol
        colour[ncol] = c
        ncol++
    }
    pix[n++] = index_of[c]
}
END {
    if (w <= 0 || h <= 0 || n != w * h) {
        print "render-pictures: " name ": expected " w " x " h " pixels, read " n > "/dev/stderr"
        exit 2
    }
    if (ncol > maxcolours) {
        print "render-pictures: " name ": " ncol " colours, at most " maxcolours " allowed" > "/dev/stderr"
        exit 2
    }
    if (cpp == 1 && ncol > length(ALPHABET)) {
        print "render-pictures: " name ": too many colours for one character per pixel" > "/dev/stderr"
        exit 2
    }
    for (i = 0; i < ncol; i++) cd[i] = code(i)
    print "/* XPM */"
    print "/* Made by res/render-pictures.sh from res/svg/" drawing ".svg; edit the drawing, not this file. */"
    print "static const char* const " name "_xpm[] = {"
    printf "\"%d %d %d %d\",\n", w, h, ncol, cpp
    for (i = 0; i < ncol; i++)
        printf "\"%s c %s\",\n", cd[i], colour[i]
    k = 0
    for (y = 0; y < h; y++) {
        line = ""
        for (x = 0; x < w; x++) line = line cd[pix[k++]]
        printf "\"%s\"%s\n", line, (y < h - 1) ? "," : ""
    }
    print "};"
}
'

# render NAME WIDTH HEIGHT [DRAWING]: SVG drawing (default NAME) to NAME.png at
# exactly WIDTH x HEIGHT.
render() {
    local name=$1 width=$2 height=$3 drawing=${4:-$1}
    rsvg-convert --format=png --width="$width" --height="$height" \
        --output="$WORK/$name.png" "$SVG_DIR/$drawing.svg" ||
        die "rsvg-convert failed on $drawing.svg"
    local size
    size=$("$CONVERT" "$WORK/$name.png" -format '%wx%h' info:) ||
        die "ImageMagick cannot read the rendering of $name"
    [ "$size" = "${width}x${height}" ] ||
        die "$name rendered as $size instead of ${width}x${height}"
}

# write_xpm NAME MODE CPP MAXCOLOURS [IMAGEMAGICK OPERATIONS...]:
# applies the operations to the rendered PNG and writes res/pictures/NAME.xpm.
write_xpm() {
    local name=$1 mode=$2 cpp=$3 maxcolours=$4
    shift 4
    "$CONVERT" "$WORK/$name.png" "$@" -depth 8 "txt:$WORK/$name.txt" ||
        die "ImageMagick failed on $name"
    awk -v name="$name" -v drawing="${name%_2x}" -v mode="$mode" -v cpp="$cpp" \
        -v maxcolours="$maxcolours" -v paper="${PAPER#\#}" \
        "$XPM_AWK" "$WORK/$name.txt" >"$WORK/$name.xpm" ||
        die "could not write the XPM data of $name"
    mv -f "$WORK/$name.xpm" "$XPM_DIR/$name.xpm"
    echo "wrote ${XPM_DIR#"$RES_DIR/"}/$name.xpm"
}

# Opaque circuit pictures on paper.
OPAQUE=(-background "$PAPER" -alpha remove -alpha off -colorspace sRGB -type TrueColor)

# Each picture at scale 1 and 2 (suffix _2x).
for scale in 1 2; do
    sfx=$([ "$scale" = 2 ] && echo _2x || true)

    render "series_divider$sfx" $((238 * scale)) $((407 * scale)) series_divider
    write_xpm "series_divider$sfx" paper 2 255 "${OPAQUE[@]}"

    render "parallel_resistance$sfx" $((248 * scale)) $((335 * scale)) parallel_resistance
    write_xpm "parallel_resistance$sfx" paper 2 255 "${OPAQUE[@]}"

    render "node_voltage$sfx" $((268 * scale)) $((327 * scale)) node_voltage
    write_xpm "node_voltage$sfx" paper 2 255 "${OPAQUE[@]}"

    # The regulator is drawn upright and stored turned clockwise (texts read
    # from top to bottom).
    render "regulator$sfx" $((398 * scale)) $((279 * scale)) regulator
    write_xpm "regulator$sfx" grey 1 64 \
        -background '#FFFFFF' -alpha remove -alpha off -rotate 90 \
        -colorspace sRGB -type TrueColor

    # The icon keeps its transparent surroundings: pixels at least half opaque
    # are kept, and the colours are reduced to at most 200.
    render "app_icon$sfx" $((32 * scale)) $((32 * scale)) app_icon
    write_xpm "app_icon$sfx" alpha 2 200 \
        -colorspace sRGB -channel A -threshold 50% +channel +dither -colors 200 \
        -type TrueColorAlpha
done

# Windows icon: the same picture, one 32 x 32 image with 32-bit colour and
# alpha.
"$CONVERT" "$WORK/app_icon.png" -colorspace sRGB -type TrueColorAlpha \
    "ICO:$WORK/voltaro.ico" || die "ImageMagick could not write the icon"
mv -f "$WORK/voltaro.ico" "$ICO_FILE"
echo "wrote ${ICO_FILE#"$RES_DIR/"}"
