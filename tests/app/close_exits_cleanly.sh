#!/usr/bin/env bash
# Starts the real program, closes its window like a user and checks that the
# process ends by itself with exit code 0.
# Usage: close_exits_cleanly.sh VOLTARO CLOSE_WINDOW [WINE]
# With WINE both are Windows programs started under it: Wine gets 30 s to show
# the window and 15 s to end the program, a native program 10 s each.
set -u
voltaro=$1 close_window=$2 wine=${3:-}
window_tries=100 exit_tries=100 close_errors=/dev/stderr
if [ -n "$wine" ]; then
    window_tries=300 exit_tries=150 close_errors=/dev/null
fi
run() { if [ -n "$wine" ]; then "$wine" "$@"; else "$@"; fi; }

run "$voltaro" &
pid=$!
closed=0
for _ in $(seq "$window_tries"); do
    if run "$close_window" "Voltaro" 2>"$close_errors"; then closed=1; break; fi
    sleep 0.1
done
if [ "$closed" != 1 ]; then
    echo "no window titled Voltaro… appeared"
    kill "$pid" 2>/dev/null
    exit 1
fi
for _ in $(seq "$exit_tries"); do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        code=$?
        echo "exit code $code"
        exit "$code"
    fi
    sleep 0.1
done
echo "the program was still running $((exit_tries / 10)) s after its window was closed"
kill "$pid"
exit 1
