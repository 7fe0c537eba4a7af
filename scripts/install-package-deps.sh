#!/usr/bin/env bash
# Installs the Debian packages that building and checking Voltaro's Debian
# package needs, on top of scripts/install-deps.sh, skipping those already
# present. Uses sudo when not run as root.
#   build:  rsvg-convert (icons), gzip, dpkg-shlibdeps and file (Depends)
#   checks: desktop-file-validate, appstreamcli, lintian, man (man page),
#           debootstrap, Xvfb, xdotool and xprop (install into a fresh root)
set -euo pipefail

packages=(
    librsvg2-bin gzip dpkg-dev file
    desktop-file-utils appstream lintian man-db
    debootstrap xvfb xauth xdotool x11-utils
)

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get -o DPkg::Lock::Timeout=900 update -q
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends "${missing[@]}"
fi
