# shellcheck shell=bash
# Sourced by the scripts that need a private X display:
#
#   xvfb_start [XVFB_ARGS...]   e.g. xvfb_start -screen 0 1280x1024x24
#
# starts Xvfb on a free display number (-displayfd, so parallel runs never
# race for one), waits until it answers, exports DISPLAY and stops it when the
# script exits, after the script's own EXIT trap (so that the programs on the
# display end first). Set that trap before calling xvfb_start; it must not
# call exit. Fails (status 1, with Xvfb's log) when the server does not
# answer within XVFB_TIMEOUT seconds (default 30).
#
#   xvfb_wait_window XDOTOOL_SEARCH_ARGS...   e.g. xvfb_wait_window --class '^Voltaro$'
#
# prints the id of the first visible window that "xdotool search" finds with
# these arguments, waiting for it up to XVFB_WINDOW_TIMEOUT seconds (default
# 60); fails with a message when none appears.

xvfb_pid=""
xvfb_dir=""

xvfb_start() {
    local tool
    for tool in Xvfb xdpyinfo; do
        command -v "$tool" >/dev/null ||
            { echo "xvfb: $tool not found (scripts/install-deps*.sh install it)" >&2; return 1; }
    done
    xvfb_dir=$(mktemp -d "${TMPDIR:-/tmp}/voltaro-xvfb.XXXXXX") || return 1
    : >"$xvfb_dir/display"
    _xvfb_trap_after
    # -noreset: otherwise the server resets when the check below, its first
    # client, leaves, and a client connecting meanwhile is dropped.
    Xvfb -displayfd 3 -nolisten tcp -noreset "$@" \
        3>"$xvfb_dir/display" </dev/null >"$xvfb_dir/log" 2>&1 &
    xvfb_pid=$!

    local deadline=$((SECONDS + ${XVFB_TIMEOUT:-30})) number="" line
    while [ "$SECONDS" -lt "$deadline" ]; do
        if ! kill -0 "$xvfb_pid" 2>/dev/null; then
            echo "xvfb: Xvfb exited at start:" >&2
            tail -n 20 "$xvfb_dir/log" >&2
            return 1
        fi
        # The number comes as one line once the server listens; read fails
        # until the line is whole.
        if [ -z "$number" ] && read -r line <"$xvfb_dir/display" && [[ $line =~ ^[0-9]+$ ]]; then
            number=$line
        fi
        if [ -n "$number" ] && timeout 5 xdpyinfo -display ":$number" >/dev/null 2>&1; then
            export DISPLAY=:$number
            return 0
        fi
        sleep 0.1
    done
    echo "xvfb: Xvfb${number:+ on :$number} did not answer within ${XVFB_TIMEOUT:-30} s:" >&2
    tail -n 20 "$xvfb_dir/log" >&2
    return 1
}

xvfb_stop() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    fi
    [ -z "$xvfb_dir" ] || rm -rf "$xvfb_dir"
    xvfb_dir=""
}

# Appends xvfb_stop to the EXIT trap. The script's own part runs as the left
# side of "||", so a command failing in it under set -e does not end the trap
# before the display is stopped; the script's exit status stays as it was.
_xvfb_trap_after() {
    local -a previous
    eval "previous=($(trap -p EXIT))"   # trap -- 'COMMANDS' EXIT
    # shellcheck disable=SC2064 # the script's part is fixed now, on purpose
    trap "{ ${previous[2]:-:}
} || :; xvfb_stop" EXIT
}

xvfb_wait_window() {
    local window seconds=${XVFB_WINDOW_TIMEOUT:-60}
    command -v xdotool >/dev/null || { echo "xvfb: xdotool not found" >&2; return 1; }
    window=$(timeout "$seconds" xdotool search --sync --onlyvisible "$@" 2>/dev/null | head -n 1) || true
    [ -n "$window" ] || { echo "xvfb: no window ($*) appeared within $seconds s" >&2; return 1; }
    echo "$window"
}
