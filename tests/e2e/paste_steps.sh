# shellcheck shell=bash
# The steps of the tests of "Paste after Button Press" under a window manager: the tests' editor
# (TEXT_EDITOR_HELPER) the user comes from, and the palette brought up from it with the global
# hotkey. Sourced after lib.sh, once the X server and the window manager run, by a test that
# names the editor's program in EDITOR_HELPER.

EDITOR_PID=""
EDITOR_WINDOW=""

stop_editor() {
    if [ -n "$EDITOR_PID" ]; then
        kill "$EDITOR_PID" 2>/dev/null || true
        wait "$EDITOR_PID" 2>/dev/null || true
    fi
    EDITOR_PID=""
}

active_window_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
palette_minimised() { e2e_no_visible_window "$E2E_MAIN_WINDOW_TITLE"; }
palette_shown() { e2e_visible_window "$E2E_MAIN_WINDOW_TITLE" >/dev/null; }
clipboard_holds_snippet() { [ "$(xclip -selection clipboard -o 2>/dev/null)" = "pasted snippet" ]; }

# Starts the editor, saving to $1, and makes it the active window.
start_editor() {
    rm -f "$1"
    QT_QPA_PLATFORM=xcb "$EDITOR_HELPER" "$1" >>"$E2E_DIR/editor.log" 2>&1 &
    EDITOR_PID=$!
    e2e_eventually e2e_visible_window '^Editor helper$' >/dev/null ||
        e2e_fail "the editor helper did not show its window: $(cat "$E2E_DIR/editor.log")"
    EDITOR_WINDOW=$(e2e_visible_window '^Editor helper$')
    xdotool windowactivate --sync "$EDITOR_WINDOW"
    e2e_eventually active_window_is "$EDITOR_WINDOW" || e2e_fail "the editor could not be activated"
}

# Starts the palette behind the active editor: shown, but left without the keyboard.
start_palette_behind_editor() {
    e2e_launch_program
    e2e_wait_until_shown
}

# The hotkey that brings the palette up from the editor, then makes it active.
bring_palette_up() {
    xdotool key ctrl+alt+z
    e2e_eventually active_window_is "$E2E_WINDOW" ||
        e2e_fail "$1: the hotkey did not bring the palette up (active: $(xdotool getactivewindow))"
}

# plet.ini with the global hotkey, slot 1 holding "pasted snippet", and the lines of $1.
write_settings() {
    printf '[plet]\r\nGlobal_Hotkey=Ctrl+Alt+Z\r\nButton1_Caption=Snippet\r\n%s' "$1" \
        >"$E2E_DIR/plet.ini"
    printf 'pasted snippet' >"$E2E_DIR/KQ1.mem"
}
