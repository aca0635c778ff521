#!/usr/bin/env bash
# The Windows portable zip holds the program and its two texts in one folder, nothing named like
# the user's own files, the texts with Windows line breaks, and a plet.exe that starts without a
# window of its own behind it and needs no DLL beyond Windows' own.
# Usage: windows_zip_test.sh ZIP
set -euo pipefail
zip=${1:?usage: $0 ZIP}
root="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d /tmp/zadudeded-zip.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

[ -f "$zip" ] || fail "no zip at $zip"
folder=$(basename "$zip" .zip)
entries=$(unzip -Z1 "$zip" | grep -v '/$' | sort)

if grep -Eiq '(^|/)(plet\.ini|kq[^/]*\.mem)$' <<<"$entries"; then
    fail "the zip holds a file named like the user's own: $(grep -Ei 'plet\.ini|kq' <<<"$entries")"
fi
expected=$(printf '%s\n' "$folder/catalog.txt" "$folder/plet.exe" "$folder/plet.txt")
[ "$entries" = "$expected" ] || fail "the zip holds:
$entries
instead of:
$expected"

unzip -q "$zip" -d "$work"
for text in plet.txt catalog.txt; do
    python3 - "$work/$folder/$text" <<'PY' || fail "$text has line breaks other than CR LF"
import sys
data = open(sys.argv[1], "rb").read()
breaks = data.count(b"\r\n")
sys.exit(0 if breaks and data.count(b"\n") == breaks and data.count(b"\r") == breaks else 1)
PY
    cmp -s "$work/$folder/$text" "$root/docs/$text" || fail "$text is not docs/$text"
done

exe="$work/$folder/plet.exe"
headers=$(x86_64-w64-mingw32-objdump -p "$exe")
grep -q '^Magic.*(PE32+)' <<<"$headers" || fail "plet.exe is not a 64-bit Windows program"
grep -q '^Subsystem.*(Windows GUI)' <<<"$headers" || fail "plet.exe opens a console window"

# What every Windows from 8.1 on brings; the api-ms-win-* API sets it resolves itself.
allowed=(advapi32 authz bcrypt comctl32 comdlg32 crypt32 d3d11 d3d9 dwmapi dwrite dxgi gdi32
         imm32 kernel32 msvcrt netapi32 ntdll ole32 oleaut32 secur32 setupapi shcore shell32
         shlwapi user32 userenv uxtheme version winmm ws2_32 wtsapi32)
imports=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | tr '[:upper:]' '[:lower:]')
[ -n "$imports" ] || fail "objdump lists no imported DLL for plet.exe"
for dll in $imports; do
    [[ $dll == api-ms-win-* ]] || printf '%s.dll\n' "${allowed[@]}" | grep -qxF "$dll" ||
        fail "plet.exe needs $dll, which Windows does not bring"
done

# The version information and the manifest Windows reads before the program starts.
wide_strings=$(x86_64-w64-mingw32-strings -el "$exe")
for text in "Quorl Software" "Zadudeded" "5.0F" "plet.exe"; do
    grep -qxF "$text" <<<"$wide_strings" ||
        fail "plet.exe's version information lacks \"$text\""
done
for text in PerMonitorV2 'level="asInvoker"' Microsoft.Windows.Common-Controls; do
    grep -aqF "$text" "$exe" || fail "plet.exe's manifest lacks $text"
done
echo "windows zip: passed"
