#!/usr/bin/env bash
# Builds the Windows program on Debian and tests it under Wine, in one go:
#   1. installs the Debian packages it needs (scripts/install-deps-windows.sh);
#   2. builds wxWidgets for MSW from Debian's source, or reuses the cached
#      build (scripts/windows/build-toolkit.sh);
#   3. cross-builds voltaro.exe and the test programs with CMake and the
#      MinGW-w64 toolchain file, in BUILD_DIR (default build-windows/);
#   4. runs the whole suite under Wine on a private Xvfb display in a
#      throw-away Wine prefix;
#   5. writes dist/voltaro-<version>-windows-x64-setup.exe and
#      dist/voltaro-<version>-windows-x64.zip.
# Extra arguments go to CTest (e.g. -R '^gui\.'). VOLTARO_WINDOWS_STEPS=build
# stops after step 3 and its packages; =test does steps 1 and 4 only, on what
# an earlier build left in BUILD_DIR (CI builds in the background, tests later).
set -euo pipefail
# shellcheck source=lib/bare-environment.sh
. "$(dirname "$0")/lib/bare-environment.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-windows}
jobs=${JOBS:-2}
start=$(date +%s)
step() { printf '\n== %s (%ds)\n' "$1" "$(( $(date +%s) - start ))" >&2; }

steps=${VOLTARO_WINDOWS_STEPS:-all}
case $steps in all|build|test) ;; *) echo "VOLTARO_WINDOWS_STEPS must be build or test" >&2; exit 2 ;; esac

step "Packages"
"$root/scripts/install-deps-windows.sh"
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)

build_steps() {
    step "wxWidgets for MSW"
    toolkit=$(JOBS=$jobs "$root/scripts/windows/build-toolkit.sh" | tail -n 1)
    echo "toolkit: $toolkit" >&2

    # The QR code picture is made at build time by a tool that runs here.
    step "Build-machine tools"
    mkdir -p "$build/host"
    qrxpm=$build/host/qrxpm
    if [ ! -x "$qrxpm" ] || [ "$root/tools/qrxpm/qrxpm.cpp" -nt "$qrxpm" ]; then
        # shellcheck disable=SC2046
        c++ -std=c++17 -O2 -Wall -Wextra "$root/tools/qrxpm/qrxpm.cpp" -o "$qrxpm" \
            $(pkg-config --cflags --libs libqrencode)
    fi

    step "voltaro.exe and the test programs"
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchains/mingw-w64-x86_64.cmake" \
        -DwxWidgets_CONFIG_EXECUTABLE="$toolkit/bin/wx-config" \
        -DVOLTARO_QRXPM_EXECUTABLE="$qrxpm" -DVOLTARO_WINE="$wine" \
        -DVOLTARO_DIST_DIR="$root/dist" >&2
    cmake --build "$build" -j "$jobs" >&2
    cmake --build "$build" -j "$jobs" --target voltaro_windows_packages >&2
}

test_steps() {
    step "The Windows suite under Wine"
    export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" LC_ALL=C.UTF-8
    WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/voltaro-wine.XXXXXX")
    cleanup() {
        "$(dirname "$wine")/wineserver" -k 2>/dev/null || true
        rm -rf "$WINEPREFIX"
    }
    trap cleanup EXIT
    # shellcheck source=lib/xvfb.sh
    . "$root/scripts/lib/xvfb.sh"
    xvfb_start -screen 0 1280x1024x24
    "$root/scripts/windows/prepare-wine-prefix.sh" "$wine"
    # One Wine server for the whole run: every test starts a Windows process, and
    # a server kept alive saves restarting it for each (seconds per test).
    "$(dirname "$wine")/wineserver" -p
    # Its first program also starts Wine's own services, which can take longer
    # than the few seconds CTest allows for listing a test program's tests.
    "$wine" cmd /c exit 0
    (cd "$build" && ctest --output-on-failure -j "$jobs" "$@")
}

[ "$steps" = test ] || build_steps
[ "$steps" = build ] || test_steps "$@"

step "Done"
ls -l "$root"/dist/voltaro-*-windows-x64* >&2
