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

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get -o DPkg::Lock::Timeout=900 update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -q \
        --no-install-recommends "${missing[@]}"
fi
