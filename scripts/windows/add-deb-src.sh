#!/usr/bin/env bash
# Adds a deb-src entry for the Debian suites the machine already installs
# from, so that `apt-get source` can fetch Debian's toolkit source.
set -euo pipefail
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
list=/etc/apt/sources.list.d/voltaro-src.sources
main=/etc/apt/sources.list.d/debian.sources
if [ -f "$main" ]; then
    # deb822 format: copy the Debian entries, turned into source entries.
    awk 'BEGIN { RS=""; ORS="\n\n" }
         !/security/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$main" | as_root tee "$list" >/dev/null
fi
if [ ! -s "$list" ] || ! grep -q deb-src "$list"; then
    # One-line format in sources.list.
    { grep -hE "^deb\s" /etc/apt/sources.list 2>/dev/null || true; } | grep -v security |
        sed 's/^deb\s/deb-src /' | as_root tee /etc/apt/sources.list.d/voltaro-src.list >/dev/null
    as_root rm -f "$list"
fi
as_root apt-get -o DPkg::Lock::Timeout=900 update -q >&2
