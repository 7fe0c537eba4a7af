#!/usr/bin/env bash
# Installs what the accessible names need: GTK's development files (the names
# are handed to GTK's accessibility layer, ATK) and, for the test that reads
# them back as a screen reader does, the AT-SPI services, their Python
# bindings, a session bus and a virtual display. Skips what is present; uses
# sudo when not run as root.
set -euo pipefail

packages=(
    libgtk-3-dev pkg-config
    at-spi2-core python3-pyatspi python3-gi gir1.2-atspi-2.0
    dbus dbus-x11 xvfb xauth
)

# shellcheck source=lib/install-missing.sh
. "$(dirname "$0")/lib/install-missing.sh"
install_missing "${packages[@]}"
