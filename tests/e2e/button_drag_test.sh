#!/usr/bin/env bash
# Drag-and-move mode turned on from the File menu by keyboard; the button of slot 3 is dragged
# with the real mouse onto the empty slot 7; after a close the text and the caption have moved.
source "$(dirname "$0")/lib.sh"

e2e_start_x
printf '[plet]\r\nView_15_Buttons_Option=1\r\nButton3_Caption=Three\r\nDont_Show_Button_Drag_Message_CheckBox=1\r\n' \
    >"$E2E_DIR/plet.ini"
printf 'three\r\n' >"$E2E_DIR/KQ3.mem"
e2e_start_program
sleep 0.5

xdotool windowfocus --sync "$E2E_WINDOW"
xdotool key --delay 100 alt+f b
sleep 0.3

slot_3_y=$(e2e_slot_y 3)
slot_7_y=$(e2e_slot_y 7)
xdotool mousemove --window "$E2E_WINDOW" "$E2E_COLUMN_X" "$slot_3_y"
sleep 0.1
xdotool mousedown 1
sleep 0.2
# Small steps, so the drag sees the pointer travel over the buttons in between.
for y in $(seq $((slot_3_y + 4)) 4 "$slot_7_y"); do
    xdotool mousemove --window "$E2E_WINDOW" "$E2E_COLUMN_X" "$y"
    sleep 0.03
done
sleep 0.2
xdotool mouseup 1

e2e_eventually test -e "$E2E_DIR/KQ7.mem" || true
e2e_stop_program

[ -e "$E2E_DIR/KQ7.mem" ] || { cat "$E2E_DIR/program.log" >&2; e2e_fail "KQ7.mem was not made"; }
e2e_file_holds "$E2E_DIR/KQ7.mem" 'three\r\n' || e2e_fail "KQ7.mem holds another text"
[ ! -e "$E2E_DIR/KQ3.mem" ] || e2e_fail "KQ3.mem is still there"
grep -q $'^Button7_Caption=Three\r$' "$E2E_DIR/plet.ini" || e2e_fail "Button7_Caption is not Three"
grep -q $'^Button3_Caption=\r$' "$E2E_DIR/plet.ini" || e2e_fail "Button3_Caption is not empty"
echo "button drag: passed"
