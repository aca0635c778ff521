#!/usr/bin/env bash
# A new button defined by keyboard in the real set-up dialog: a left press on the empty slot 2
# opens it, the caption and two typed lines are stored on Enter, and the next press copies them.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
command -v xclip >/dev/null || { echo "xclip is missing: skipped"; exit 77; }

e2e_start_x
printf '[plet]\r\nView_15_Buttons_Option=1\r\n' >"$E2E_DIR/plet.ini"
e2e_start_program
e2e_define_button 2 'Note' 'line one' 'line two'

# The files are written as the dialog closes, not before: wait for them.
e2e_eventually e2e_file_holds "$E2E_DIR/KQ2.mem" 'line one\r\nline two' ||
    e2e_fail "KQ2.mem holds: $(od -c "$E2E_DIR/KQ2.mem" 2>&1 | head -n 3)"
e2e_wait_for_settings "the set-up dialog's OK" 'Button2_Caption=Note'

e2e_press_slot 2 1
copied() { xclip -o -selection clipboard 2>/dev/null | cmp -s - <(printf 'line one\nline two'); }
e2e_eventually copied ||
    e2e_fail "clipboard holds: $(xclip -o -selection clipboard 2>&1 | od -c | head -n 3)"
e2e_stop_program
echo "button set-up: passed"
