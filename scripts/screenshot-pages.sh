#!/usr/bin/env bash
# Opens Voltaro on a private Xvfb display, visits every page through the
# menus with the real mouse and saves one screenshot per page, the standard
# value page with its searches done, with the sample parts list loaded and
# with a list refused, and a calculator field's context menu. The window may
# be larger than 566 x 537 (a larger text size, e.g. GDK_DPI_SCALE=1.25): the
# mouse positions grow with it.
# Installs what it needs when missing (sudo when not root): Xvfb, xdotool,
# xwininfo and xdpyinfo (x11-utils), ImageMagick's import and a Chinese font.
# Usage: scripts/screenshot-pages.sh BUILD_DIR OUT_DIR
set -euo pipefail
# shellcheck source=lib/bare-environment.sh
. "$(dirname "$0")/lib/bare-environment.sh"
# shellcheck source=lib/install-missing.sh
. "$(dirname "$0")/lib/install-missing.sh"
install_missing xvfb xdotool x11-utils imagemagick fonts-wqy-zenhei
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
window=$(xvfb_wait_window --class '^Voltaro$')
geometry=$(xwininfo -id "$window")
field() { awk -v key="$1" 'index($0, key) { print $NF }' <<<"$geometry"; }
x0=$(field "Absolute upper-left X:"); y0=$(field "Absolute upper-left Y:")
width=$(field "Width:"); height=$(field "Height:")
# A position in the window at the standard size, in the window's pixels.
at() { awk -v x="$1" -v y="$2" -v s="$width" -v x0="$x0" -v y0="$y0" \
           'BEGIN { printf "%d %d", x0 + x * s / 566, y0 + y * s / 566 }'; }
shoot() { import -window root -crop "${width}x${height}+$x0+$y0" +repage "$out/$1.png"; }
choose() { # menu index, item index: the menu opened by the mouse, the item
    local x=40; [ "$1" = 0 ] || x=115 # taken with the keys
    xdotool mousemove $(at "$x" 12) click 1; sleep 0.6
    xdotool key --repeat $(($2 + 1)) --delay 50 Down; xdotool key Return; sleep 0.6
}
five_bands() { xdotool mousemove $(at 200 75) click 1; sleep 0.5; }
field_menu() { xdotool key Menu; sleep 0.6; shoot page0-menu; }
# shellcheck source=lib/screenshot-tour.sh
. "$(dirname "$0")/lib/screenshot-tour.sh"
screenshot_tour

# The sample kit loaded from the command line (remembered in a store of the
# script's own), searched from the keys; then «我的元件…» with a list that is
# none, typed into GTK's file dialog, and the message box over the window.
kill "$app"; wait "$app" 2>/dev/null || true
XDG_CONFIG_HOME=$(mktemp -d); export XDG_CONFIG_HOME
data=$(cd "$(dirname "$0")/../tests/data/parts" && pwd)
# A copy, so that the file dialog opens beside the refused list below.
cp "$data/kit-e12.txt" "$XDG_CONFIG_HOME/"
"$build/voltaro" --parts "$XDG_CONFIG_HOME/kit-e12.txt" &
app=$!
window=$(xvfb_wait_window --class '^Voltaro$'); sleep 0.5
xdotool type --delay 50 3k74; xdotool key Return; sleep 0.6
xdotool key --delay 100 Tab Tab Tab Tab; xdotool type --delay 50 12
xdotool key Tab; xdotool type --delay 50 3.3; xdotool key Return; sleep 1
shoot page7-parts
printf '10k\n4k7\n1N4148\n' >"$XDG_CONFIG_HOME/bad.txt"
xdotool mousemove $(at 150 91) click 1; sleep 0.8; xdotool key Down Return; sleep 1.5
xdotool type --delay 100 bad.txt; sleep 0.5; xdotool key Return; sleep 1.5
import -window root "$out/page7-refused.png"
rm -rf "$XDG_CONFIG_HOME"
