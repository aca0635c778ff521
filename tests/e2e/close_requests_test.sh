#!/usr/bin/env bash
# Every ordinary request to end saves the settings: each termination signal, also while the
# set-up dialog (which closes as Cancel, storing nothing) or a message box is open. And the
# group name box, when a dialog has closed with no window manager to activate the window again,
# leaves Alt+F to the File menu, whose Exit keeps the name typed there.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_start_x

for signal in HUP QUIT TERM INT; do
    printf '[plet]\r\nwindow_left_posn=150\r\n' >"$E2E_DIR/plet.ini"
    e2e_start_program
    kill -"$signal" "$E2E_APP_PID"
    e2e_wait_for_program_end
    e2e_expect_settings "SIG$signal" "window_left_posn=150" "window_ClientWidth=305" "Font.Size=10"
done

printf '[plet]\r\n' >"$E2E_DIR/plet.ini"
e2e_start_program
e2e_press_slot 1 3
e2e_eventually e2e_visible_window "$E2E_SETUP_DIALOG_TITLE" >/dev/null ||
    e2e_fail "a right press did not open the set-up dialog"
kill -TERM "$E2E_APP_PID"
e2e_wait_for_program_end
e2e_expect_settings "SIGTERM in the set-up dialog" "window_ClientWidth=305" "Font.Size=10"
[ ! -e "$E2E_DIR/KQ1.mem" ] || e2e_fail "the set-up dialog stored a definition on SIGTERM"
! grep -q '^Button1_Caption=' "$E2E_DIR/plet.ini" || e2e_fail "the set-up dialog stored a caption"

# Turning on the minimise at start tells so in an information box.
printf '[plet]\r\n' >"$E2E_DIR/plet.ini"
e2e_start_program
xdotool key --delay 100 alt+f Down Down Down Return
e2e_eventually e2e_visible_window '^Information$' >/dev/null || e2e_fail "no information box"
kill -TERM "$E2E_APP_PID"
e2e_wait_for_program_end
e2e_expect_settings "SIGTERM in a message box" "Minimise_Application_On_StartUp_Option=1" \
    "window_ClientWidth=305"

printf '[plet]\r\n' >"$E2E_DIR/plet.ini"
e2e_start_program
xdotool mousemove --window "$E2E_WINDOW" "$E2E_NAME_BOX_X" "$E2E_NAME_BOX_Y" click --repeat 2 1
e2e_eventually e2e_visible_window '^Select Button Group to Jump to :$' >/dev/null ||
    e2e_fail "a double-click on the name box did not open the jump list"
xdotool key Escape
e2e_eventually e2e_no_visible_window '^Select Button Group to Jump to :$' ||
    e2e_fail "Esc did not close the jump list"
xdotool key End
xdotool type --delay 50 'abc'
xdotool key --delay 100 alt+f x
e2e_wait_for_program_end
e2e_expect_settings "Alt+F and Exit from the name box" "Button_Group1_Caption=Group = 1abc"
echo "close requests: passed"
