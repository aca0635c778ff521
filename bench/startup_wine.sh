#!/usr/bin/env bash
# Times the start of the program to its main window: the Windows plet.exe under Wine beside the
# Linux release build, on one private X server, each started STARTS times (9 unless set) in an
# empty folder after one start that is not counted; prints the median and the spread. Wine's
# server stays up between starts, as it does in a desktop session.
#
# usage: bench/startup_wine.sh [plet.exe [plet]]
#   defaults: build/windows/src/gui/plet.exe (scripts/build-windows.sh) and
#   build/release/src/gui/plet (the release preset)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
windows_program="$(realpath "${1:-$root/build/windows/src/gui/plet.exe}")"
linux_program="$(realpath "${2:-$root/build/release/src/gui/plet}")"
starts=${STARTS:-9}
for program in "$windows_program" "$linux_program"; do
    [ -f "$program" ] || { echo "$program is missing: build it first" >&2; exit 2; }
done

# shellcheck source=../tests/e2e/lib.sh
source "$root/tests/e2e/lib.sh" "$linux_program"
export WINEPREFIX="$E2E_DIR/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
bench_cleanup() {
    wineserver -k 2>/dev/null || true
    e2e_cleanup
}
trap bench_cleanup EXIT
e2e_start_x
mkdir -p "$WINEPREFIX"
wineserver -p
timeout -k 5 300 wineboot --init >/dev/null 2>&1

main_window_shown() {
    xdotool search --onlyvisible --name '^Zadudeded v5\.0F$' >/dev/null 2>&1
}

# Milliseconds from the start of the program $1, copied into a new folder and started there by
# the command given after it, to its main window, polled every 10 ms; the program is then ended.
# Fails when the program ends before its window shows.
try_one_start() {
    local folder began pid
    folder=$(mktemp -d "$E2E_DIR/start.XXXXXX")
    cp "$1" "$folder/"
    began=$(date +%s%N)
    (cd "$folder" && exec timeout -k 5 120 "${@:2}" "$folder/${1##*/}") >/dev/null 2>&1 &
    pid=$!
    until main_window_shown; do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" 2>/dev/null || true
            rm -rf "$folder"
            return 1
        fi
        sleep 0.01
    done
    echo $((($(date +%s%N) - began) / 1000000))
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    for _ in $(seq 1 1000); do main_window_shown || break; sleep 0.01; done
    rm -rf "$folder"
}

# A start that failed at once (on a busy machine the X server now and then refuses a
# connection) is tried once more.
time_one_start() {
    try_one_start "$@" || try_one_start "$@" ||
        e2e_fail "$1 ended before its window showed, twice"
}

# The median and the range of STARTS starts, after one that is not counted.
report() {
    local name=$1 times
    shift
    time_one_start "$@" >/dev/null
    times=$(for _ in $(seq 1 "$starts"); do time_one_start "$@"; done | sort -n)
    echo "$name: median $(sed -n "$(((starts + 1) / 2))p" <<<"$times") ms" \
        "(fastest $(head -n 1 <<<"$times") ms, slowest $(tail -n 1 <<<"$times") ms, $starts starts)"
}

report "plet.exe under Wine" "$windows_program" wine
report "plet on Linux (xcb)" "$linux_program" \
    env QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$E2E_DIR/config"
