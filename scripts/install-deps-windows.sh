#!/usr/bin/env bash
# Installs the Debian packages that cross-building Voltaro for Windows,
# testing it under Wine and packaging it need, skipping those already
# present. Uses sudo when not run as root.
set -euo pipefail

packages=(
    cmake g++ make pkg-config libqrencode-dev libgtest-dev dpkg-dev xz-utils
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libz-mingw-w64-dev
    wine64 xvfb xauth xdotool fonts-wqy-zenhei
    nsis icoutils imagemagick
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
