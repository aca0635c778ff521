#!/usr/bin/env bash
# The Windows paths of the Tools menu's additions: the global hotkey, registered with
# RegisterHotKey, minimises the active window and brings it back, restored and in the
# foreground, while another Windows program (Notepad) has the keys; with "Paste after Button
# Press" on, a left press goes back to Notepad (SetForegroundWindow) and types Ctrl+V there
# (SendInput).
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

# The palette's state as Windows sees it matches the pattern. Without a window manager a
# minimised window may stay the foreground one, so "minimised" is matched alone.
window_state_is() {
    # shellcheck disable=SC2053 # $1 is a pattern
    [[ "$(wine_tool windows_reader window "$E2E_MAIN_WINDOW_NAME")" == $1 ]]
}

# Notepad on a file of its own, with the caret at the end of its text.
NOTEPAD_PID=""
start_notepad() {
    printf 'note: ' >"$E2E_DIR/note.txt"
    (cd "$E2E_DIR" && exec timeout -k 5 "$WINE_RUN_LIMIT" wine notepad.exe note.txt) \
        >>"$E2E_DIR/notepad.log" 2>&1 &
    NOTEPAD_PID=$!
    NOTEPAD=$(e2e_eventually e2e_visible_window 'note') ||
        e2e_fail "Notepad did not show note.txt: $(cat "$E2E_DIR/notepad.log")"
    e2e_focus "$NOTEPAD" "Notepad"
    xdotool key --delay 100 ctrl+End
}
stop_notepad() {
    [ -n "$NOTEPAD_PID" ] || return 0
    kill "$NOTEPAD_PID" 2>/dev/null || true
    wait "$NOTEPAD_PID" 2>/dev/null || true
    NOTEPAD_PID=""
}
trap 'stop_notepad; wine_cleanup' EXIT

printf '[plet]\r\nGlobal_Hotkey=Ctrl+Alt+Z\r\nButton1_Caption=Snippet\r\n' >"$E2E_DIR/plet.ini"
printf 'Paste_After_Button_Press_Option=1\r\n' >>"$E2E_DIR/plet.ini"
printf 'pasted snippet' >"$E2E_DIR/KQ1.mem"
start_notepad
wine_start_program

# The hotkey, pressed in the palette, minimises it; pressed in Notepad, brings it back.
e2e_focus "$E2E_WINDOW" "the palette"
e2e_eventually window_state_is "shown foreground" ||
    e2e_fail "the palette did not come to the foreground: $(wine_tool windows_reader window "$E2E_MAIN_WINDOW_NAME")"
xdotool key ctrl+alt+z
e2e_eventually window_state_is "minimised*" ||
    e2e_fail "the hotkey did not minimise the active palette: $(wine_tool windows_reader window "$E2E_MAIN_WINDOW_NAME")"
e2e_focus "$NOTEPAD" "Notepad"
xdotool key ctrl+alt+z
e2e_eventually window_state_is "shown foreground" ||
    e2e_fail "the hotkey did not bring the palette back: $(wine_tool windows_reader window "$E2E_MAIN_WINDOW_NAME")"

# From Notepad to the palette and a press: the snippet is typed where the caret was.
e2e_focus "$NOTEPAD" "Notepad"
xdotool key --delay 100 ctrl+End
wine_main_window_shown || e2e_fail "the palette is not shown"
e2e_press_slot 1 1
e2e_eventually window_state_is "minimised*" ||
    e2e_fail "the press did not minimise the palette: $(wine_tool windows_reader window "$E2E_MAIN_WINDOW_NAME")"
# Read from Notepad's edit control: keys sent to copy it back could themselves be typed there
# when a busy machine lets the modifier go first.
notepad_text() { wine_tool windows_reader edit Notepad; }
notepad_holds_paste() { [ "$(notepad_text)" = 'note: pasted snippet' ]; }
e2e_eventually notepad_holds_paste ||
    e2e_fail "Notepad holds '$(notepad_text)', not the pasted snippet"
stop_notepad
kill "$E2E_APP_PID"
wait "$E2E_APP_PID" 2>/dev/null || true
E2E_APP_PID=""
echo "global hotkey and paste under Wine: passed"
