#!/usr/bin/env bash
# prepare-wine-prefix.sh maps the Chinese faces to WenQuanYi Zen Hei by name,
# whatever other Chinese fonts the machine has, and stops with a message
# naming the package on a machine without it. Wine itself is a stand-in here:
# only the registry file the script writes is checked.
set -euo pipefail
script=${1:?prepare-wine-prefix.sh}
zenhei=$(fc-list ":family=WenQuanYi Zen Hei" file | head -n 1 | sed "s/: *$//")
[ -n "$zenhei" ] || { echo "FAIL: WenQuanYi Zen Hei is not installed" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/bin" "$work/zenhei" "$work/fallback"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/wine"
cp "$work/bin/wine" "$work/bin/wineserver"
chmod +x "$work/bin/wine" "$work/bin/wineserver"
ln -s "$zenhei" "$work/zenhei/"
# A Chinese font whose family sorts first, as Droid Sans Fallback does: a copy
# of the same file, renamed when fontconfig scans it.
ln -s "$zenhei" "$work/fallback/fallback.ttc"

fonts_conf() { # the font folders fontconfig sees
    echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>'
    for dir; do echo "<dir>$work/$dir</dir>"; done
    echo "<cachedir>$work/cache</cachedir>"
    echo '<match target="scan"><test name="file" compare="contains"><string>/fallback/</string></test>'
    echo '<edit name="family" mode="assign" binding="strong"><string>Droid Sans Fallback</string></edit></match>'
    echo '</fontconfig>'
}

# With both fonts: every face goes to WenQuanYi Zen Hei.
fonts_conf zenhei fallback >"$work/both.conf"
FONTCONFIG_FILE="$work/both.conf" fc-list :lang=zh family | sort | head -n 1 | grep -q "Droid Sans Fallback" ||
    { echo "FAIL: the stand-in fallback font does not sort first" >&2; exit 1; }
mkdir "$work/prefix"
FONTCONFIG_FILE="$work/both.conf" WINEPREFIX="$work/prefix" "$script" "$work/bin/wine"
reg=$(iconv -f UTF-16LE -t UTF-8 "$work/prefix/voltaro-fonts.reg")
for face in 宋体 微软雅黑; do
    grep -qF "\"$face\"=\"WenQuanYi Zen Hei\"" <<<"$reg" ||
        { echo "FAIL: $face is not mapped to WenQuanYi Zen Hei:" >&2; echo "$reg" >&2; exit 1; }
done
if grep -q "Droid" <<<"$reg"; then
    echo "FAIL: the fallback font was used" >&2
    exit 1
fi

# Without WenQuanYi Zen Hei: a clear refusal.
fonts_conf fallback >"$work/fallback.conf"
if FONTCONFIG_FILE="$work/fallback.conf" WINEPREFIX="$work/prefix2" "$script" "$work/bin/wine" 2>"$work/err"; then
    echo "FAIL: the prefix was prepared without WenQuanYi Zen Hei" >&2
    exit 1
fi
cat "$work/err"
grep -q "fonts-wqy-zenhei" "$work/err" || { echo "FAIL: the message names no package" >&2; exit 1; }
echo "OK"
