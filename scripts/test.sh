#!/usr/bin/env bash
# Installs what is missing, builds Voltaro and runs every test, on a private
# Xvfb display when there is no display. VOLTARO_SANITIZE=1 builds and tests
# with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
# shellcheck source=lib/bare-environment.sh
. "$(dirname "$0")/lib/bare-environment.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build=$("$root/scripts/build.sh" | tail -n 1)

if [ "${VOLTARO_SANITIZE:-0}" = 1 ]; then
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
    export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
fi

# The window tests take turns on the one display; the monkeys, the tests
# with displays of their own and those without a window run beside them.
# Most of them wait for a window more than they compute, so more of them run
# at once than there are cores.
jobs=${CTEST_PARALLEL_LEVEL:-$(( $(nproc) + 4 ))}

cd "$build"
if [ -z "${DISPLAY:-}" ]; then
    # A display of this run's own, on a number no parallel run can take.
    # shellcheck source=lib/xvfb.sh
    . "$root/scripts/lib/xvfb.sh"
    xvfb_start -screen 0 1600x1200x24
fi
ctest --output-on-failure -j "$jobs"
