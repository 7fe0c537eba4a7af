#!/usr/bin/env bash
# The desktop entry's StartupWMClass is the X11 class that the program's main
# window really has, so that launchers tie the running window to the entry.
# Runs the built program on a private Xvfb display. Exit 77 (skipped) without
# Xvfb, xdotool, xprop or xdpyinfo.
#   window_class_test.sh VOLTARO_BINARY FILE.desktop
set -euo pipefail
program=$1
desktop=$2
for tool in Xvfb xdpyinfo xdotool xprop; do
    command -v "$tool" >/dev/null || {
        echo "skipped: $tool not installed (scripts/install-package-deps.sh)"; exit 77; }
done
# xprop prints the Chinese title as it is only in a UTF-8 locale (in the C
# locale it escapes every byte, and the title never matches).
export LC_ALL=C.UTF-8
work=$(mktemp -d "${TMPDIR:-/tmp}/voltaro-wmclass.XXXXXX")
app_pid=
cleanup() {
    [ -z "$app_pid" ] || { kill "$app_pid"; wait "$app_pid"; } 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=../../scripts/lib/xvfb.sh
. "$(dirname "$0")/../../scripts/lib/xvfb.sh"
xvfb_start -screen 0 1024x768x24 || { echo "FAIL: Xvfb did not start"; exit 1; }

expected=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$expected" ] || { echo "FAIL: $desktop has no StartupWMClass"; exit 1; }

NO_AT_BRIDGE=1 GDK_BACKEND=x11 "$program" >"$work/app.log" 2>&1 &
app_pid=$!
# The main window is the one that maps; its title tells it apart.
window=
for _ in $(seq 300); do
    for w in $(xdotool search --onlyvisible --class . 2>/dev/null); do
        if xprop -id "$w" _NET_WM_NAME 2>/dev/null | grep -qF '"Voltaro-电阻串联分压"'; then window=$w; break 2; fi
    done
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
[ -n "$window" ] || { cat "$work/app.log"; echo "FAIL: the main window did not map"; exit 1; }
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)", "\(.*\)"$/\2/p')
echo "WM_CLASS: $(xprop -id "$window" WM_CLASS); StartupWMClass=$expected"
[ "$class" = "$expected" ] || { echo "FAIL: the window's class is \"$class\""; exit 1; }
