# shellcheck shell=bash
# The start of every test under Wine and its steps, on top of the end-to-end tests' own: the
# real plet.exe (the first argument) in a folder of its own on drive C of the run's Wine prefix,
# on the run's X server. tests/wine/run.sh sets DISPLAY, WINEPREFIX and WINE_TOOLS (the Windows
# helper programs).
# shellcheck disable=SC2059 # texts are written as printf formats (\r\n, \xNN) throughout
set -euo pipefail
: "${WINEPREFIX:?run the tests under Wine through tests/wine/run.sh}"
: "${WINE_TOOLS:?run the tests under Wine through tests/wine/run.sh}"
# shellcheck source=../e2e/helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/helpers.sh"
E2E_PROGRAM=${1:?usage: $0 PATH_TO_PLET_EXE}
E2E_TMPDIR="$WINEPREFIX/drive_c"
e2e_make_dir

# Wine starts programs and windows more slowly than the desktop does.
E2E_WAIT_SECONDS=30
# Wine's menu bar leaves less of the default window height to the grid.
# shellcheck disable=SC2034 # read by e2e_slot_y
E2E_ROW_PITCH=23
# Every Wine process is bounded: a fatal error can leave one hanging instead of ending it.
WINE_RUN_LIMIT=150

# The case's folder as the Windows program sees it: C:\zadudeded-e2e.XXXXXX.
# shellcheck disable=SC2034 # read by the tests
WINE_DIR="C:\\${E2E_DIR##*/}"

wine_cleanup() {
    if [ -n "$E2E_APP_PID" ]; then
        # timeout passes the signal on to the Windows program.
        kill "$E2E_APP_PID" 2>/dev/null || true
        wait "$E2E_APP_PID" 2>/dev/null || true
        E2E_APP_PID=""
    fi
    e2e_cleanup
}
trap wine_cleanup EXIT

wine_main_window_shown() {
    E2E_WINDOW=$(e2e_visible_window "$E2E_MAIN_WINDOW_TITLE")
}

wine_shown_or_ended() {
    e2e_visible_window "$1" >/dev/null || e2e_program_ended
}

# Starts the program in the case's folder (a portable program's settings and snippets live
# beside it) and waits for its first window: the main window, or the one whose title matches $1
# (a question asked before the main window shows). Wine now and then fails to start a program at all: one that
# ends before showing a window is started once more, and fails the case when it does so again.
# shellcheck disable=SC2120 # the title is optional
wine_start_program() {
    cp "$E2E_PROGRAM" "$E2E_DIR/plet.exe"
    wine_start_program_in "$E2E_DIR" "$@"
}

# The same for the plet.exe in the folder $1 (a Unix path), such as an installed one.
wine_start_program_in() {
    local folder=$1 first=${2:-$E2E_MAIN_WINDOW_TITLE} attempt status
    for attempt in 1 2; do
        (cd "$folder" && exec timeout -k 5 "$WINE_RUN_LIMIT" wine plet.exe) \
            >>"$E2E_DIR/program.log" 2>&1 &
        E2E_APP_PID=$!
        e2e_eventually wine_shown_or_ended "$first" ||
            e2e_program_fail "no window titled '$first' in $E2E_WAIT_SECONDS s"
        if ! e2e_program_ended; then
            # A question shown before the main window leaves E2E_WINDOW for later.
            E2E_WINDOW=$(e2e_visible_window "$E2E_MAIN_WINDOW_TITLE") || E2E_WINDOW=""
            return 0
        fi
        status=0
        wait "$E2E_APP_PID" || status=$?
        E2E_APP_PID=""
        echo "plet.exe ended with status $status before showing a window (start $attempt)" >&2
    done
    cat "$E2E_DIR/program.log" >&2
    e2e_fail "plet.exe ended before showing a window, twice"
}

# Runs one of the Windows helper programs (tests/wine/*.cpp) with the arguments given; Wine's
# own complaints go to the case's log.
wine_tool() {
    timeout -k 5 "$WINE_RUN_LIMIT" wine "$WINE_TOOLS/$1.exe" "${@:2}" 2>>"$E2E_DIR/wine.log"
}

# What an X program reads from the clipboard. The owner is a Windows program behind Wine's
# bridge, and xclip would wait for its answer without end.
wine_x_clipboard() {
    timeout 10 xclip -o -selection clipboard 2>/dev/null
}

wine_x_clipboard_holds() {
    wine_x_clipboard | cmp -s - <(printf "$1")
}

# Waits until an X program reads exactly these bytes (printf format) from the clipboard; fails
# the case with what it reads, naming the source ($2).
wine_expect_x_clipboard() {
    e2e_eventually wine_x_clipboard_holds "$1" ||
        e2e_fail "$2 gives $(wine_x_clipboard | od -c | head -n 4)"
}

# Presses slot $1 with mouse button $2 and waits for the set-up dialog, which gets the focus.
wine_open_setup() {
    local setup
    e2e_press_slot "$1" "$2"
    setup=$(e2e_eventually e2e_visible_window '^Palettra Set-up$') ||
        e2e_fail "mouse button $2 on slot $1 did not open the set-up dialog"
    e2e_focus "$setup" "the set-up dialog"
}

# Copies all of the dialog's focused field and checks that it holds these bytes (printf
# format; LF for a line break, as X programs read it).
wine_expect_field() {
    xdotool key --delay 100 ctrl+a ctrl+c
    wine_expect_x_clipboard "$1" "the focused field"
}

# Closes the set-up dialog with the keys given (Esc cancels; Enter in the caption field is OK).
wine_close_setup() {
    xdotool key --delay 100 "$@"
    e2e_eventually e2e_no_visible_window '^Palettra Set-up$' ||
        e2e_fail "the keys $* did not close the set-up dialog"
}

# Text with each LF that stands alone turned into CR LF, as Windows programs exchange it.
wine_crlf() {
    perl -0777 -pe 's/(?<!\r)\n/\r\n/g'
}

wine_clipboard_holds() {
    wine_tool windows_reader clipboard >"$E2E_DIR/clipboard" && cmp -s "$E2E_DIR/clipboard" "$1"
}

# Another X program offers this text (printf format) on the clipboard; waits until Windows
# programs see it there, with CR LF, which Wine's bridge takes a moment to notice.
wine_offer_from_x() {
    printf "$1" | xclip -i -selection clipboard
    printf "$1" | wine_crlf >"$E2E_DIR/offered"
    e2e_eventually wine_clipboard_holds "$E2E_DIR/offered" ||
        e2e_fail "Windows programs do not see what xclip offers, but
$(od -c "$E2E_DIR/clipboard" | head -n 3)"
}

wine_box_closed() {
    ! xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -qx "$2"
}

# What Ctrl+C on a message box puts on the Windows clipboard, as Windows' own boxes do: the
# title ($1), the text ($2, a printf format) and the button captions (the rest) between rules,
# each LF that stands alone turned into CR LF.
wine_box_copy() {
    local rule='---------------------------\n' buttons=""
    for caption in "${@:3}"; do buttons+="$caption   "; done
    printf -- "$rule%s\n$rule$2\n$rule%s\n$rule" "$1" "$buttons" | wine_crlf
}

# Checks what a message box says by copying it, then answers it with the key $1 and waits until
# that box has closed (the next box may carry the same title). The rest are as for
# wine_box_copy: title, text, button captions.
wine_answer_box() {
    local key=$1 title=$2 box expected="$E2E_DIR/expected_box"
    box=$(e2e_eventually e2e_visible_window "^$title\$") ||
        e2e_fail "no message box titled '$title'"
    wine_box_copy "${@:2}" >"$expected"
    e2e_focus "$box" "the box titled '$title'"
    xdotool key ctrl+c
    e2e_eventually wine_clipboard_holds "$expected" ||
        e2e_fail "the box titled '$title' says (< shown, > expected):
$(diff <(cat -A "$E2E_DIR/clipboard") <(cat -A "$expected"))"
    xdotool key "$key"
    e2e_eventually wine_box_closed "^$title\$" "$box" ||
        e2e_fail "the box titled '$title' did not close"
}

wine_menu_shown() {
    e2e_visible_window '^plet$' >/dev/null
}

wine_menu_closed() {
    ! wine_menu_shown
}

# Opens the main window's menu whose key is $1 (Alt+$1), waits until it shows (a key pressed
# before would be lost), then presses the keys that follow and waits until the menu has closed.
# Under Wine a window that has just got the focus back from another program's misses the first
# Alt key it is sent: Alt+$1 is pressed again while no menu shows.
wine_menu() {
    local attempt
    e2e_focus "$E2E_WINDOW" "the main window"
    for attempt in $(seq 1 $((E2E_WAIT_SECONDS / 3))); do
        xdotool key "alt+$1"
        if E2E_WAIT_SECONDS=3 e2e_eventually wine_menu_shown; then
            xdotool key --delay 100 "${@:2}"
            e2e_eventually wine_menu_closed || e2e_fail "the menu of Alt+$1 did not take: ${*:2}"
            return 0
        fi
        echo "Alt+$1 opened no menu at try $attempt: pressing it again" >&2
    done
    e2e_fail "Alt+$1 opened no menu"
}

# Ends the program through File > Exit, as a user does; it must end cleanly.
wine_exit_program() {
    e2e_eventually wine_main_window_shown || e2e_fail "the main window is not shown"
    wine_menu f x
    e2e_wait_for_program_end
}
