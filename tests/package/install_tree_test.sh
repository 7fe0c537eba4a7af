#!/usr/bin/env bash
# "cmake --install" puts exactly the expected files under the prefix, inside
# DESTDIR, for two different prefixes; the icons have their sizes.
#   install_tree_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
app_id=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/voltaro-install.XXXXXX")
trap 'rm -rf "$work"' EXIT

png_size() { # width x height from the PNG header
    od -An -tu1 -j16 -N8 "$1" | awk '{printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}'
}

fail=0
for prefix in /usr /opt/voltaro; do
    dest=$work/dest${prefix//\//_}
    DESTDIR=$dest cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
        { cat "$work/install.log"; echo "FAIL: cmake --install --prefix $prefix"; exit 1; }
    expected=$(
        echo "$prefix/bin/voltaro"
        echo "$prefix/share/applications/$app_id.desktop"
        echo "$prefix/share/metainfo/$app_id.metainfo.xml"
        echo "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg"
        for s in 16 24 32 48 64 128 256; do
            echo "$prefix/share/icons/hicolor/${s}x${s}/apps/$app_id.png"
        done
        echo "$prefix/share/man/man1/voltaro.1.gz"
        echo "$prefix/share/doc/voltaro/copyright"
        echo "$prefix/share/doc/voltaro/changelog.gz"
    )
    actual=$(cd "$dest" && find . -type f -o -type l | sed 's|^\.||')
    if [ "$(sort <<<"$expected")" != "$(sort <<<"$actual")" ]; then
        echo "FAIL: files installed with prefix $prefix differ from the expected list:"
        diff <(sort <<<"$expected") <(sort <<<"$actual") || true
        fail=1
        continue
    fi
    [ -x "$dest$prefix/bin/voltaro" ] || { echo "FAIL: $prefix/bin/voltaro not executable"; fail=1; }
    for s in 16 24 32 48 64 128 256; do
        got=$(png_size "$dest$prefix/share/icons/hicolor/${s}x${s}/apps/$app_id.png")
        [ "$got" = "${s}x${s}" ] || { echo "FAIL: ${s}x${s} icon is $got"; fail=1; }
    done
    gzip -t "$dest$prefix/share/man/man1/voltaro.1.gz" || { echo "FAIL: man page is not gzip"; fail=1; }
    echo "prefix $prefix: $(wc -l <<<"$actual") files as expected"
done
exit $fail
