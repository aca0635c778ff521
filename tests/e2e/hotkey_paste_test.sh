#!/usr/bin/env bash
# Under a window manager: the global hotkey brings the minimised window back and, pressed
# while it is active, minimises it again; with "Paste after Button Press" on, a left press
# types the snippet into the editor that was active before, with either keystroke, and
# does nothing beyond the copy when that editor is gone.
# Usage: hotkey_paste_test.sh PLET TEXT_EDITOR_HELPER
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
EDITOR_HELPER=${2:?usage: $0 PLET TEXT_EDITOR_HELPER}
command -v xclip >/dev/null || { echo "xclip is missing: skipped"; exit 77; }

e2e_start_x
e2e_start_window_manager

# shellcheck source=paste_steps.sh
source "$(dirname "$0")/paste_steps.sh"
trap 'stop_editor; e2e_cleanup' EXIT

# The hotkey from anywhere: a minimised palette comes back active, an active one goes.
write_settings ""
e2e_start_program
e2e_eventually palette_shown || e2e_fail "the window is not shown"
xdotool windowminimize --sync "$E2E_WINDOW"
e2e_eventually palette_minimised || e2e_fail "the window could not be minimised"
xdotool key ctrl+alt+z
e2e_eventually palette_shown || e2e_fail "the hotkey did not restore the minimised window"
e2e_eventually active_window_is "$E2E_WINDOW" ||
    e2e_fail "the restored window is not active (active: $(xdotool getactivewindow))"
xdotool key ctrl+alt+z
e2e_eventually palette_minimised || e2e_fail "the hotkey did not minimise the active window"
e2e_stop_program
e2e_expect_settings "the hotkey's use" 'Global_Hotkey=Ctrl+Alt+Z'

# A press types the snippet into the editor the palette was brought up from.
for keystroke in Ctrl+V Shift+Insert; do
    write_settings "Paste_After_Button_Press_Option=1"$'\r\n'"Paste_Keystroke=$keystroke"$'\r\n'
    saved="$E2E_DIR/editor-$keystroke.txt"
    start_editor "$saved"
    start_palette_behind_editor
    bring_palette_up "$keystroke"
    e2e_press_slot 1 1
    e2e_eventually e2e_file_holds "$saved" 'pasted snippet' ||
        e2e_fail "$keystroke: the editor holds '$(cat "$saved" 2>/dev/null)', not the snippet"
    e2e_eventually palette_minimised || e2e_fail "$keystroke: the palette was not minimised"
    active_window_is "$EDITOR_WINDOW" || e2e_fail "$keystroke: the editor is not active again"
    e2e_stop_program
    stop_editor
done

# The editor gone: the press copies and minimises, and nothing is typed anywhere.
write_settings "Paste_After_Button_Press_Option=1"$'\r\n'
start_editor "$E2E_DIR/gone.txt"
start_palette_behind_editor
bring_palette_up "editor gone"
stop_editor
e2e_press_slot 1 1
e2e_eventually palette_minimised || e2e_fail "editor gone: the palette was not minimised"
e2e_eventually clipboard_holds_snippet || e2e_fail "editor gone: the snippet is not on the clipboard"
kill -0 "$E2E_APP_PID" || e2e_fail "editor gone: the program ended"
e2e_stop_program
echo "global hotkey and paste after a press under a window manager: passed"
