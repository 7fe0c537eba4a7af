#!/usr/bin/env bash
# Runs the monkey and judges the whole run: it must end by itself with exit
# code 0 after its window was closed, with no LeakSanitizer report and no
# GTK or GLib critical warning.
# Usage: run_monkey.sh [--own-display] VOLTARO_MONKEY [SEED [ACTIONS]]
# With --own-display it runs on a private Xvfb display of its own, so that
# several runs can go side by side.
set -u
own_display=0
if [ "${1:-}" = --own-display ]; then
    own_display=1
    shift
fi
monkey=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=${VOLTARO_LSAN_SUPPRESSIONS:-$here/../sanitizer/lsan.supp}:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export GDK_BACKEND=x11 NO_AT_BRIDGE=1

err=$(mktemp)
trap 'rm -f "$err"' EXIT
if [ "$own_display" = 1 ]; then
    # shellcheck source=../../scripts/lib/xvfb.sh
    . "$here/../../scripts/lib/xvfb.sh"
    xvfb_start -screen 0 1600x1200x24 || exit 1
fi
"$monkey" "$@" 2>"$err"
code=$?
cat "$err" >&2

failed=0
if [ "$code" -ne 0 ]; then
    echo "run_monkey: exit code $code" >&2
    failed=1
fi
if grep -q "LeakSanitizer" "$err"; then
    echo "run_monkey: LeakSanitizer reported leaks" >&2
    failed=1
fi
if grep -Eq "(Gtk|Gdk|GLib|GLib-GObject|Pango)-CRITICAL" "$err"; then
    echo "run_monkey: the toolkit reported critical warnings" >&2
    failed=1
fi
[ "$failed" -eq 0 ] && echo "run_monkey: passed (exit code 0, no leaks, no critical warnings)"
exit "$failed"
