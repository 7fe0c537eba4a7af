#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs each one for
# FUZZ_SECONDS seconds (default 60), starting from its saved corpus in
# tests/fuzz/corpus/<target>, FUZZ_PARALLEL targets at a time (default: one
# per core). FUZZ_TARGETS chooses targets (default: all).
# Inputs that reach new code are kept in build-fuzz/fuzz-corpus/<target>;
# an input that breaks a property or crashes is written to
# build-fuzz/fuzz-artifacts/ and the script fails.
set -euo pipefail
# shellcheck source=lib/bare-environment.sh
. "$(dirname "$0")/lib/bare-environment.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-fuzz-deps.sh"

build=${BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-60}
targets=${FUZZ_TARGETS:-str_to_double key_filters solve readings value_text searches parts_list capacitor_codes timing}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DVOLTARO_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target voltaro_fuzzers -j "${FUZZ_JOBS:-2}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# One target per core at a time: each is a single process that keeps its core
# busy for its whole time.
parallel=${FUZZ_PARALLEL:-$(nproc)}

run_target() { # TARGET: runs it, writes its summary line to its .status file
    local t=$1 status execs cov
    local work=$build/fuzz-corpus/$t artifacts=$build/fuzz-artifacts log=$build/fuzz-$t.log
    mkdir -p "$work" "$artifacts"
    echo "== fuzz_$t for $seconds s"
    if "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 \
            -artifact_prefix="$artifacts/$t-" "$work" "$root/tests/fuzz/corpus/$t" >"$log" 2>&1; then
        status=ok
    else
        status=FAILED
        grep -E -A20 "PROPERTY FAILED|ERROR:|runtime error" "$log" | head -60 || true
    fi
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1) || true
    cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -n 1) || true
    echo "fuzz_$t: $status, ${execs:-?} executions, ${cov:-no coverage line}" >"$build/fuzz-$t.status"
}

running=0
for t in $targets; do
    rm -f "$build/fuzz-$t.status"
    if [ "$running" -ge "$parallel" ]; then
        wait -n || true
        running=$((running - 1))
    fi
    run_target "$t" &
    running=$((running + 1))
done
wait

failed=0
for t in $targets; do
    line=$(cat "$build/fuzz-$t.status" 2>/dev/null || echo "fuzz_$t: FAILED, no summary")
    echo "$line"
    case $line in *": ok,"*) ;; *) failed=1 ;; esac
done
exit $failed
