#!/usr/bin/env bash
# Starts the real program, closes its window like a user and checks that the
# process ends by itself with exit code 0.
# Usage: close_exits_cleanly.sh VOLTARO CLOSE_WINDOW
set -u
voltaro=$1 close_window=$2
"$voltaro" &
pid=$!
for _ in $(seq 100); do
    "$close_window" "Voltaro" && break
    sleep 0.1
done
for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        code=$?
        echo "exit code $code"
        exit "$code"
    fi
    sleep 0.1
done
echo "the program was still running 10 s after its window was closed"
kill "$pid"
exit 1
