#!/usr/bin/env bash
# A new button defined by keyboard in the real set-up dialog: a left press on the empty slot 2
# opens it, the caption and two typed lines are stored on Enter, and the next press copies them.
source "$(dirname "$0")/lib.sh"
command -v xclip >/dev/null || { echo "xclip is missing: skipped"; exit 77; }

e2e_start_x
printf '[plet]\r\nView_15_Buttons_Option=1\r\n' >"$E2E_DIR/plet.ini"
e2e_start_program
sleep 0.5

e2e_press_slot 2 1
setup_window=$(e2e_eventually e2e_visible_window '^Palettra Set-up$') ||
    e2e_fail "a press on an empty button did not open the set-up dialog"
xdotool windowfocus --sync "$setup_window"
# The caption field has the focus; Tab leads into the text box, where Enter starts a new line;
# back in the caption field, Enter presses OK.
xdotool type --delay 50 'Note'
xdotool key Tab
xdotool type --delay 50 'line one'
xdotool key Return
xdotool type --delay 50 'line two'
xdotool key shift+Tab Return
e2e_eventually e2e_no_visible_window '^Palettra Set-up$' || e2e_fail "Enter did not press OK"

# The files are written as the dialog closes, not before: wait for them.
e2e_eventually e2e_file_holds "$E2E_DIR/KQ2.mem" 'line one\r\nline two' ||
    e2e_fail "KQ2.mem holds: $(od -c "$E2E_DIR/KQ2.mem" 2>&1 | head -n 3)"
caption_stored() { grep -q $'^Button2_Caption=Note\r$' "$E2E_DIR/plet.ini" 2>/dev/null; }
e2e_eventually caption_stored || e2e_fail "Button2_Caption is not Note"

e2e_press_slot 2 1
copied() { xclip -o -selection clipboard 2>/dev/null | cmp -s - <(printf 'line one\nline two'); }
e2e_eventually copied ||
    e2e_fail "clipboard holds: $(xclip -o -selection clipboard 2>&1 | od -c | head -n 3)"
e2e_stop_program
echo "button set-up: passed"
