#!/usr/bin/env bash
# Installs Voltaro's Debian package the way a new user does, on a system that
# has never seen it:
#
#   fresh_root_test.sh PACKAGE.deb APP_ID WM_CLASS
#
# 1. makes a fresh Debian root (debootstrap, minbase);
# 2. installs the package there with "apt-get install ./voltaro_....deb", the
#    dependencies coming from the Debian archive (without recommended
#    packages, so that the Depends line alone has to be enough);
# 3. starts /usr/bin/voltaro inside the root on a private Xvfb display and
#    waits for its main window to map, titled "Voltaro-电阻串联分压", with
#    the window class that the desktop entry names;
# 4. checks that the desktop entry, the icons, the AppStream data and the man
#    page are where desktops, software centres and man look for them;
# 5. purges the package and checks that none of its files is left.
#
# Needs root (chroot, mounts), debootstrap, Xvfb, xdotool, xprop and xdpyinfo
# (scripts/install-package-deps.sh installs them) and the Debian archive.
# Exit status 77 (skipped) when not run as root.
#
# Environment:
#   VOLTARO_TEST_SUITE    Debian suite of the root (default bookworm)
#   VOLTARO_TEST_MIRROR   archive (default http://deb.debian.org/debian)
#   VOLTARO_ROOT_CACHE    where the pristine debootstrap result and the
#                         downloaded packages are kept between runs
#                         (default /var/cache/voltaro/fresh-root); the root
#                         that the package is installed into is unpacked anew
#                         from it on every run
#   VOLTARO_SCREENSHOT    if set, a PNG of the display with the window on it
set -euo pipefail

die() { echo "fresh-root: FAIL: $*" >&2; exit 1; }
say() { echo "fresh-root: $*"; }

[ $# -eq 3 ] || { echo "usage: $0 PACKAGE.deb APP_ID WM_CLASS" >&2; exit 2; }
deb=$(readlink -f "$1")
app_id=$2
wm_class=$3
title='Voltaro-电阻串联分压'

if [ "$(id -u)" -ne 0 ]; then
    echo "fresh-root: skipped: needs root for debootstrap, chroot and mounts"
    exit 77
fi
for tool in debootstrap Xvfb xdpyinfo xdotool xprop unshare chroot gzip; do
    command -v "$tool" >/dev/null ||
        die "$tool not found (scripts/install-package-deps.sh installs it)"
done
[ -f "$deb" ] || die "no package at $1 (scripts/package-deb.sh builds it)"

suite=${VOLTARO_TEST_SUITE:-bookworm}
mirror=${VOLTARO_TEST_MIRROR:-http://deb.debian.org/debian}
cache=${VOLTARO_ROOT_CACHE:-/var/cache/voltaro/fresh-root}
arch=$(dpkg --print-architecture)
variant=minbase
started=$(date +%s)

work=$(mktemp -d /var/tmp/voltaro-fresh-root.XXXXXX)
root=$work/root
app_pid=

# Every mount is made inside a private mount namespace (run_in_root), so it
# goes away with the last process in it and is never seen here: removing the
# work folder cannot reach through a mount into /dev or the package cache.
cleanup() {
    [ -z "$app_pid" ] || { kill "$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null; } || true
    if grep -qF "$work" /proc/self/mounts; then
        # Not expected (mounts live in their own namespace); never delete
        # through a mount.
        grep -F "$work" /proc/self/mounts | awk '{print $2}' | sort -r |
            while read -r m; do umount -l "$m" || true; done
    fi
    if ! grep -qF "$work" /proc/self/mounts; then
        rm -rf "$work"
    fi
    say "took $(( $(date +%s) - started )) s"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
# shellcheck source=../../scripts/lib/xvfb.sh
. "$(dirname "$0")/../../scripts/lib/xvfb.sh"

# ---------------------------------------------------------------- 1. root --
# The debootstrap result is kept as a tarball, keyed by suite, variant and
# architecture; a new root is unpacked from it for every run.
mkdir -p "$cache/archives/partial"
tarball=$cache/$suite-$variant-$arch.tar.gz
exec 9>"$cache/.lock"
flock 9
if [ ! -s "$tarball" ]; then
    say "debootstrap --variant=$variant $suite (once; kept in $tarball)"
    staging=$work/staging
    # Download and unpack first, then configure with dpkg not waiting for
    # each file to reach the disk (the second stage, in a mount namespace of
    # its own for the /proc that it mounts).
    debootstrap --foreign --variant=$variant --arch="$arch" "$suite" "$staging" "$mirror" \
        >"$work/debootstrap.log" 2>&1 ||
        { tail -n 30 "$work/debootstrap.log" >&2; die "debootstrap failed"; }
    mkdir -p "$staging/etc/dpkg/dpkg.cfg.d"
    echo 'force-unsafe-io' >"$staging/etc/dpkg/dpkg.cfg.d/90unsafe-io"
    unshare --mount --propagation private -- \
        chroot "$staging" /debootstrap/debootstrap --second-stage >>"$work/debootstrap.log" 2>&1 ||
        { tail -n 30 "$work/debootstrap.log" >&2; die "debootstrap --second-stage failed"; }
    tar -C "$staging" --numeric-owner -czf "$tarball.part" .
    mv "$tarball.part" "$tarball"
    rm -rf "$staging"
fi
flock -u 9
mkdir "$root"
tar -C "$root" --numeric-owner -xzf "$tarball"
say "fresh $suite root unpacked after $(( $(date +%s) - started )) s"

cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror $suite main
deb $mirror $suite-updates main
deb ${mirror%/debian}/debian-security $suite-security main
EOF
# The host's way of reaching the archive (proxy, date checks) holds here too.
apt-config dump 2>/dev/null |
    grep -E '^Acquire::(Check-Valid-Until|Check-Date|(http|https|ftp)::Proxy) ' |
    sed 's/$/;/' >"$root/etc/apt/apt.conf.d/90host-network" || true
# A throw-away root: dpkg need not wait for each file to reach the disk.
echo 'force-unsafe-io' >"$root/etc/dpkg/dpkg.cfg.d/90unsafe-io"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mkdir -p "$root/tmp/.X11-unix"

# Runs a command inside the root, as root, with /proc, /dev, /dev/pts, a
# private /dev/shm, the host's X socket folder and the package cache mounted,
# all in a mount namespace of its own. With --exec first, the calling shell
# becomes the command (for a command run in the background and ended by pid).
run_in_root() {
    local prefix=
    if [ "$1" = --exec ]; then prefix=exec; shift; fi
    $prefix unshare --mount --propagation private -- /bin/bash -c '
        set -e
        root=$1; cache=$2; shift 2
        mount -t proc proc "$root/proc"
        mount --bind /dev "$root/dev"
        mount --bind /dev/pts "$root/dev/pts"
        mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
        mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
        mount --bind "$cache/archives" "$root/var/cache/apt/archives"
        exec chroot "$root" /usr/bin/env -i \
            PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
            DEBIAN_FRONTEND=noninteractive "$@"
    ' run_in_root "$root" "$cache" "$@"
}

# ------------------------------------------------------------- 2. install --
cp "$deb" "$root/tmp/"
deb_name=$(basename "$deb")
say "apt-get install ./$deb_name"
run_in_root apt-get -q update >"$work/apt.log" 2>&1 ||
    { tail -n 30 "$work/apt.log" >&2; die "apt-get update failed in the root"; }
run_in_root /bin/sh -c "cd /tmp && apt-get install -y -q --no-install-recommends ./$deb_name" \
    >>"$work/apt.log" 2>&1 ||
    { tail -n 40 "$work/apt.log" >&2; die "apt-get install ./$deb_name failed"; }
run_in_root dpkg-query -W -f='${Status}\n' voltaro | grep -qx 'install ok installed' ||
    die "voltaro is not installed after apt-get install"
say "installed with $(grep -c '^Unpacking ' "$work/apt.log") packages after $(( $(date +%s) - started )) s"

# ----------------------------------------------------------------- 3. run --
# Xvfb runs here, outside the root; the program inside reaches it through
# the bind-mounted /tmp/.X11-unix.
xvfb_start -screen 0 1024x768x24 || die "Xvfb did not start"
display=$DISPLAY

run_in_root --exec /usr/bin/env DISPLAY="$display" NO_AT_BRIDGE=1 /usr/bin/voltaro \
    >"$work/voltaro.log" 2>&1 &
app_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --class "^$wm_class\$" 2>/dev/null | head -n 1) ||
    true
[ -n "$window" ] || { cat "$work/voltaro.log" >&2; die "no mapped window of class $wm_class within 60 s"; }
kill -0 "$app_pid" 2>/dev/null || die "voltaro exited: $(cat "$work/voltaro.log")"

# xprop prints the Chinese title as it is only in a UTF-8 locale (in the C
# locale, as under env -i, it escapes every byte and the title never matches).
shown_title=$(LC_ALL=C.UTF-8 xprop -id "$window" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
[ "$shown_title" = "$title" ] || die "window title is \"$shown_title\", expected \"$title\""
shown_class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p')
desktop=$root/usr/share/applications/$app_id.desktop
[ -f "$desktop" ] || die "no desktop entry at /usr/share/applications/$app_id.desktop"
entry_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ "$shown_class" = "$entry_class" ] ||
    die "window class is \"$shown_class\", the desktop entry says StartupWMClass=$entry_class"
if [ -n "${VOLTARO_SCREENSHOT:-}" ] && command -v import >/dev/null; then
    sleep 1
    import -window root "$VOLTARO_SCREENSHOT" || true
fi
say "window $window mapped: \"$shown_title\", class $shown_class, after $(( $(date +%s) - started )) s"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=

# --------------------------------------------------------------- 4. files --
# Launchers run Exec from the desktop entry and look the Icon name up in the
# hicolor theme; software centres read the metainfo; man reads man1.
exec_cmd=$(sed -n 's/^Exec=//p' "$desktop")
[ "$exec_cmd" = voltaro ] || die "Exec=$exec_cmd, expected voltaro"
[ -x "$root/usr/bin/voltaro" ] || die "/usr/bin/voltaro missing"
[ "$(sed -n 's/^Icon=//p' "$desktop")" = "$app_id" ] || die "desktop entry's Icon is not $app_id"
[ -f "$root/usr/share/icons/hicolor/index.theme" ] ||
    die "the hicolor theme (hicolor-icon-theme) did not come with the dependencies"

png_size() { # width x height from the PNG header
    od -An -tu1 -j16 -N8 "$1" | awk '{printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}'
}
for size in 16 24 32 48 64 128 256; do
    png=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ -f "$png" ] || die "no ${size}x${size} icon"
    [ "$(png_size "$png")" = "${size}x${size}" ] || die "${size}x${size} icon is $(png_size "$png")"
done
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg" || die "no scalable icon"

metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
[ -f "$metainfo" ] || die "no /usr/share/metainfo/$app_id.metainfo.xml"
grep -q "<id>$app_id</id>" "$metainfo" || die "metainfo id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    die "metainfo does not launch $app_id.desktop"

man=$root/usr/share/man/man1/voltaro.1.gz
[ -f "$man" ] || die "no /usr/share/man/man1/voltaro.1.gz"
gzip -dc "$man" | grep -q '^\.TH VOLTARO 1 ' || die "voltaro.1.gz is not the voltaro(1) page"
say "desktop entry, icons, metainfo and man page in place after $(( $(date +%s) - started )) s"

# --------------------------------------------------------------- 5. purge --
run_in_root dpkg-query -L voltaro >"$work/files"
run_in_root apt-get purge -y -q voltaro >>"$work/apt.log" 2>&1 ||
    { tail -n 20 "$work/apt.log" >&2; die "apt-get purge voltaro failed"; }
if run_in_root dpkg-query -W -f='${Status}\n' voltaro 2>/dev/null | grep -q installed; then
    die "voltaro still installed after purge"
fi
left=()
while read -r path; do
    [ -n "$path" ] && [ "$path" != /. ] || continue
    if [ -e "$root$path" ] && [ ! -d "$root$path" ]; then left+=("$path"); fi
done <"$work/files"
[ -e "$root/usr/share/doc/voltaro" ] && left+=(/usr/share/doc/voltaro)
while read -r path; do left+=("${path#"$root"}"); done < <(find "$root/usr" "$root/etc" "$root/var/lib/dpkg/info" -name "*voltaro*" -o -name "*$app_id*")
[ ${#left[@]} -eq 0 ] || die "left after purge: ${left[*]}"
say "purged: none of its $(grep -c . "$work/files") paths left, after $(( $(date +%s) - started )) s"
say "PASS"
