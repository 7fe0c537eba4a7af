#!/usr/bin/env bash
# The window tests' layout checks under Wine at another dpi: in a copy of the
# suite's prepared prefix with its LogPixels set, with its own Wine server, on
# a private display large enough for the window at 200 % (Wine keeps a window
# within the screen).
# Usage: dpi_layout_test.sh WINE GUI_TESTS_EXE DPI WINDOW_SIZE PICTURE_SCALE
set -euo pipefail
wine=${1:?wine loader}
tests=${2:?voltaro_gui_tests.exe}
dpi=${3:?dpi}
size=${4:?expected window size, e.g. 849x806}
picture_scale=${5:?picture scale, e.g. 1.5}
: "${WINEPREFIX:?run with WINEPREFIX naming the prepared prefix of the suite}"
wineserver=$(dirname "$wine")/wineserver
[ -x "$wineserver" ] || wineserver=wineserver

work=$(mktemp -d "${TMPDIR:-/tmp}/voltaro-dpi.XXXXXX")
cp -a "$WINEPREFIX" "$work/prefix"
export WINEPREFIX="$work/prefix"
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$work"' EXIT
# shellcheck source=../../scripts/lib/xvfb.sh
. "$(dirname "$0")/../../scripts/lib/xvfb.sh"
xvfb_start -screen 0 2560x1600x24

"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
"$wineserver" -w
VOLTARO_EXPECT_WINDOW_SIZE=$size VOLTARO_EXPECT_PICTURE_SCALE=$picture_scale \
    "$wine" "$tests" --gtest_filter='ScaledLayout.*'

