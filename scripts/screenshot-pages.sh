#!/usr/bin/env bash
# Opens Voltaro on a private Xvfb display, visits every page through the
# menus with the real mouse and saves one screenshot per page.
# Usage: scripts/screenshot-pages.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=${1:?build folder}
out=${2:?output folder}
mkdir -p "$out"
app=""
trap '[ -z "$app" ] || { kill "$app"; wait "$app"; } 2>/dev/null || true' EXIT
# shellcheck source=lib/xvfb.sh
. "$(dirname "$0")/lib/xvfb.sh"
xvfb_start -screen 0 1280x1024x24
export GDK_BACKEND=x11 NO_AT_BRIDGE=1
"$build/voltaro" &
app=$!
xvfb_wait_window --class '^Voltaro$' >/dev/null
# The window opens centred: its top-left corner on a 1280 x 1024 screen.
x0=$(( (1280 - 566) / 2 )); y0=$(( (1024 - 537) / 2 ))
shoot() { import -window root -crop 566x537+$x0+$y0 +repage "$out/$1.png"; }
choose() { # menu x offset, item index
    xdotool mousemove $((x0 + $1)) $((y0 + 12)) click 1; sleep 0.6
    xdotool mousemove $((x0 + $1 + 40)) $((y0 + 42 + 28 * $2)) click 1; sleep 0.6
}
shoot page0
for i in 1 2 3 4 5; do choose 40 "$i"; shoot "page$i"; done
choose 40 4
xdotool mousemove $((x0 + 200)) $((y0 + 75)) click 1; sleep 0.5 # five-band mode
shoot page4-five
choose 115 0; shoot page6
