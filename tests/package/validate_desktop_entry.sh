#!/usr/bin/env bash
# The desktop entry passes desktop-file-validate without a single remark
# (no errors, warnings or hints). Exit 77 (skipped) without the validator.
#   validate_desktop_entry.sh FILE.desktop
set -euo pipefail
command -v desktop-file-validate >/dev/null || {
    echo "skipped: desktop-file-validate not installed (scripts/install-package-deps.sh)"; exit 77; }
status=0
out=$(desktop-file-validate "$1" 2>&1) || status=$?
if [ $status -ne 0 ] || [ -n "$out" ]; then
    echo "$out"
    echo "FAIL: desktop-file-validate has remarks on $1 (exit $status)"
    exit 1
fi
echo "desktop-file-validate: $1 is clean"
