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
# shellcheck source=lib/search-bench.sh
. "$(dirname "$0")/lib/search-bench.sh"
search_bench bench-timing voltaro_bench_timing "${1:-60}" "${2:-4}"
