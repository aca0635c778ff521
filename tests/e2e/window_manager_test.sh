#!/usr/bin/env bash
# Under a window manager that frames windows, a stored window comes back at the same place and
# size with the same button font, start after start, also when it was closed maximised; and
# the program's other windows carry their own titles, nothing appended.
source "$(dirname "$0")/lib.sh"
command -v openbox >/dev/null || { echo "openbox is missing: skipped"; exit 77; }

e2e_start_x
openbox >/dev/null 2>&1 &
# Ready once it answers for the desktops it manages.
for _ in $(seq 1 100); do
    xdotool get_num_desktops >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool get_num_desktops >/dev/null 2>&1 || e2e_fail "openbox did not start"

geometry='window_top_posn=150
window_left_posn=200
window_ClientWidth=400
window_Height=450
Font.Size=10'

saved_values() {
    tr -d '\r' <"$E2E_DIR/plet.ini" |
        grep -E '^(window_top_posn|window_left_posn|window_ClientWidth|window_Height|Font\.Size)='
}

for maximised in 0 1; do
    {
        printf '[plet]\r\nWindowState_wsMaximized=%s\r\n' "$maximised"
        while read -r line; do printf '%s\r\n' "$line"; done <<<"$geometry"
    } >"$E2E_DIR/plet.ini"
    for start in 1 2 3; do
        e2e_start_program
        sleep 1
        e2e_stop_program
        [ "$(saved_values)" = "$geometry" ] ||
            e2e_fail "maximised=$maximised, start $start saved:\n$(saved_values)"
        grep -q "^WindowState_wsMaximized=$maximised"$'\r$' "$E2E_DIR/plet.ini" ||
            e2e_fail "maximised=$maximised was not kept"
    done
done

e2e_start_program
sleep 0.5
xdotool windowfocus --sync "$E2E_WINDOW"
xdotool key --delay 100 alt+h a
about=""
for _ in $(seq 1 50); do
    about=$(xdotool search --name '^About Zadudeded v5\.0F \.\.\.$' 2>/dev/null | head -n 1 || true)
    [ -n "$about" ] && break
    sleep 0.1
done
[ -n "$about" ] || e2e_fail "no window titled 'About Zadudeded v5.0F ...': $(xdotool search --name 'About' getwindowname %@ 2>&1)"
e2e_stop_program
echo "window manager: passed"
