#!/usr/bin/env bash
# Runs a command inside a private headless Wayland desktop: weston with
# client-side decorations (as GNOME's Wayland session has them), an Xwayland
# display beside it, and a private session bus for AT-SPI. The command gets
# WAYLAND_DISPLAY and VOLTARO_XWAYLAND_DISPLAY (the X display, e.g. :1) and
# no DISPLAY; weston-screenshooter works in it.
# Usage: run_weston.sh COMMAND [ARGS...]
set -euo pipefail
for tool in weston weston-screenshooter Xwayland dbus-run-session xwininfo convert; do
    command -v "$tool" >/dev/null 2>&1 || { echo "missing $tool (scripts/install-deps.sh)" >&2; exit 1; }
done

work=$(mktemp -d /tmp/voltaro-weston.XXXXXX)
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
cat >"$work/weston.ini" <<'INI'
[core]
xwayland=true
[shell]
background-color=0xff00ff00
panel-position=none
locking=false
INI
socket=voltaro-test-$$
# --debug lets weston-screenshooter take screenshots.
weston --backend=headless-backend.so --use-pixman --width=1600 --height=1200 --debug \
    --socket="$socket" --config="$work/weston.ini" --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
cleanup() {
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Wait for the Wayland socket and the Xwayland display.
xdisplay=
for _ in $(seq 1 200); do
    if [ -S "$XDG_RUNTIME_DIR/$socket" ] && [ -z "$xdisplay" ]; then
        xdisplay=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n 1)
    fi
    [ -n "$xdisplay" ] && break
    kill -0 "$weston_pid" 2>/dev/null || { cat "$work/weston.log" >&2; echo "weston did not start" >&2; exit 1; }
    sleep 0.1
done
if [ -z "$xdisplay" ]; then
    cat "$work/weston.log" >&2
    echo "weston's Wayland socket or Xwayland display did not appear" >&2
    exit 1
fi

unset DISPLAY
export WAYLAND_DISPLAY=$socket VOLTARO_XWAYLAND_DISPLAY=$xdisplay
set +e
dbus-run-session -- "$@"
code=$?
set -e
[ "$code" -eq 0 ] || tail -n 20 "$work/weston.log" >&2
exit "$code"
