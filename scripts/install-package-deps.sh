#!/usr/bin/env bash
# Installs the Debian packages that building and checking Voltaro's Debian
# package needs, on top of scripts/install-deps.sh, skipping those already
# present. Uses sudo when not run as root.
#   build:  rsvg-convert (icons), gzip, dpkg-shlibdeps and file (Depends)
#   checks: desktop-file-validate, appstreamcli, lintian, man (man page),
#           debootstrap, Xvfb, xdotool, xprop and xdpyinfo (install into a
#           fresh root)
set -euo pipefail

packages=(
    librsvg2-bin gzip dpkg-dev file
    desktop-file-utils appstream lintian man-db
    debootstrap xvfb xauth xdotool x11-utils
)

# shellcheck source=lib/install-missing.sh
. "$(dirname "$0")/lib/install-missing.sh"
install_missing "${packages[@]}"
