#!/usr/bin/env bash
# Drag-and-move mode turned on from the File menu by keyboard, which says so in its notice; the
# button of slot 3 is dragged with the real mouse onto the empty slot 7: the text and the caption
# move at the drop, and a close keeps them there.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_start_x
printf '[plet]\r\nView_15_Buttons_Option=1\r\nButton3_Caption=Three\r\n' >"$E2E_DIR/plet.ini"
printf 'three\r\n' >"$E2E_DIR/KQ3.mem"
e2e_start_program

# The notice shows only when the mode's check mark goes on.
xdotool key --delay 100 alt+f b
notice=$(e2e_eventually e2e_visible_window '^Buttons can now be Moved :$') ||
    e2e_fail "File > Button Drag / Move Mode showed no notice"
e2e_focus "$notice" "the drag mode's notice"
xdotool key Return
e2e_eventually e2e_no_visible_window '^Buttons can now be Moved :$' ||
    e2e_fail "Enter did not close the drag mode's notice"

# In the mode a press starts the drag at once; its picture of the button, a window of the
# program's that X knows as a tooltip, follows the pointer until the release.
drag_picture_shown() {
    local window
    for window in $(xdotool search --onlyvisible --class '^plet$' 2>/dev/null); do
        xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null |
            grep -q '= _NET_WM_WINDOW_TYPE_TOOLTIP' && return 0
    done
    return 1
}
drag_ended() { ! drag_picture_shown; }
slot_3_y=$(e2e_slot_y 3)
slot_7_y=$(e2e_slot_y 7)
xdotool mousemove --window "$E2E_WINDOW" "$E2E_COLUMN_X" "$slot_3_y" mousedown 1
e2e_eventually drag_picture_shown || e2e_fail "a press in drag mode started no drag"
# Small steps, so the drag sees the pointer travel over the buttons in between.
for y in $(seq $((slot_3_y + 4)) 4 "$slot_7_y"); do
    xdotool mousemove --window "$E2E_WINDOW" "$E2E_COLUMN_X" "$y"
done
xdotool mouseup 1
e2e_eventually drag_ended || e2e_fail "the drag did not end at the release"

# The drop writes the moved text and both captions the moment it exchanges them.
e2e_eventually e2e_file_holds "$E2E_DIR/KQ7.mem" 'three\r\n' ||
    e2e_program_fail "the drop moved no text; KQ7.mem: $(od -c "$E2E_DIR/KQ7.mem" 2>&1 | head -n 2)"
e2e_wait_for_settings "the drop" 'Button7_Caption=Three' 'Button3_Caption='
[ ! -e "$E2E_DIR/KQ3.mem" ] || e2e_fail "KQ3.mem is still there after the drop"

e2e_stop_program
e2e_file_holds "$E2E_DIR/KQ7.mem" 'three\r\n' ||
    e2e_fail "KQ7.mem holds another text after the close"
[ ! -e "$E2E_DIR/KQ3.mem" ] || e2e_fail "KQ3.mem is back after the close"
e2e_expect_settings "the close" 'Button7_Caption=Three' 'Button3_Caption=' \
    'Dont_Show_Button_Drag_Message_CheckBox=0'
echo "button drag: passed"
