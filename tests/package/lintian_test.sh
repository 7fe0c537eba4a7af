#!/usr/bin/env bash
# lintian finds no errors and no warnings in the package; its info and
# pedantic notes are printed.
#   lintian_test.sh PACKAGE.deb
set -euo pipefail
command -v lintian >/dev/null || {
    echo "FAIL: lintian not installed (scripts/install-package-deps.sh installs it)"; exit 1; }
lintian --version
status=0
lintian --pedantic --display-info --fail-on error,warning "$1" || status=$?
[ $status -eq 0 ] || { echo "FAIL: lintian reports errors or warnings (exit $status)"; exit 1; }
echo "lintian: no errors or warnings"
