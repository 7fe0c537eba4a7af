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

run_one() { # SLOT SEED
    local log="$logs/seed-$2.log" start=$SECONDS
    # Each slot has its own range of display numbers, so that parallel
    # xvfb-run calls never race for the same one.
    if xvfb-run -a -n $((300 + 10 * $1)) -s "-screen 0 1600x1200x24 -noreset" \
        env LC_ALL=C.UTF-8 "$here/run_monkey.sh" "$monkey" "$2" "$actions" >"$log" 2>&1; then
        echo "soak: seed $2: passed ($((SECONDS - start)) s)"
        grep -E "^monkey: seed .*(passed|FAILED) after|keys typed" "$log" | sed 's/^/soak:   /'
        rm -f "$log"
    else
        echo "soak: seed $2: FAILED ($((SECONDS - start)) s), see $log"
        grep -m3 "monkey: FAILED\|run_monkey:" "$log" | sed 's/^/soak:   /'
    fi
}

failed=0
next=0
declare -A slot_of
while [ "$next" -lt "$runs" ] || [ "${#slot_of[@]}" -gt 0 ]; do
    # Start runs while a slot is free.
    for ((s = 0; s < jobs && next < runs; s++)); do
        busy=0
        for pid in "${!slot_of[@]}"; do [ "${slot_of[$pid]}" = "$s" ] && busy=1; done
        [ "$busy" = 1 ] && continue
        seed=$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')
        run_one "$s" "$seed" &
        slot_of[$!]=$s
        next=$((next + 1))
    done
    wait -n -p done_pid || true
    [ -n "${done_pid:-}" ] && unset "slot_of[$done_pid]"
done
grep -l . "$logs"/seed-*.log >/dev/null 2>&1 && failed=1
exit "$failed"
