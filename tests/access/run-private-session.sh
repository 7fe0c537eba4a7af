#!/usr/bin/env bash
# Runs a command on a private X display with a private session bus, so that
# the accessibility bus it starts meets no other program's windows.
# Usage: run-private-session.sh COMMAND [ARGS...]
set -euo pipefail
command -v dbus-run-session >/dev/null 2>&1 ||
    { echo "missing dbus-run-session (scripts/install-deps-access.sh)" >&2; exit 1; }
# The shared display helper picks a free display number itself (-displayfd),
# so that this test never races the other tests' displays for one.
# shellcheck source=../../scripts/lib/xvfb.sh
. "$(dirname "$0")/../../scripts/lib/xvfb.sh"
xvfb_start -screen 0 1280x1024x24
status=0
dbus-run-session -- "$@" || status=$?
exit "$status"
