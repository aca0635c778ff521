#!/usr/bin/env bash
# Start-up of the program against the floor, the least a Qt Widgets window with a menu bar and
# 60 push buttons costs (bench/startup_floor.cpp), side by side on one private X server: the
# time from exec to the first mapped window and the resident memory once idle, both measured
# from outside by bench/startup_probe. The two alternate, STARTS times each (9 unless set)
# after one start each that is not counted, every start a fresh copy in an empty folder (the
# program keeps its files beside itself). Prints the medians, the ratios and the load; the
# processor time to the window moves far less with the load than the time does.
#
# usage: bench/startup.sh [BUILD_DIRECTORY]
#   without a directory the bench preset is configured and built into build/bench
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
command -v Xvfb >/dev/null || { echo "Xvfb is missing (scripts/install-deps.sh)" >&2; exit 2; }
build=${1:-}
starts=${STARTS:-9}
[ "$starts" -ge 7 ] || { echo "STARTS must be at least 7 for a median" >&2; exit 2; }
if [[ -z $build ]]; then
    (cd "$root" && cmake --preset bench >/dev/null &&
        cmake --build --preset bench --target plet startup_floor startup_probe >/dev/null)
    build=$root/build/bench
fi
program=$build/src/gui/plet
floor=$build/bench/startup_floor
probe=$build/bench/startup_probe
for file in "$program" "$floor" "$probe"; do
    [ -x "$file" ] || { echo "$file is missing: build it first" >&2; exit 2; }
done

# shellcheck source=../tests/e2e/lib.sh
source "$root/tests/e2e/lib.sh" "$program"
e2e_start_x
export XDG_RUNTIME_DIR="$E2E_DIR/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One start of the program $1, copied into an empty folder: "<milliseconds> <processor
# milliseconds> <kilobytes>".
try_one_start() {
    local folder result
    folder=$(mktemp -d "$E2E_DIR/start.XXXXXX")
    cp "$1" "$folder/"
    result=$(env XDG_CONFIG_HOME="$E2E_DIR/config" QT_QPA_PLATFORM=xcb \
        "$probe" "$folder" "$folder/${1##*/}") || { rm -rf "$folder"; return 1; }
    rm -rf "$folder"
    echo "$result"
}

# A start that failed (on a busy machine the X server now and then refuses a connection) is
# tried once more.
one_start() {
    try_one_start "$1" || try_one_start "$1" || e2e_fail "$1 showed no window, twice"
}

median() {
    sort -n | sed -n "$(((starts + 1) / 2))p"
}

one_start "$floor" >/dev/null
one_start "$program" >/dev/null
: >"$E2E_DIR/floor" && : >"$E2E_DIR/plet"
for _ in $(seq 1 "$starts"); do
    one_start "$floor" >>"$E2E_DIR/floor"
    one_start "$program" >>"$E2E_DIR/plet"
done

column_median() {
    cut -d' ' -f"$2" "$E2E_DIR/$1" | median
}

printf '%-8s %10s %14s %14s %12s\n' "" "median ms" "range ms" "processor ms" "idle RSS MB"
for name in floor plet; do
    times=$(cut -d' ' -f1 "$E2E_DIR/$name" | sort -n)
    printf '%-8s %10s %14s %14s %12s\n' "$name" "$(median <<<"$times")" \
        "$(head -n 1 <<<"$times")-$(tail -n 1 <<<"$times")" "$(column_median "$name" 2)" \
        "$(awk -v k="$(column_median "$name" 3)" 'BEGIN { printf "%.1f", k / 1024 }')"
done
awk -v p="$(column_median plet 1)" -v f="$(column_median floor 1)" \
    -v pp="$(column_median plet 2)" -v fp="$(column_median floor 2)" \
    'BEGIN { printf "ratio    %10.2f %14s %14.2f   (goal: at most 1.50)\n", p / f, "", pp / fp }'
echo "$starts starts each, alternating; load average $(cut -d' ' -f1-3 /proc/loadavg)" \
    "on $(nproc) cores"
