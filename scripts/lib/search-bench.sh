# What the search benchmarks share: their two arguments checked, what is
# missing installed, the benchmark built in BUILD_DIR (default build-bench/,
# Release, no tests; an existing build folder such as build/ is reused as it
# is, with its own tests, and only gains the benchmark) and run between two
# readings of the load.
#   search_bench NAME TARGET GOALS BRUTE_SECONDS
search_bench() {
    local name=$1 target=$2 goals=$3 brute=$4 root build status=0
    local tests=()
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
    build=${BUILD_DIR:-$root/build-bench}
    if ! [[ $goals =~ ^[0-9]+$ ]] || [ "$goals" -lt 1 ] || ! [[ $brute =~ ^[0-9]+([.][0-9]+)?$ ]]; then
        echo "$name: GOALS must be a positive whole number and BRUTE_SECONDS a number" >&2
        exit 2
    fi
    "$root/scripts/install-deps.sh"
    [ -f "$build/CMakeCache.txt" ] || tests=(-DVOLTARO_BUILD_TESTS=OFF)
    echo "== building in $build" >&2
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVOLTARO_SANITIZE=OFF "${tests[@]}" >/dev/null
    cmake --build "$build" -j 2 --target "$target" >/dev/null
    echo "== load before: $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min; $(nproc) cores)"
    "$build/$target" "$goals" "$brute" || status=$?
    echo "== load after: $(cut -d' ' -f1-3 /proc/loadavg)"
    return $status
}
