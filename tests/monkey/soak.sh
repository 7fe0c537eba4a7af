#!/usr/bin/env bash
# A longer soak of the monkey than the test suite's fixed seeds: RUNS runs with
# fresh random seeds, JOBS at a time, each on its own private Xvfb display
# through run_monkey.sh (exit code, leaks and critical warnings judged too).
# Every seed and its result is printed; a failing run's output is kept in
# LOG_DIR. Once the fault a seed found is fixed, add the seed to the fixed
# list in tests/monkey/CMakeLists.txt.
#
# Usage: soak.sh VOLTARO_MONKEY [RUNS [ACTIONS [JOBS]]]
#   e.g. tests/monkey/soak.sh build-sanitize/tests/monkey/voltaro_monkey 20 5000 2
set -u
monkey=$(realpath "$1")
runs=${2:-20}
actions=${3:-5000}
jobs=${4:-2}
here=$(cd "$(dirname "$0")" && pwd)
logs=${LOG_DIR:-$(mktemp -d /tmp/voltaro-soak.XXXXXX)}
mkdir -p "$logs"
echo "soak: $runs runs of $actions actions, $jobs at a time; logs in $logs"

run_one() { # SEED
    local log="$logs/seed-$1.log" start=$SECONDS
    if LC_ALL=C.UTF-8 "$here/run_monkey.sh" --own-display "$monkey" "$1" "$actions" >"$log" 2>&1; then
        echo "soak: seed $1: passed ($((SECONDS - start)) s)"
        grep -E "^monkey: seed .*(passed|FAILED) after|keys typed" "$log" | sed 's/^/soak:   /'
        rm -f "$log"
    else
        echo "soak: seed $1: FAILED ($((SECONDS - start)) s), see $log"
        grep -m3 "monkey: FAILED\|run_monkey:" "$log" | sed 's/^/soak:   /'
    fi
}

failed=0
running=0
for ((next = 0; next < runs; next++)); do
    if [ "$running" -ge "$jobs" ]; then
        wait -n || true
        running=$((running - 1))
    fi
    run_one "$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')" &
    running=$((running + 1))
done
wait
grep -l . "$logs"/seed-*.log >/dev/null 2>&1 && failed=1
exit "$failed"
