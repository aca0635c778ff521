#!/usr/bin/env bash
# Under a window manager that frames windows, a stored window comes back at the same place and
# size with the same button font, start after start, also when it was closed maximised; and
# the program's other windows carry their own titles, nothing appended.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_start_x
e2e_start_window_manager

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
        e2e_stop_program
        [ "$(saved_values)" = "$geometry" ] ||
            e2e_fail "maximised=$maximised, start $start saved:
$(saved_values)"
        e2e_expect_settings "maximised=$maximised, start $start" \
            "WindowState_wsMaximized=$maximised"
    done
done

# Minimised at start without the window ever being focused, and the geometry still kept.
printf '[plet]\r\nMinimise_Application_On_StartUp_Option=1\r\n' >"$E2E_DIR/plet.ini"
while read -r line; do printf '%s\r\n' "$line"; done <<<"$geometry" >>"$E2E_DIR/plet.ini"
# Minimised, the window is managed but iconic: its state says so, and it is not on view.
iconic() { xprop -id "$E2E_WINDOW" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
e2e_launch_program
e2e_wait_for_main_window
e2e_eventually iconic || e2e_fail "the window was not minimised at start:
$(xprop -id "$E2E_WINDOW" WM_STATE 2>&1)"
e2e_no_visible_window "$E2E_MAIN_WINDOW_TITLE" || e2e_fail "the window minimised at start is on view"
e2e_stop_program
[ "$(saved_values)" = "$geometry" ] || e2e_fail "minimised at start, saved:
$(saved_values)"
sed -i 's/^Minimise_Application_On_StartUp_Option=1/Minimise_Application_On_StartUp_Option=0/' \
    "$E2E_DIR/plet.ini"

e2e_start_program
xdotool key --delay 100 alt+h a
e2e_eventually e2e_visible_window "$E2E_ABOUT_BOX_TITLE" >/dev/null ||
    e2e_fail "no About box: $(xdotool search --name 'About' getwindowname %@ 2>&1)"
e2e_stop_program
echo "window manager: passed"
