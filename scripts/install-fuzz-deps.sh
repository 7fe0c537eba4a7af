#!/usr/bin/env bash
# Installs what the fuzz build needs on top of scripts/install-deps.sh:
# clang and its runtime libraries (libFuzzer and the sanitizers).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

packages=(clang libclang-rt-14-dev)

# shellcheck source=lib/install-missing.sh
. "$(dirname "$0")/lib/install-missing.sh"
install_missing "${packages[@]}"
