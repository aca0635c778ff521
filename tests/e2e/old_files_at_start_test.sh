#!/usr/bin/env bash
# With nothing to focus the new window (no window manager here), the start-up still offers at
# once to convert old-style button files; a Yes gives them their new names.
source "$(dirname "$0")/lib.sh"

e2e_start_x
printf '[plet]\r\nButton3_Caption=Old\r\n' >"$E2E_DIR/plet.ini"
printf 'old text\r\n' >"$E2E_DIR/Button3.mem"
e2e_start_program

# The question and the closing message are information boxes.
question=$(e2e_eventually e2e_visible_window '^Information$') || e2e_fail "no conversion question at start"
xdotool windowfocus --sync "$question"
xdotool key alt+y
e2e_eventually test -e "$E2E_DIR/KQ3.mem" || true
e2e_file_holds "$E2E_DIR/KQ3.mem" 'old text\r\n' || e2e_fail "Button3.mem was not converted"
[ ! -e "$E2E_DIR/Button3.mem" ] || e2e_fail "Button3.mem is still there"

done_box=$(e2e_eventually e2e_visible_window '^Information$') || e2e_fail "no message after the conversion"
xdotool windowfocus --sync "$done_box"
xdotool key Return
e2e_eventually e2e_no_visible_window '^Information$' ||
    e2e_fail "the closing message did not close"
e2e_stop_program
echo "old files at start: passed"
