#!/usr/bin/env bash
# The AppStream data passes "appstreamcli validate --no-net --pedantic" with
# no errors and no warnings; info and pedantic notes are printed, not failed.
# Exit 77 (skipped) without appstreamcli.
#   validate_metainfo.sh FILE.metainfo.xml
set -euo pipefail
command -v appstreamcli >/dev/null || {
    echo "skipped: appstreamcli not installed (scripts/install-package-deps.sh)"; exit 77; }
status=0
out=$(appstreamcli validate --no-net --pedantic --no-color "$1" 2>&1) || status=$?
echo "$out"
if [ $status -ne 0 ] || grep -qE '^[EW]: ' <<<"$out"; then
    echo "FAIL: appstreamcli reports errors or warnings on $1 (exit $status)"
    exit 1
fi
grep -q 'Validation was successful' <<<"$out" || { echo "FAIL: no verdict from appstreamcli"; exit 1; }
