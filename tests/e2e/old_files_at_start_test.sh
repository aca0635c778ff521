#!/usr/bin/env bash
# With nothing to focus the new window (no window manager here), the start-up still offers at
# once to convert old-style button files; a Yes gives them their new names.
source "$(dirname "$0")/lib.sh"

# The question and the closing message are information boxes.
wait_for_message_box() {
    local box=""
    for _ in $(seq 1 50); do
        box=$(xdotool search --onlyvisible --name '^Information$' 2>/dev/null | head -n 1 || true)
        [ -n "$box" ] && { echo "$box"; return 0; }
        sleep 0.1
    done
    return 1
}

e2e_start_x
printf '[plet]\r\nButton3_Caption=Old\r\n' >"$E2E_DIR/plet.ini"
printf 'old text\r\n' >"$E2E_DIR/Button3.mem"
e2e_start_program

question=$(wait_for_message_box) || e2e_fail "no conversion question at start"
xdotool windowfocus --sync "$question"
xdotool key alt+y
for _ in $(seq 1 50); do
    [ -e "$E2E_DIR/KQ3.mem" ] && break
    sleep 0.1
done
e2e_file_holds "$E2E_DIR/KQ3.mem" 'old text\r\n' || e2e_fail "Button3.mem was not converted"
[ ! -e "$E2E_DIR/Button3.mem" ] || e2e_fail "Button3.mem is still there"

done_box=$(wait_for_message_box) || e2e_fail "no message after the conversion"
xdotool windowfocus --sync "$done_box"
xdotool key Return
for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name '^Information$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Information$' >/dev/null 2>&1 &&
    e2e_fail "the closing message did not close"
e2e_stop_program
echo "old files at start: passed"
