#!/usr/bin/env bash
# Opens voltaro.exe under Wine on a private Xvfb display, visits every page
# through the menus (the menu bar opened with the mouse, the item chosen with
# the arrow keys and Enter), switches the colour-band page to five bands with
# the real mouse, and saves one screenshot per page: the tour of
# scripts/lib/screenshot-tour.sh (page0.png … page13.png, page4-five.png, the
# standard value page's regulator in page7-regulator.png, the RC and 555
# pages' other modes in page11-tau.png, page12-diode.png and page12-pulse.png,
# the op-amp gain's accuracy in page13-accuracy.png, and page0-menu.png with a
# numeric field's context menu).
# Usage: scripts/windows/screenshot-pages.sh VOLTARO_EXE OUT_DIR
# Uses WINEPREFIX when set (a prepared prefix), else a throw-away one.
set -euo pipefail
# shellcheck source=../lib/bare-environment.sh
. "$(dirname "$0")/../lib/bare-environment.sh"
exe=$(realpath "${1:?voltaro.exe}")
out=${2:?output folder}
mkdir -p "$out"
here=$(cd "$(dirname "$0")" && pwd)
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(dirname "$wine")/wineserver
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
own_prefix=""
if [ -z "${WINEPREFIX:-}" ]; then
    own_prefix=$(mktemp -d "${TMPDIR:-/tmp}/voltaro-shots.XXXXXX")
    export WINEPREFIX=$own_prefix
fi
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    "$wineserver" -k 2>/dev/null || true
    [ -n "$own_prefix" ] && rm -rf "$own_prefix"
    true
}
trap cleanup EXIT
# shellcheck source=../lib/xvfb.sh
. "$here/../lib/xvfb.sh"
xvfb_start -screen 0 2560x1600x24 # room for the window at 200 %
[ -n "$own_prefix" ] && "$here/prepare-wine-prefix.sh" "$wine"

"$wine" "$exe" &
app=$!
window=$(xvfb_wait_window --name '^Voltaro-')
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y, WIDTH, HEIGHT
shoot() { import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$out/$1.png"; }
choose() { # menu index (0: 计算程序, 1: 帮助), item index
    # The menu bar is opened with the mouse: the window opens with a numeric
    # field focused, and the fields refuse F10.
    xdotool mousemove $((X + 20)) $((Y + 8)) click 1; sleep 0.3
    for _ in $(seq "$1"); do xdotool key Right; sleep 0.2; done
    xdotool key Down; sleep 0.3
    for _ in $(seq "$2"); do xdotool key Down; sleep 0.1; done
    xdotool key Return; sleep 0.8
}
# The five-band radio button: right of the four-band one at the page's top,
# further on in a window scaled for a higher dpi.
five_bands() {
    local at
    at=$(awk -v w="$WIDTH" -v x="${FIVE_BAND_X:-200}" -v y="${FIVE_BAND_Y:-60}" \
             'BEGIN { printf "%d %d", x * w / 566, y * w / 566 }')
    xdotool mousemove $((X + ${at% *})) $((Y + ${at#* })) click 1; sleep 0.6
}
# Shift+F10; the menu reaches beyond the window's right edge.
field_menu() {
    xdotool key shift+F10; sleep 0.8
    import -window root -crop "$((WIDTH + 200))x${HEIGHT}+$X+$Y" +repage "$out/page0-menu.png"
}
# shellcheck source=../lib/screenshot-tour.sh
. "$here/../lib/screenshot-tour.sh"
screenshot_tour
echo "screenshots in $out"
