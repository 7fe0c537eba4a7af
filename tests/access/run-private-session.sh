#!/bin/sh
# Runs a command on a private X display with a private session bus, so that
# the accessibility bus it starts meets no other program's windows.
# Usage: run-private-session.sh COMMAND [ARGS...]
set -eu
for tool in xvfb-run dbus-run-session; do
    command -v "$tool" >/dev/null 2>&1 || { echo "missing $tool (scripts/install-deps-access.sh)" >&2; exit 1; }
done
# -noreset: a server that resets when its last client leaves turns away a
# program connecting at that moment.
exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" dbus-run-session -- "$@"
