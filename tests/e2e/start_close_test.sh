#!/usr/bin/env bash
# The real program starts on an X server and saves its settings when it ends, by a SIGTERM (as at
# log-out) and by the File menu's Exit.
source "$(dirname "$0")/lib.sh"

e2e_start_x
printf '[plet]\r\nButton1_Caption=Greeting\r\nView_15_Buttons_Option=0\r\nView_30_Buttons_Option=1\r\nwindow_ClientWidth=363\r\n' \
    >"$E2E_DIR/plet.ini"
e2e_start_program
sleep 0.5
e2e_stop_program

settings=$(tr -d '\r' <"$E2E_DIR/plet.ini")
for expected in "Button1_Caption=Greeting" "View_30_Buttons_Option=1" "window_ClientWidth=363" \
    "WindowState_wsMaximized=0" "Font.Name=Times New Roman" "Font.fsBold=1"; do
    grep -qxF "$expected" <<<"$settings" || e2e_fail "plet.ini lacks '$expected':
$settings"
done
rm "$E2E_DIR/plet.ini"
e2e_start_program
sleep 0.5
xdotool windowfocus --sync "$E2E_WINDOW"
xdotool key --delay 100 alt+f x
e2e_wait_for_program_end
settings=$(tr -d '\r' <"$E2E_DIR/plet.ini")
for expected in "View_15_Buttons_Option=1" "WindowState_wsMaximized=0" "Font.Size=10"; do
    grep -qxF "$expected" <<<"$settings" || e2e_fail "after Exit, plet.ini lacks '$expected':
$settings"
done
echo "start and close: passed"
