#!/usr/bin/env bash
# RC and 555 search benchmark: each query of the RC circuit and 555 timer
# pages (an RC time constant, an RC cutoff, a 555 monostable, a 555 astable
# with and without the diode across R2) on E192 resistors with E24
# capacitors over the default ranges (1 kΩ to 1 MΩ, 100 pF to 1000 μF), on
# random goals, a third of them at the edges, against trying every
# combination (tests/bench/timing_bench.cpp).
#
#   scripts/bench-timing.sh [GOALS [BRUTE_SECONDS]]
#
# Installs what is missing (scripts/install-deps.sh), builds the benchmark in
# BUILD_DIR (default build-bench/, Release, no tests; an existing build
# folder such as build/ is reused as it is) and runs it: GOALS goals per
# circuit (default 60, the same every run), and trying everything on as many
# of them as BRUTE_SECONDS per circuit allows (default 4, at least 3 goals;
# trying every pair with every capacitor takes about half a second a goal).
# Prints per circuit the median and worst time of both ways, their ratio and
# the slowest goal. The figures are reported, never judged; it fails only
# when the two ways list different solutions.
set -euo pipefail
# shellcheck source=lib/bare-environment.sh
. "$(dirname "$0")/lib/bare-environment.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
goals=${1:-60}
brute=${2:-4}
build=${BUILD_DIR:-$root/build-bench}
if ! [[ $goals =~ ^[0-9]+$ ]] || [ "$goals" -lt 1 ] || ! [[ $brute =~ ^[0-9]+([.][0-9]+)?$ ]]; then
    echo "bench-timing: GOALS must be a positive whole number and BRUTE_SECONDS a number" >&2
    exit 2
fi

"$root/scripts/install-deps.sh"

# A build folder of its own needs no tests; an existing one (BUILD_DIR=build,
# as CI passes) keeps its own and only adds the benchmark to what it built.
tests=()
[ -f "$build/CMakeCache.txt" ] || tests=(-DVOLTARO_BUILD_TESTS=OFF)
echo "== building in $build" >&2
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVOLTARO_SANITIZE=OFF "${tests[@]}" >/dev/null
cmake --build "$build" -j 2 --target voltaro_bench_timing >/dev/null

echo "== load before: $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min; $(nproc) cores)"
status=0
"$build/voltaro_bench_timing" "$goals" "$brute" || status=$?
echo "== load after: $(cut -d' ' -f1-3 /proc/loadavg)"
exit $status
