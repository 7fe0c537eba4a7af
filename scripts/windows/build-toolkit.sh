#!/usr/bin/env bash
# Builds wxWidgets 3.2 for MSW as static libraries with the MinGW-w64 cross
# compiler, from the source of Debian's wxwidgets3.2 package, and installs it
# into a cache folder named after the toolkit version and the configure
# options. A finished cache folder is reused as it is. Prints the folder.
#
# Environment: VOLTARO_CACHE_DIR (default /var/cache/voltaro when writable,
# else ~/.cache/voltaro), JOBS (default 2). With VOLTARO_TOOLKIT_FETCH_ONLY=1
# it only fetches the source (the one step that uses apt and the network)
# and prints its folder.
set -euo pipefail
# shellcheck source=../lib/bare-environment.sh
. "$(dirname "$0")/../lib/bare-environment.sh"

host=x86_64-w64-mingw32
jobs=${JOBS:-2}
if [ -n "${VOLTARO_CACHE_DIR:-}" ]; then
    cache=$VOLTARO_CACHE_DIR
elif mkdir -p /var/cache/voltaro 2>/dev/null && [ -w /var/cache/voltaro ]; then
    cache=/var/cache/voltaro
else
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/voltaro
fi
mkdir -p "$cache/src"

# Everything Voltaro does not use is switched off; what needs libraries the
# Debian source does not bundle (libpng, libjpeg, libtiff, expat, PCRE2,
# nanosvg) too. Accessibility, the UI action simulator, the modal dialog
# hook, hyperlinks, simple books, radio buttons and XPM stay on. Precompiled
# headers roughly halve the build time.
options=(
    --host=$host --with-msw --disable-shared --enable-unicode
    --with-zlib=sys --without-libpng --without-libjpeg --without-libtiff
    --without-expat --without-regex --without-liblzma --without-nanosvg
    --without-opengl --without-libcurl --without-libmspack
    --disable-svg --disable-xrc --disable-html --disable-htmlhelp
    --disable-help --disable-mshtmlhelp --disable-webview --disable-mediactrl
    --disable-stc --disable-richtext --disable-aui --disable-propgrid
    --disable-ribbon --disable-webrequest --disable-sockets --disable-protocols
    --disable-url --disable-fs_inet --disable-ipc --disable-debugreport
    --disable-docview --disable-mdi --disable-mdidoc --disable-postscript
    --disable-printarch --disable-dataviewctrl --disable-grid --disable-calendar
    --disable-datepick --disable-timepick --disable-treelist --disable-joystick
    --disable-sound --disable-dialupman --disable-fswatcher --disable-secretstore
    --disable-graphics-d2d --disable-webviewie --disable-webviewedge
    --enable-accessibility --enable-uiactionsim --enable-hyperlink
    --enable-radiobtn --enable-xpm --enable-validators --enable-display
    --enable-pch --disable-dependency-tracking
)

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# The toolkit source comes from the Debian suite the machine already uses.
srcdir=$(ls -d "$cache"/src/wxwidgets3.2-*/ 2>/dev/null | head -n 1 || true)
if [ -z "$srcdir" ]; then
    if ! apt-get source --print-uris wxwidgets3.2 >/dev/null 2>&1; then
        "$(dirname "$0")/add-deb-src.sh"
    fi
    (cd "$cache/src" && apt-get source wxwidgets3.2 >&2)
    srcdir=$(ls -d "$cache"/src/wxwidgets3.2-*/ | head -n 1)
fi
srcdir=${srcdir%/}
if [ "${VOLTARO_TOOLKIT_FETCH_ONLY:-0}" = 1 ]; then
    echo "$srcdir"
    exit 0
fi
version=$(cd "$srcdir" && dpkg-parsechangelog -S Version 2>/dev/null || basename "$srcdir")
compiler=$($host-g++-posix -dumpversion)
key=$(printf '%s\n' "$version" "$compiler" "${options[@]}" | sha256sum | cut -c1-12)
prefix=$cache/wxmsw-$version-gcc$compiler-$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$(mktemp -d "$cache/build.XXXXXX")
trap 'rm -rf "$work"' EXIT
echo "Building wxWidgets $version for MSW into $prefix (takes a while)" >&2
(
    cd "$work"
    CC=$host-gcc-posix CXX=$host-g++-posix \
        "$srcdir/configure" --prefix="$prefix" "${options[@]}" >configure.log 2>&1 ||
        { tail -n 40 configure.log >&2; exit 1; }
    nice make -j"$jobs" >make.log 2>&1 || { tail -n 60 make.log >&2; exit 1; }
    rm -rf "$prefix"
    make install >install.log 2>&1 || { tail -n 40 install.log >&2; exit 1; }
)
touch "$prefix/.complete"
echo "$prefix"
