#!/usr/bin/env bash
# Installs the Debian packages that cross-building Voltaro for Windows,
# testing it under Wine and packaging it need, skipping those already
# present. Uses sudo when not run as root.
set -euo pipefail

packages=(
    cmake g++ make pkg-config libqrencode-dev libgtest-dev dpkg-dev xz-utils
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libz-mingw-w64-dev
    wine64 xvfb xauth x11-utils xdotool fonts-wqy-zenhei
    nsis icoutils imagemagick
)

# shellcheck source=lib/install-missing.sh
. "$(dirname "$0")/lib/install-missing.sh"
install_missing "${packages[@]}"
