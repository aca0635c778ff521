#!/usr/bin/env bash
# Cross-builds the core, the Windows backends, the windows and their tests with MinGW-w64 (the
# windows against the static Qt of scripts/qt-mingw.sh) and runs them under Wine in a throwaway
# prefix. Usage: tests/win32/run.sh [build directory]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build/windows-tests}"

bash "$root/scripts/install-deps.sh" cmake ninja-build g++-mingw-w64-x86-64-posix wine64 \
    googletest qt6-base-dev qt6-base-dev-tools fonts-liberation
qt_prefix=$(bash "$root/scripts/qt-mingw.sh")

# Set before building too: nothing here may wait on a dialog or reach a real prefix.
WINEPREFIX="$(mktemp -d)"
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
}
trap cleanup EXIT

# No build type: no optimising and no debug information keeps the static test programs quick
# to compile and link.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE= \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-toolchain.cmake" \
      -DCMAKE_PREFIX_PATH="$qt_prefix" -DQT_HOST_PATH=/usr -DZADUDEDED_BUILD_BENCH=OFF \
      -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$build" -j2

# A server that stays up between the test programs keeps each start short.
wineserver -p
timeout 120 wineboot --init >/dev/null 2>&1

# Wine's own errors are shown from here on, so a program it failed to start says why.
export WINEDEBUG=fixme-all
if ctest --test-dir "$build" --output-on-failure -j2; then
    exit 0
fi
# Wine now and then fails to start a program at all (no output, at once). A fault of ours
# fails again; a failure of the emulator does not, and is reported above all the same.
echo "Some Windows tests failed; running those once more, one at a time."
ctest --test-dir "$build" --output-on-failure --rerun-failed
