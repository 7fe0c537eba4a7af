#!/usr/bin/env bash
# Configures and builds Voltaro in BUILD_DIR (default build/, or
# build-sanitize/ when VOLTARO_SANITIZE=1).
set -euo pipefail
# shellcheck source=lib/bare-environment.sh
. "$(dirname "$0")/lib/bare-environment.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
if [ "${VOLTARO_SANITIZE:-0}" = 1 ]; then
    build=${BUILD_DIR:-$root/build-sanitize}
    sanitize=ON
else
    build=${BUILD_DIR:-$root/build}
    sanitize=OFF
fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVOLTARO_SANITIZE=$sanitize "$@" >&2
cmake --build "$build" -j "$(nproc)" >&2
echo "$build"
