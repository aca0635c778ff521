#!/usr/bin/env bash
# The real program with too little memory for a big text: once it has started, prlimit bounds
# its address space to what it maps then plus half the text. A press and the set-up dialog of
# that text, and OK on it, each end in the application's error box; the program goes on, the
# clipboard keeps another program's text and the files keep their bytes.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
for tool in xclip prlimit; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: skipped"; exit 77; }
done
# The address sanitizer reserves terabytes of address space for its shadow memory, so a limit
# on the address space would stop a sanitizer build at its first step.
if grep -qa __asan_init "$E2E_PROGRAM"; then
    echo "an address-sanitizer build cannot run under an address-space limit: skipped"
    exit 77
fi

text_bytes=$((64 * 1024 * 1024))
# Accented letters make OK encode the text into a copy of its own.
LC_ALL=C awk -v limit="$text_bytes" 'BEGIN {
    while (written < limit) {
        printf "caf\351 au lait, na\357ve fa\347ade\r\n"
        written += 28
    }
}' >"$E2E_DIR/KQ1.mem"
printf 'small text' >"$E2E_DIR/KQ2.mem"
printf '[plet]\r\nButton1_Caption=Big\r\nButton2_Caption=Small\r\nView_15_Buttons_Option=1\r\n' \
    >"$E2E_DIR/plet.ini"
cp "$E2E_DIR/KQ1.mem" "$E2E_DIR/KQ1.before"
cp "$E2E_DIR/plet.ini" "$E2E_DIR/plet.before"
# A loaded machine takes a while to read and decode the text.
E2E_WAIT_SECONDS=30

e2e_start_x
printf 'before' | xclip -i -selection clipboard
e2e_start_program

limit_memory() {
    local mapped_kb
    mapped_kb=$(awk '/^VmSize:/ { print $2 }' "/proc/$E2E_APP_PID/status")
    prlimit --pid "$E2E_APP_PID" --as=$((mapped_kb * 1024 + text_bytes / 2)):
}

lift_memory_limit() {
    prlimit --pid "$E2E_APP_PID" --as=unlimited:
}

# The error box has the main window's title; it is the other window of that name.
error_box() {
    local window
    for window in $(xdotool search --onlyvisible --name "$E2E_MAIN_WINDOW_TITLE" 2>/dev/null); do
        [ "$window" != "$E2E_WINDOW" ] && echo "$window" && return 0
    done
    return 1
}

# Waits for the error box that `what` ends in and closes it with Enter.
# Reading and keeping a text this size before the memory runs out takes a while on a busy
# machine: the box gets a longer deadline than other steps.
expect_error_box() {
    local what=$1 box
    box=$(E2E_WAIT_SECONDS=30 e2e_eventually error_box) || e2e_fail "$what showed no error box"
    e2e_focus "$box" "the error box after $what"
    xdotool key Return
    e2e_eventually e2e_no_visible_window_id "$box" || e2e_fail "Enter did not close the error box"
    kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program ended after $what"
}

e2e_no_visible_window_id() {
    ! xdotool search --onlyvisible --name "$E2E_MAIN_WINDOW_TITLE" 2>/dev/null | grep -qx "$1"
}

clipboard_holds() {
    xclip -o -selection clipboard 2>/dev/null | cmp -s - <(printf '%s' "$1")
}

setup_open() {
    e2e_visible_window "$E2E_SETUP_DIALOG_TITLE" >/dev/null
}

limit_memory
e2e_press_slot 1 1
expect_error_box "a press on the big text"
clipboard_holds before || e2e_fail "the failed press changed the clipboard"

e2e_press_slot 1 3
expect_error_box "opening the set-up dialog of the big text"
setup_open && e2e_fail "the set-up dialog opened without the text"

lift_memory_limit
e2e_press_slot 1 3
e2e_eventually setup_open || e2e_fail "the set-up dialog did not open with room for the text"
limit_memory
e2e_focus "$(e2e_visible_window "$E2E_SETUP_DIALOG_TITLE")" "the set-up dialog"
xdotool key ctrl+a type Renamed
xdotool key Return
expect_error_box "OK on the big text"
# The dialog comes back with what the user typed, to try again or to cancel.
dialog=$(e2e_eventually e2e_visible_window "$E2E_SETUP_DIALOG_TITLE") ||
    e2e_fail "the set-up dialog did not come back after the failed OK"
e2e_focus "$dialog" "the set-up dialog after the failed OK"
xdotool key Escape
e2e_eventually e2e_no_visible_window "$E2E_SETUP_DIALOG_TITLE" || e2e_fail "Esc did not cancel"
lift_memory_limit

cmp -s "$E2E_DIR/KQ1.mem" "$E2E_DIR/KQ1.before" || e2e_fail "KQ1.mem changed"
cmp -s "$E2E_DIR/plet.ini" "$E2E_DIR/plet.before" || e2e_fail "plet.ini changed"
clipboard_holds before || e2e_fail "the clipboard changed"

# The program still works.
e2e_press_slot 2 1
e2e_eventually clipboard_holds 'small text' || e2e_fail "a press after the failures copied nothing"
e2e_stop_program
echo "out of memory: passed"
