#!/usr/bin/env bash
# Starts voltaro.exe under Wine, closes its window like a user and checks that
# the program ends by itself with exit code 0.
# Usage: close_exits_cleanly.sh WINE VOLTARO_EXE CLOSE_WINDOW_EXE
set -u
wine=$1 voltaro=$2 close_window=$3
"$wine" "$voltaro" &
pid=$!
closed=0
for _ in $(seq 300); do
    if "$wine" "$close_window" "Voltaro" 2>/dev/null; then closed=1; break; fi
    sleep 0.1
done
if [ "$closed" != 1 ]; then
    echo "no window titled Voltaro… appeared"
    kill "$pid" 2>/dev/null
    exit 1
fi
for _ in $(seq 150); do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        code=$?
        echo "exit code $code"
        exit "$code"
    fi
    sleep 0.1
done
echo "the program was still running 15 s after its window was closed"
kill "$pid"
exit 1
