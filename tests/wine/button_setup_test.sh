#!/usr/bin/env bash
# The set-up dialog driven by keyboard: a right press opens it on the button's caption and text,
# Esc leaves everything as it was; a caption and two lines typed for an empty button are stored
# byte for byte: CR LF between the lines, none added at the end, no mark.
source "$(dirname "$0")/lib.sh"

printf '[plet]\r\nButton1_Caption=Old caption\r\n' >"$E2E_DIR/plet.ini"
printf 'old text\r\n' >"$E2E_DIR/KQ1.mem"
wine_start_program

x_clipboard_holds() {
    wine_x_clipboard | cmp -s - <(printf "$1")
}

# The dialog opens with the caption field focused: copying all of a field shows what it holds.
e2e_press_slot 1 3
setup=$(e2e_eventually e2e_visible_window '^Palettra Set-up$') ||
    e2e_fail "a right press did not open the set-up dialog"
xdotool windowfocus --sync "$setup"
xdotool key --delay 100 ctrl+a ctrl+c
e2e_eventually x_clipboard_holds 'Old caption' ||
    e2e_fail "the caption field holds $(wine_x_clipboard | od -c | head -n 3)"
xdotool type --delay 50 'Changed'
xdotool key --delay 100 Tab ctrl+a ctrl+c
e2e_eventually x_clipboard_holds 'old text\n' ||
    e2e_fail "the text box holds $(wine_x_clipboard | od -c | head -n 3)"
xdotool type --delay 50 'Changed'
xdotool key Escape
e2e_eventually e2e_no_visible_window '^Palettra Set-up$' || e2e_fail "Esc did not close the dialog"
e2e_file_holds "$E2E_DIR/KQ1.mem" 'old text\r\n' || e2e_fail "cancelling changed KQ1.mem"
grep -q $'^Button1_Caption=Old caption\r$' "$E2E_DIR/plet.ini" || e2e_fail "cancelling changed the caption"

# A left press on an empty button opens the dialog too; Tab leads into the text box, where
# Enter starts a new line; back in the caption field, Enter presses OK.
e2e_press_slot 2 1
setup=$(e2e_eventually e2e_visible_window '^Palettra Set-up$') ||
    e2e_fail "a left press on an empty button did not open the set-up dialog"
xdotool windowfocus --sync "$setup"
xdotool type --delay 50 'Note 7'
xdotool key Tab
xdotool type --delay 50 'line one'
xdotool key Return
xdotool type --delay 50 'line two; 50% off!'
xdotool key shift+Tab Return
e2e_eventually e2e_no_visible_window '^Palettra Set-up$' || e2e_fail "Enter did not press OK"
e2e_file_holds "$E2E_DIR/KQ2.mem" 'line one\r\nline two; 50%% off!' ||
    e2e_fail "KQ2.mem holds $(od -c "$E2E_DIR/KQ2.mem" | head -n 3)"
e2e_file_holds "$E2E_DIR/plet.ini" '[plet]\r\nButton1_Caption=Old caption\r\nButton2_Caption=Note 7\r\n' ||
    e2e_fail "plet.ini holds $(od -c "$E2E_DIR/plet.ini" | head -n 6)"

# The new button copies what was typed.
e2e_press_slot 2 1
e2e_eventually x_clipboard_holds 'line one\nline two; 50%% off!' ||
    e2e_fail "the new button copies $(wine_x_clipboard | od -c | head -n 3)"
wine_exit_program
echo "button set-up: passed"
