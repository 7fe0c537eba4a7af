#!/usr/bin/env bash
# Builds Voltaro's Debian package into dist/:
#
#   scripts/package-deb.sh [-DVOLTARO_APP_ID=... -DVOLTARO_ABOUT_...=... ...]
#
# Installs the missing Debian packages, builds a release into build-deb/ (or
# BUILD_DIR) with Debian's hardening flags, and packs it with CPack. Extra
# arguments go to CMake. Prints the package's path last. The package's own
# checks then run with
#
#   ctest --test-dir build-deb --output-on-failure
set -euo pipefail
# shellcheck source=lib/bare-environment.sh
. "$(dirname "$0")/lib/bare-environment.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-deb}
dist=$root/dist

"$root/scripts/install-deps.sh" >&2
"$root/scripts/install-package-deps.sh" >&2

# The dates in the changelog, the man page and the AppStream release are those
# of the last commit, so the same sources give the same package.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
    SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct)
    export SOURCE_DATE_EPOCH
fi

# Debian's compiler and linker flags (fortified functions, stack protector,
# read-only relocations, now binding), as Debian's own packages get them.
export DEB_BUILD_MAINT_OPTIONS=${DEB_BUILD_MAINT_OPTIONS:-hardening=+all}
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
cflags=$(dpkg-buildflags --get CFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)

cmake -S "$root" -B "$build" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_C_FLAGS="$cppflags $cflags" \
    -DCMAKE_CXX_FLAGS="$cppflags $cxxflags" \
    -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DVOLTARO_BUILD_TESTS=OFF \
    -DVOLTARO_PACKAGE_TESTS=ON \
    "$@" >&2
jobs=$(nproc)
[ "$jobs" -le 2 ] || jobs=2
cmake --build "$build" -j "$jobs" >&2

(cd "$build" && cpack -G DEB >&2)
deb=$(cat "$build/packaging/deb-file-name")
mkdir -p "$dist"
cp "$build/$deb" "$dist/$deb"
echo "$dist/$deb"
