#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Voltaro
# need, skipping those already present. Uses sudo when not run as root.
set -euo pipefail

packages=(
    librsvg2-bin  # renders the desktop icons at build time
    cmake g++ make pkg-config
    libwxgtk3.2-dev libqrencode-dev libgtest-dev
    xvfb xauth fonts-wqy-zenhei locales
    imagemagick zbar-tools binutils-mingw-w64-x86-64
    weston xwayland x11-utils  # the window on a headless Wayland desktop
)

# shellcheck source=lib/install-missing.sh
. "$(dirname "$0")/lib/install-missing.sh"
install_missing "${packages[@]}"

# The window tests also run under a German locale, which writes decimal commas.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    as_root sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
    as_root locale-gen >/dev/null
fi

# Accessible names: GTK for ATK, and the AT-SPI test tools.
"$(dirname "$0")/install-deps-access.sh"
