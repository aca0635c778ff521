#!/usr/bin/env bash
# With nothing to focus the new window (no window manager here), the start-up still offers at
# once to convert old-style button files; a Yes gives them their new names.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_start_x
printf '[plet]\r\nButton3_Caption=Old\r\n' >"$E2E_DIR/plet.ini"
printf 'old text\r\n' >"$E2E_DIR/Button3.mem"
# The question comes before the main window takes input: only the process is waited for.
e2e_launch_program

# The question and the closing message are information boxes.
question=$(e2e_eventually e2e_visible_window '^Information$') || e2e_fail "no conversion question at start"
e2e_focus "$question" "the conversion question"
xdotool key alt+y
e2e_eventually e2e_file_holds "$E2E_DIR/KQ3.mem" 'old text\r\n' ||
    e2e_fail "Button3.mem was not converted; KQ3.mem: $(od -c "$E2E_DIR/KQ3.mem" 2>&1 | head -n 2)"
[ ! -e "$E2E_DIR/Button3.mem" ] || e2e_fail "Button3.mem is still there"

# The closing message is another box of the same title: the question's is gone first.
question_gone() {
    ! xdotool search --onlyvisible --name '^Information$' 2>/dev/null | grep -qx "$question"
}
e2e_eventually question_gone || e2e_fail "the conversion question stayed open after Yes"
done_box=$(e2e_eventually e2e_visible_window '^Information$') || e2e_fail "no message after the conversion"
e2e_focus "$done_box" "the message after the conversion"
xdotool key Return
e2e_eventually e2e_no_visible_window '^Information$' ||
    e2e_fail "the closing message did not close"
e2e_stop_program
echo "old files at start: passed"
