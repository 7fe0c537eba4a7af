#!/usr/bin/env bash
# Takes the README's picture, docs/voltaro.png: the standard value page with
# its searches done (page7.png of scripts/screenshot-pages.sh), compressed
# without loss by optipng. Installs what it needs when missing.
# Usage: scripts/readme-screenshot.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=lib/bare-environment.sh
. "$here/lib/bare-environment.sh"
# shellcheck source=lib/install-missing.sh
. "$here/lib/install-missing.sh"
install_missing optipng
build=${1:-build}
picture=$here/../docs/voltaro.png
shots=$(mktemp -d "${TMPDIR:-/tmp}/voltaro-readme.XXXXXX")
trap 'rm -rf "$shots"' EXIT
"$here/screenshot-pages.sh" "$build" "$shots"
mkdir -p "$(dirname "$picture")"
cp "$shots/page7.png" "$picture"
optipng -quiet -o7 -strip all "$picture"
echo "$(cd "$(dirname "$picture")" && pwd)/$(basename "$picture")"
