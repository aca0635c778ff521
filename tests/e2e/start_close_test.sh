#!/usr/bin/env bash
# The real program starts on an X server and saves its settings when it ends, by a SIGTERM (as at
# log-out) and by the File menu's Exit.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_start_x
printf '[plet]\r\nButton1_Caption=Greeting\r\nView_15_Buttons_Option=0\r\nView_30_Buttons_Option=1\r\nwindow_ClientWidth=363\r\n' \
    >"$E2E_DIR/plet.ini"
e2e_start_program
e2e_stop_program
e2e_expect_settings SIGTERM "Button1_Caption=Greeting" "View_30_Buttons_Option=1" \
    "window_ClientWidth=363" "WindowState_wsMaximized=0" "Font.Name=Times New Roman" "Font.fsBold=1"

rm "$E2E_DIR/plet.ini"
e2e_start_program
xdotool key --delay 100 alt+f x
e2e_wait_for_program_end
e2e_expect_settings Exit "View_15_Buttons_Option=1" "WindowState_wsMaximized=0" "Font.Size=10"
echo "start and close: passed"
