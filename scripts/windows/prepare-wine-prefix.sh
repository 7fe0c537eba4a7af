#!/usr/bin/env bash
# Creates a Wine prefix for running Voltaro's Windows programs: 64-bit, no
# Mono or Gecko installers, and the Chinese faces the program asks for
# ("宋体", "微软雅黑", and the system's dialog fonts for the Chinese menu and
# message box texts) mapped to WenQuanYi Zen Hei (fonts-wqy-zenhei), which has
# Latin letters too: taken by name, since other Chinese fonts on the machine
# may have none (Droid Sans Fallback), and Wine would draw "U总" as a box and 总.
# Usage: WINEPREFIX=folder prepare-wine-prefix.sh WINE
set -euo pipefail
wine=${1:?wine loader}
: "${WINEPREFIX:?set WINEPREFIX}"
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

cjk="WenQuanYi Zen Hei"
cjk_file=$(fc-list ":family=$cjk" file | head -n 1 | sed "s/: *$//")
if [ -z "$cjk_file" ]; then
    echo "the font $cjk is not installed (Debian: fonts-wqy-zenhei)" >&2
    exit 1
fi

"$wine" wineboot -i >/dev/null 2>&1
# A REG_MULTI_SZ value as regedit writes it: UTF-16LE bytes, two NULs at the end.
multi_sz() { printf '%s\0\0' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -tx1 -v | tr -s ' \n' ',' | sed 's/^,//; s/,$//'; }
{
    printf 'Windows Registry Editor Version 5.00\r\n\r\n'
    printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
    for face in 宋体 新宋体 微软雅黑 SimSun NSimSun "Microsoft YaHei"; do
        printf '"%s"="%s"\r\n' "$face" "$cjk"
    done
    # Menus, buttons and message boxes use the system's dialog fonts, which
    # have no Chinese glyphs: link the CJK font behind them, as Chinese
    # Windows does.
    printf '\r\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink]\r\n'
    link=$(multi_sz "$(basename "$cjk_file"),$cjk")
    for face in Tahoma "Microsoft Sans Serif" "MS Shell Dlg" "MS Shell Dlg 2" "Segoe UI"; do
        printf '"%s"=hex(7):%s\r\n' "$face" "$link"
    done
    printf '\r\n'
} | iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } >"$WINEPREFIX/voltaro-fonts.reg"
(cd "$WINEPREFIX" && "$wine" regedit /S voltaro-fonts.reg >/dev/null 2>&1)
"$(dirname "$wine")/wineserver" -w 2>/dev/null || wineserver -w
