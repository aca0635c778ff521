#!/usr/bin/env bash
# The real program starts on an X server, and a SIGTERM (as at log-out) saves its settings.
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
    grep -qxF "$expected" <<<"$settings" || e2e_fail "plet.ini lacks '$expected':\n$settings"
done
echo "start and close: passed"
