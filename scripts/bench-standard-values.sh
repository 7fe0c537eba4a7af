#!/usr/bin/env bash
# Combination search benchmark: for each series from E6 to E192, the whole
# query the standard value page makes over the whole series (the nearest
# members of a target, a divider's or regulator's best pairs and triples, a
# target's best series pair, parallel pair and triple) on random goals, a
# third of them at the page's edges, against trying every combination
# (tests/bench/combination_search_bench.cpp). Then one search per row: the
# ranking by worst case on each series and on lists of 300, 1,000, 3,000 and
# 10,000 values, the walk from E6 to E192 for an accuracy asked, and on the
# lists the pairs, the three-part solutions and the target's networks, each
# against every pair and triple of the whole series or list (on the big
# lists a timed part of it, from which the whole is reckoned: rows marked ~).
# Last the op-amp gain page's searches the same way: each stage's list on
# paper on E24, E192 and lists of 1,000 and 10,000 values, by worst case on
# E192 and the list of 10,000, and its walk for an accuracy asked.
#
#   scripts/bench-standard-values.sh [GOALS [BRUTE_SECONDS]]
#
# Installs what is missing (scripts/install-deps.sh), builds the benchmark in
# BUILD_DIR (default build-bench/, Release, no tests; an existing build
# folder such as build/ is reused as it is) and runs it: GOALS
# random goals per row (default 200, the same every run), and trying
# everything on as many of them as BRUTE_SECONDS per series (half that per
# search row) allows (default 20, at least 3 goals). Prints per row the
# median and worst time of both ways and their ratio. The figures are
# reported, never judged; it fails only when the two ways disagree on a
# best answer. As CI runs it (100 3) it takes about a minute and a half.
set -euo pipefail
# shellcheck source=lib/bare-environment.sh
. "$(dirname "$0")/lib/bare-environment.sh"
# shellcheck source=lib/search-bench.sh
. "$(dirname "$0")/lib/search-bench.sh"
search_bench bench-standard-values voltaro_bench_combination_search "${1:-200}" "${2:-20}"
