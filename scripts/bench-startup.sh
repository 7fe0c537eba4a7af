#!/usr/bin/env bash
# Start-up benchmark: how long Voltaro takes from launch to a mapped window,
# and its peak resident memory (VmHWM), against an empty frame of the same
# size and style with a one-item menu bar, built with the same compiler,
# flags and toolkit (tests/bench/bare_frame.cpp). A second yardstick is that
# frame with Voltaro's menus and the controls of its first page, made in the
# plainest way (tests/bench/plain_page_frame.cpp): what the toolkit alone
# costs for the page that must be shown. A fourth program is Voltaro built
# from the same sources with every page built at start (all but the first
# otherwise wait until first shown): what waiting saves.
#
#   scripts/bench-startup.sh [ROUNDS]
#
# Builds the four programs in BUILD_DIR (default build/, Release), starts a
# private Xvfb display, launches each program once to warm up, then ROUNDS
# times (default 11, at least 9) one after the other, rotating which goes
# first. Prints every run, the medians and the ratios against the empty
# frame. It reports; it never fails because of the figures.
#
# Environment: BUILD_DIR, SETTLE_MS (how long after mapping the peak memory is
# read, default 700), BENCH_EXTRA_ENV (extra VAR=value words for every
# program, e.g. "GDK_SCALE=2"), VOLTARO (a voltaro binary to measure instead
# of the one built here, e.g. an older build to compare with).
set -euo pipefail
# shellcheck source=lib/bare-environment.sh
. "$(dirname "$0")/lib/bare-environment.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-11}
settle=${SETTLE_MS:-700}
build=${BUILD_DIR:-$root/build}
if ! [[ $rounds =~ ^[0-9]+$ ]] || [ "$rounds" -lt 9 ]; then
    echo "bench-startup: ROUNDS must be a number of at least 9" >&2
    exit 2
fi
for tool in Xvfb xdpyinfo cmake awk sort; do
    command -v "$tool" >/dev/null || { echo "bench-startup: $tool not found (scripts/install-deps.sh)" >&2; exit 2; }
done

echo "== building in $build" >&2
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVOLTARO_SANITIZE=OFF >/dev/null
if [ -n "${VOLTARO:-}" ]; then
    cmake --build "$build" -j 2 --target voltaro_bench_every_page voltaro_bench_bare_frame \
        voltaro_bench_plain_page voltaro_bench_launch_probe >/dev/null
    voltaro=$VOLTARO
else
    cmake --build "$build" -j 2 --target voltaro voltaro_bench_every_page voltaro_bench_bare_frame \
        voltaro_bench_plain_page voltaro_bench_launch_probe >/dev/null
    voltaro=$build/voltaro
fi
every=$build/voltaro_bench_every_page
bare=$build/voltaro_bench_bare_frame
plain=$build/voltaro_bench_plain_page
probe=$build/voltaro_bench_launch_probe

work=$(mktemp -d "${TMPDIR:-/tmp}/bench-startup.XXXXXX")
trap 'rm -rf "$work"' EXIT

# shellcheck source=lib/xvfb.sh
. "$root/scripts/lib/xvfb.sh"
xvfb_start -screen 0 1280x1024x24 || { echo "bench-startup: Xvfb did not start" >&2; exit 2; }
display=$DISPLAY

# Every program sees the same environment.
run() { # label program
    local out
    # shellcheck disable=SC2086
    out=$(env DISPLAY="$display" GDK_BACKEND=x11 NO_AT_BRIDGE=1 LC_ALL=C.UTF-8 ${BENCH_EXTRA_ENV:-} \
          "$probe" "$settle" "$2") || { echo "bench-startup: run of $1 failed" >&2; exit 2; }
    echo "$1 $out" >>"$work/runs"
    printf '  %-8s %8.1f ms %8d KiB\n' "$1" ${out}
}

echo "== voltaro: $voltaro"
echo "== load before: $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min; $(nproc) cores)"
echo "== warm-up"
run voltaro "$voltaro"; run every "$every"; run bare "$bare"; run plain "$plain"
: >"$work/runs"
echo "== $rounds rounds, rotating order"
for i in $(seq "$rounds"); do
    case $((i % 4)) in
    1) run voltaro "$voltaro"; run every "$every"; run bare "$bare"; run plain "$plain" ;;
    2) run every "$every"; run bare "$bare"; run plain "$plain"; run voltaro "$voltaro" ;;
    3) run bare "$bare"; run plain "$plain"; run voltaro "$voltaro"; run every "$every" ;;
    0) run plain "$plain"; run voltaro "$voltaro"; run every "$every"; run bare "$bare" ;;
    esac
done
echo "== load after: $(cut -d' ' -f1-3 /proc/loadavg)"

median() { # label column
    awk -v l="$1" -v c="$2" '$1 == l { print $c }' "$work/runs" | sort -n |
        awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
vt=$(median voltaro 2); et=$(median every 2); bt=$(median bare 2); pt=$(median plain 2)
vm=$(median voltaro 3); em=$(median every 3); bm=$(median bare 3); pm=$(median plain 3)
echo "== medians of $rounds runs each (every: every page built at start; plain: the first page made plainly)"
printf '  voltaro     start %8.1f ms   peak RSS %8.0f KiB\n' "$vt" "$vm"
printf '  every page  start %8.1f ms   peak RSS %8.0f KiB\n' "$et" "$em"
printf '  bare frame  start %8.1f ms   peak RSS %8.0f KiB\n' "$bt" "$bm"
printf '  plain page  start %8.1f ms   peak RSS %8.0f KiB\n' "$pt" "$pm"
awk -v vt="$vt" -v et="$et" -v bt="$bt" -v pt="$pt" -v vm="$vm" -v em="$em" -v bm="$bm" -v pm="$pm" \
    'BEGIN { printf "start ratio %.2f (every page built at start: %.2f; the plain first page: %.2f)\n", vt / bt, et / bt, pt / bt
             printf "RSS ratio %.2f (every page built at start: %.2f; the plain first page: %.2f)\n", vm / bm, em / bm, pm / bm }'
