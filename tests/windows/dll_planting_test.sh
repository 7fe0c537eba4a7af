#!/usr/bin/env bash
# The program loads Windows DLLs only from the system folder: DLLs planted
# beside voltaro.exe (a Downloads folder) and in the current folder, named
# like every DLL the program imports that is not a KnownDLL, are never
# loaded. Each planted DLL exports the functions the program imports from it
# as stubs and writes a marker file when it is loaded; Wine is told to prefer
# such native DLLs (WINEDLLOVERRIDES ...=n,b), which is what Windows does for
# every DLL that is not a KnownDLL. The program must start, show its window
# and end when it is closed, with no marker written. A probe that loads the
# same names in the default search order must find the planted DLLs, so that
# the test cannot pass by planting nothing that would be loaded.
#
# Usage: dll_planting_test.sh WINE VOLTARO_EXE OBJDUMP CC CLOSE_WINDOW_EXE
#            DELAY_LIB_DIR "DELAY_LOADED_NAMES" "KNOWN_DLLS"
# (names without .dll, separated by ; or spaces; KNOWN_DLLS are those Windows
# never takes from the program's folder: cmake/WindowsDelayLoad.cmake.)
set -euo pipefail
wine=$1 exe=$2 objdump=$3 cc=$4 close_window=$5 delay_dir=$6
delayed=${7//;/ }
known=" ${8//;/ } "
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/voltaro-planting.XXXXXX")
trap 'rm -rf "$work"' EXIT
folder=$work/Downloads
mkdir -p "$folder" "$work/stubs"
cp "$exe" "$folder/voltaro.exe"

# DLL -> the functions the program takes from it: ordinary imports from the
# import table, delay-loaded ones from their delay-load import library's list
# (GNU ld leaves the delay-import directory out of the PE header, so objdump
# does not list them).
declare -A functions
dll=""
while IFS= read -r line; do
    case $line in
        *"DLL Name: "*) dll=$(echo "${line#*DLL Name: }" | tr -d '\r' | tr 'A-Z' 'a-z')
                        functions[$dll]="" ;;
        *) if [ -n "$dll" ] && [[ $line =~ ^[[:space:]]+[0-9a-f]+[[:space:]]+[0-9]+[[:space:]]+([A-Za-z_][A-Za-z0-9_@]*)$ ]]; then
               functions[$dll]+=" ${BASH_REMATCH[1]}"
           fi ;;
    esac
done < <("$objdump" -p "$exe")
for name in $delayed; do
    def=$delay_dir/lib$name.def
    [ -f "$def" ] || { echo "no list of $name's functions: $def"; exit 1; }
    dll=$(sed -n '1s/^LIBRARY //p' "$def" | tr -d '\r' | tr 'A-Z' 'a-z')
    functions[$dll]=$(sed -n '3,$p' "$def" | tr -d ' \r' | tr '\n' ' ')
done

# One stub for every name: it writes <its path>.loaded when it is loaded.
cat >"$work/stubs/stub.c" <<'STUB'
#include <windows.h>
BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID reserved)
{
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH) {
        wchar_t path[MAX_PATH + 16];
        DWORD n = GetModuleFileNameW(self, path, MAX_PATH);
        lstrcpyW(path + n, L".loaded");
        CloseHandle(CreateFileW(path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL));
    }
    return TRUE;
}
int stub(void) { return 0; }
STUB
planted=()
for dll in "${!functions[@]}"; do
    [[ $known == *" ${dll%.dll} "* ]] && continue
    planted+=("$dll")
    {
        echo "LIBRARY $dll"
        echo "EXPORTS"
        for f in ${functions[$dll]}; do echo "  $f=stub"; done
    } >"$work/stubs/$dll.def"
    "$cc" -shared -o "$folder/$dll" "$work/stubs/stub.c" "$work/stubs/$dll.def"
done
if [ ${#planted[@]} -eq 0 ]; then
    echo "nothing to plant: the program imports only KnownDLLs?"
    exit 1
fi
echo "planted beside voltaro.exe: ${planted[*]}"
overrides=$(IFS=,; echo "${planted[*]%.dll}")=n,b
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}$overrides"

failed=0
# The program, started from its own folder (so that folder is also the
# current one): it must work and load none of them.
if ! (cd "$folder" && "$here/../app/close_exits_cleanly.sh" "$folder/voltaro.exe" "$close_window" "$wine"); then
    echo "the program did not start, show its window and end with the DLLs beside it"
    failed=1
fi
for dll in "${planted[@]}"; do
    if [ -e "$folder/$dll.loaded" ]; then
        echo "LOADED: the planted $dll beside voltaro.exe"
        failed=1
    else
        echo "ok: the planted $dll was not loaded"
    fi
done
rm -f "$folder"/*.loaded

# The probe: the default search order finds every planted DLL.
{
    echo '#include <windows.h>'
    echo 'int main(int argc, char** argv) { for (int i = 1; i < argc; ++i) LoadLibraryA(argv[i]); return 0; }'
} >"$work/probe.c"
"$cc" -o "$folder/probe.exe" "$work/probe.c"
(cd "$folder" && "$wine" "$folder/probe.exe" "${planted[@]}" >/dev/null 2>&1) || true
for dll in "${planted[@]}"; do
    if [ ! -e "$folder/$dll.loaded" ]; then
        echo "the probe did not load the planted $dll either: the test plants nothing that counts"
        failed=1
    fi
done
[ "$failed" -eq 0 ] && echo "passed: no planted DLL loaded; the probe loaded all ${#planted[@]}"
exit "$failed"
