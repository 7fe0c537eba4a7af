#!/usr/bin/env bash
# Installs what is missing, builds Voltaro and starts it on the display.
set -euo pipefail
# shellcheck source=lib/bare-environment.sh
. "$(dirname "$0")/lib/bare-environment.sh"
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build=$("$root/scripts/build.sh" | tail -n 1)
exec "$build/voltaro"
