#!/usr/bin/env bash
# The package's control fields: name, version, the Depends line computed from
# the binary together with a CJK font, and the fields a package index shows.
#   deb_control_test.sh PACKAGE.deb VERSION HOMEPAGE
set -euo pipefail
deb=$1
version=$2
homepage=$3
field() { dpkg-deb -f "$deb" "$1"; }
dpkg-deb -I "$deb" control
fail=0
check() { # name, actual, expected regex
    if ! grep -Eq "$3" <<<"$2"; then echo "FAIL: $1 is \"$2\", expected /$3/"; fail=1; fi
}
check Package "$(field Package)" '^voltaro$'
check Version "$(field Version)" "^${version//./\\.}\$"
check Architecture "$(field Architecture)" "^$(dpkg --print-architecture)\$"
check Section "$(field Section)" '^electronics$'
check Priority "$(field Priority)" '^optional$'
check Homepage "$(field Homepage)" "^${homepage//./\\.}\$"
check Maintainer "$(field Maintainer)" '^[^<>]+ <[^<> ]+@[^<> ]+>$'
depends=$(field Depends)
# The font alternative, and the libraries that dpkg-shlibdeps found in the
# binary (wxWidgets' GUI library among them).
check Depends "$depends" '(^|, )fonts-wqy-zenhei \| fonts-noto-cjk(,|$)'
check Depends "$depends" '(^|, )libwxgtk3\.2-1 \(>= [^)]+\)'
check Depends "$depends" '(^|, )libc6 \(>= [^)]+\)'
check Depends "$depends" '(^|, )libstdc\+\+6 \(>= [^)]+\)'
description=$(field Description)
check Description "$(head -n 1 <<<"$description")" '^[a-z].{10,79}$'
check Description "$(sed -n 2p <<<"$description")" '^ .{20,}'
exit $fail
