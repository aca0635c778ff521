#!/usr/bin/env bash
# The first start in an empty folder shows the main window under its title; File > Exit then
# writes plet.ini with CR LF line breaks: every setting at its default, in the order of the save.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

wine_start_program
[ ! -e "$E2E_DIR/plet.ini" ] || e2e_fail "the start wrote plet.ini"
wine_exit_program

expected='[plet]
WindowState_wsMaximized=0
window_top_posn=100
window_left_posn=100
window_ClientWidth=305
window_Height=419
AutoMinimise_after_ButtonPress_Option=0
View_15_Buttons_Option=1
View_30_Buttons_Option=0
View_45_Buttons_Option=0
View_60_Buttons_Option=0
Button_Group_SpinEdit=1
Always_on_Top_Option=0
Dont_Show_Button_Drag_Message_CheckBox=0
Dont_Show_Button_Delete_Message_CheckBox=0
Auto_Run_at_Windows_Startup_Option=0
Minimise_Application_On_StartUp_Option=0
Paste_After_Button_Press_Option=0
Global_Hotkey=
Paste_Keystroke=Ctrl+V
Secret_Clear_Seconds=30
Font.Color=8388608
Font.Name=Times New Roman
Font.Size=10
Font.fsBold=1
Font.fsUnderline=0
Font.fsItalic=0'
expected_bytes=${expected//$'\n'/$'\r\n'}$'\r\n'
cmp -s "$E2E_DIR/plet.ini" <(printf '%s' "$expected_bytes") ||
    e2e_fail "plet.ini differs from the defaults (< written, > expected):
$(diff <(cat -A "$E2E_DIR/plet.ini") <(printf '%s' "$expected_bytes" | cat -A))"
echo "start and exit: passed"
