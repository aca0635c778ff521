#!/usr/bin/env bash
# A left press on a defined button puts its text on the X clipboard, where another program
# reads it with LF line breaks; a right press opens the button's set-up dialog.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
command -v xclip >/dev/null || { echo "xclip is missing: skipped"; exit 77; }

e2e_start_x
printf '[plet]\r\nButton1_Caption=Greeting\r\n' >"$E2E_DIR/plet.ini"
printf 'Hello\r\nWorld\r\n' >"$E2E_DIR/KQ1.mem"
e2e_start_program

e2e_press_slot 1 1

# The program owns the clipboard: read it while the program still runs.
clipboard_holds_the_text() {
    xclip -o -selection clipboard 2>/dev/null | cmp -s - <(printf 'Hello\nWorld\n')
}
e2e_eventually clipboard_holds_the_text ||
    e2e_fail "clipboard holds: $(xclip -o -selection clipboard 2>&1 | od -c | head -n 3)"

e2e_press_slot 1 3
setup_window=$(e2e_eventually e2e_visible_window "$E2E_SETUP_DIALOG_TITLE") ||
    e2e_fail "the set-up dialog did not open"

e2e_focus "$setup_window" "the set-up dialog"
xdotool key Escape
e2e_eventually e2e_no_visible_window "$E2E_SETUP_DIALOG_TITLE" ||
    e2e_fail "Esc did not close the set-up dialog"
e2e_file_holds "$E2E_DIR/KQ1.mem" 'Hello\r\nWorld\r\n' ||
    e2e_fail "cancelling changed KQ1.mem"

e2e_stop_program
echo "press and copy: passed"
