#!/usr/bin/env bash
# A FIFO in place of a definition file: a press shows the error box at once and the program
# stays responsive; the set-up dialog still opens after the error, and OK puts a regular file
# in the FIFO's place. A FIFO in place of the settings file holds neither the start nor the close.
# shellcheck disable=SC2059 # texts are written as printf formats (\r\n, \xNN) throughout
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
command -v xclip >/dev/null || { echo "xclip is missing: skipped"; exit 77; }

e2e_start_x
printf '[plet]\r\nButton1_Caption=Pipe\r\nButton2_Caption=Greeting\r\n' >"$E2E_DIR/plet.ini"
mkfifo "$E2E_DIR/KQ1.mem"
printf 'Hello' >"$E2E_DIR/KQ2.mem"
e2e_start_program

# The error box carries the program's title, as the main window does.
error_box() {
    local window
    for window in $(xdotool search --onlyvisible --name "$E2E_MAIN_WINDOW_TITLE" 2>/dev/null); do
        [ "$window" != "$E2E_WINDOW" ] && { echo "$window"; return 0; }
    done
    return 1
}
no_error_box() { ! error_box >/dev/null; }
dismiss_error_box() {
    local box
    box=$(e2e_eventually error_box) || e2e_fail "no error box after $1"
    e2e_focus "$box" "the error box after $1"
    xdotool key Return
    e2e_eventually no_error_box || e2e_fail "the error box after $1 did not close"
}
clipboard_holds() { xclip -o -selection clipboard 2>/dev/null | cmp -s - <(printf "$1"); }

e2e_press_slot 1 1
dismiss_error_box "a press on the FIFO"
[ -p "$E2E_DIR/KQ1.mem" ] || e2e_fail "the press changed KQ1.mem"

e2e_press_slot 2 1
e2e_eventually clipboard_holds 'Hello' ||
    e2e_fail "after the error a press copied: $(xclip -o -selection clipboard 2>&1 | head -c 80)"

e2e_press_slot 1 3
dismiss_error_box "the set-up press on the FIFO"
setup_window=$(e2e_eventually e2e_visible_window "$E2E_SETUP_DIALOG_TITLE") ||
    e2e_fail "the set-up dialog did not open after the error"
e2e_focus "$setup_window" "the set-up dialog"
xdotool key Tab
xdotool type --delay 50 'Fixed'
xdotool key shift+Tab Return
e2e_eventually e2e_no_visible_window "$E2E_SETUP_DIALOG_TITLE" || e2e_fail "Enter did not press OK"
# The files are written once the dialog has closed.
fixed() { [ -f "$E2E_DIR/KQ1.mem" ] && e2e_file_holds "$E2E_DIR/KQ1.mem" 'Fixed'; }
if ! e2e_eventually fixed; then
    e2e_fail "KQ1.mem is not a file holding the new text: $(ls -l "$E2E_DIR/KQ1.mem")"
fi
e2e_press_slot 1 1
e2e_eventually clipboard_holds 'Fixed' || e2e_fail "the repaired button did not copy its text"
e2e_stop_program

rm "$E2E_DIR/plet.ini"
mkfifo "$E2E_DIR/plet.ini"
e2e_start_program
e2e_stop_program
[ -p "$E2E_DIR/plet.ini" ] || e2e_fail "the FIFO in the settings file's place was replaced"
echo "special files: passed"
