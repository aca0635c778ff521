#!/usr/bin/env bash
# Peak resident memory of the real program on a private X server, measured by /usr/bin/time:
# the idle program, a left press that copies a big text (and another program pasting it), and
# the set-up dialog opened on that text and closed with OK after renaming the button. Each runs
# in a program of its own, on generated texts of 100 and 200 MB: plain ASCII, and Windows-1252
# with accented words (which takes the decoding and encoding paths). Printed in megabytes: the
# peak, its cost over the idle program, that cost against the text's size, and what the
# program still holds over the idle program once it has settled.
#
# usage: bench/memory.sh [path/to/plet]
#   without a path the release preset is configured and built; SIZES="100" and
#   KINDS="plain" for fewer runs
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-}
if [[ -z $program ]]; then
    (cd "$source_dir" && cmake --preset release >/dev/null &&
        cmake --build --preset release --target plet >/dev/null)
    program=$source_dir/build/release/src/gui/plet
fi
sizes=${SIZES:-100 200}
kinds=${KINDS:-plain accented}
for tool in Xvfb xdotool xclip /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 2; }
done

set -- "$program"
# shellcheck source=../tests/e2e/lib.sh
source "$source_dir/tests/e2e/lib.sh"
# A big text takes a while to read, copy and paste on a loaded machine.
# shellcheck disable=SC2034 # read by the shared steps
E2E_WAIT_SECONDS=120
report="$E2E_DIR/time.txt"
# shellcheck disable=SC2034 # read by the shared steps
E2E_LAUNCHER=(/usr/bin/time -v -o "$report")

# Lines of 4 to 14 words with CR LF breaks, as the program stores a snippet; "accented" puts
# Windows-1252 words among them.
generate_text() {
    local kind=$1 megabytes=$2 file=$3 vocabulary
    vocabulary="the quick brown fox jumps over a lazy dog while snippets wait on buttons"
    [[ $kind == accented ]] && vocabulary="$vocabulary caf"$'\xE9'" na"$'\xEF'"ve fa"$'\xE7'"ade"
    LC_ALL=C awk -v limit=$((megabytes * 1000000)) -v vocabulary="$vocabulary" 'BEGIN {
        srand(1)
        count = split(vocabulary, words)
        while (written < limit) {
            line = words[1 + int(rand() * count)]
            for (n = 3 + int(rand() * 11); n > 0; n--) line = line " " words[1 + int(rand() * count)]
            printf "%s\r\n", line
            written += length(line) + 2
        }
    }' >"$file"
}

# The program under /usr/bin/time is that command's child.
program_pid() {
    local children
    children=$(cat "/proc/$E2E_APP_PID/task/$E2E_APP_PID/children" 2>/dev/null) || return 1
    [ -n "$children" ] && echo "${children%% *}"
}

resident_kilobytes() {
    awk '/^VmRSS:/ { print $2 }' "/proc/$(program_pid)/status"
}

# True once two looks in a row find the same resident size: the program has finished the
# command and given back what it frees.
last_resident=""
resident_settled() {
    local now
    now=$(resident_kilobytes)
    [[ $now == "$last_resident" ]] && return 0
    last_resident=$now
    sleep 0.4
    return 1
}

peak_kilobytes() {
    awk -F': ' '/Maximum resident set size/ { print $2 }' "$report"
}

start() {
    printf '[plet]\r\nButton1_Caption=Big\r\nView_15_Buttons_Option=1\r\n' >"$E2E_DIR/plet.ini"
    e2e_start_program
    e2e_eventually program_pid >/dev/null || e2e_fail "the program did not start under time"
}

stop() {
    kill -TERM "$(program_pid)"
    e2e_wait_for_program_end
}

held_after_settling() {
    last_resident=""
    e2e_eventually resident_settled || e2e_fail "the program's memory did not settle"
    resident_kilobytes
}

clipboard_offers_text() {
    xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -q UTF8_STRING
}

dialog_open() {
    e2e_visible_window '^Palettra Set-up$' >/dev/null
}

caption_stored() {
    grep -q $'^Button1_Caption=Renamed\r$' "$E2E_DIR/plet.ini"
}

megabytes() {
    echo $((($1 + 512) / 1024))
}

# The peak against the idle program's peak, what is held against its settled size.
row() {
    local what=$1 text_kb=$2 peak_kb=$3 held_kb=$4
    local cost=$((peak_kb - idle_peak))
    printf '%-40s %8s %8s %9s %8s\n' "$what" "$(megabytes "$peak_kb")" "$(megabytes "$cost")" \
        "$(awk -v c="$cost" -v t="$text_kb" 'BEGIN { printf "%.2f", c / t }')" \
        "$(megabytes $((held_kb - idle_resident)))"
}

e2e_start_x
rm -f "$E2E_DIR/KQ1.mem"
start
idle_resident=$(held_after_settling)
stop
idle_peak=$(peak_kilobytes)
printf '%-40s %8s %8s %9s %8s\n' "" "peak MB" "cost MB" "cost/text" "held MB"
printf '%-40s %8s\n' "idle" "$(megabytes "$idle_peak")"

for kind in $kinds; do
    for size in $sizes; do
        generate_text "$kind" "$size" "$E2E_DIR/KQ1.mem"
        text_kb=$(($(stat -c %s "$E2E_DIR/KQ1.mem") / 1024))
        # The clipboard has LF breaks and UTF-8, which takes two bytes for each accented letter.
        expected_paste=$(tr -d '\r' <"$E2E_DIR/KQ1.mem" | iconv -f WINDOWS-1252 -t UTF-8 | wc -c)

        start
        e2e_press_slot 1 1
        e2e_eventually clipboard_offers_text || e2e_fail "the press put no text on the clipboard"
        pasted=$(xclip -o -selection clipboard | wc -c)
        [ "$pasted" -eq "$expected_paste" ] || e2e_fail "$pasted bytes pasted, not $expected_paste"
        held=$(held_after_settling)
        stop
        row "press and paste, $size MB $kind" "$text_kb" "$(peak_kilobytes)" "$held"

        start
        e2e_press_slot 1 3
        e2e_eventually dialog_open || e2e_fail "the set-up dialog did not open"
        xdotool windowfocus --sync "$(e2e_visible_window '^Palettra Set-up$')" \
            key ctrl+a type Renamed
        xdotool key Return
        e2e_eventually caption_stored || e2e_fail "OK stored nothing"
        held=$(held_after_settling)
        stop
        row "set-up open and OK, $size MB $kind" "$text_kb" "$(peak_kilobytes)" "$held"
    done
done
