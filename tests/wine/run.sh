#!/usr/bin/env bash
# The real plet.exe under Wine on a private X server, driven from outside as a Windows user
# would drive it: every tests/wine/*_test.sh runs in a folder of its own on drive C of one fresh
# Wine prefix. Skipped (77) only when Wine or Xvfb is missing.
# Usage: tests/wine/run.sh [plet.exe [case...]]
#   plet.exe defaults to build/windows/src/gui/plet.exe; a case is a test's name without
#   "_test.sh" (press_copy), all of them by default. The installer case runs only when
#   WINE_SETUP names the installer, best alone, so that it meets a fresh prefix.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
program="$(realpath "${1:-$root/build/windows/src/gui/plet.exe}")"
[ -f "$program" ] || { echo "$program is missing: run scripts/build-windows.sh first" >&2; exit 1; }

bash "$root/scripts/install-deps.sh" wine64 xvfb xauth xdotool xclip \
    g++-mingw-w64-x86-64-posix || echo "Some packages could not be installed." >&2
for tool in wine Xvfb; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: skipped"; exit 77; }
done

# The run's folder holds the prefix and the helper programs; the X server is the run's too, as
# Wine's desktop process, which bridges the clipboard to X, stays connected to one display.
# shellcheck source=../e2e/helpers.sh
source "$root/tests/e2e/helpers.sh"
E2E_PROGRAM=$program
e2e_make_dir
export WINEPREFIX="$E2E_DIR/prefix" WINE_TOOLS="$E2E_DIR/tools"
# Offline, Wine would offer to install .NET and a browser engine.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
run_cleanup() {
    wineserver -k 2>/dev/null || true
    e2e_cleanup
}
trap run_cleanup EXIT

mkdir -p "$WINE_TOOLS"
x86_64-w64-mingw32-g++-posix -std=c++20 -O1 -Wall -Wextra -Werror -municode -static \
    -o "$WINE_TOOLS/windows_reader.exe" "$here/windows_reader.cpp"

e2e_start_x
# One server for the whole run keeps each start short. The first start of a prefix is Wine's
# own set-up, which is retried once in a new prefix when it fails.
start_wine() {
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wineserver -p && timeout -k 5 300 wineboot --init >"$E2E_DIR/wineboot.log" 2>&1
}
if ! start_wine; then
    echo "Wine did not set up its prefix; once more." >&2
    cat "$E2E_DIR/wineboot.log" >&2
    wineserver -k 2>/dev/null || true
    if ! start_wine; then
        cat "$E2E_DIR/wineboot.log" >&2
        e2e_fail "Wine did not set up its prefix, twice"
    fi
fi
# Wine's own errors are shown from here on, so a program it failed to start says why.
export WINEDEBUG=fixme-all

case_scripts=("$here"/*_test.sh)
if [ $# -gt 1 ]; then
    case_scripts=()
    for name in "${@:2}"; do
        [ -f "$here/${name}_test.sh" ] || e2e_fail "no test $here/${name}_test.sh"
        case_scripts+=("$here/${name}_test.sh")
    done
fi
failed=()
for case_script in "${case_scripts[@]}"; do
    name=$(basename "$case_script" .sh)
    started=$SECONDS
    status=0
    # Each wait inside a case has its own deadline; this bounds the case as a whole.
    timeout -k 10 300 bash "$case_script" "$program" || status=$?
    case $status in
        0) echo "PASS $name ($((SECONDS - started)) s)" ;;
        77) echo "SKIP $name" ;;
        *) echo "FAIL $name (status $status, $((SECONDS - started)) s)"; failed+=("$name") ;;
    esac
done
[ ${#failed[@]} -eq 0 ] || e2e_fail "under Wine: ${failed[*]}"
echo "Wine tests: passed"
