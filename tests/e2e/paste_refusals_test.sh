#!/usr/bin/env bash
# Under a window manager, with "Paste after Button Press" on, a press types the snippet only into
# the window the user came from. When that window has closed (its program showing another, or
# another program given its window id), when it belongs to another copy of the palette, or while
# another program holds the keyboard, the press copies and minimises, and the snippet is found
# nowhere but on the clipboard.
# Usage: paste_refusals_test.sh PLET TEXT_EDITOR_HELPER KEYBOARD_GRAB_HELPER
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
EDITOR_HELPER=${2:?usage: $0 PLET TEXT_EDITOR_HELPER KEYBOARD_GRAB_HELPER}
GRAB_HELPER=${3:?usage: $0 PLET TEXT_EDITOR_HELPER KEYBOARD_GRAB_HELPER}
command -v xclip >/dev/null || { echo "xclip is missing: skipped"; exit 77; }

e2e_start_x
e2e_start_window_manager

# shellcheck source=paste_steps.sh
source "$(dirname "$0")/paste_steps.sh"
OTHER_COPY_PID=""
GRAB_PID=""
stop_helpers() {
    stop_editor
    local pid
    for pid in "$OTHER_COPY_PID" "$GRAB_PID"; do
        if [ -n "$pid" ]; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
}
trap 'stop_helpers; e2e_cleanup' EXIT

# Another copy of the palette may be on screen: only this copy's window counts.
program_minimised() { ! e2e_window_viewable "$E2E_WINDOW"; }

# A press on the snippet: the palette is minimised and the snippet is on the clipboard.
press_snippet() {
    e2e_press_slot 1 1
    e2e_eventually program_minimised || e2e_fail "$1: the palette was not minimised"
    e2e_eventually clipboard_holds_snippet || e2e_fail "$1: the snippet is not on the clipboard"
}

# The hotkey's answer after the press shows that the paste is over; the editor (saving to $saved)
# takes typing in its order, so the word typed last is all it holds unless the snippet went there
# first.
editor_got_typing() { grep -q 'typed$' "$saved" 2>/dev/null; }
expect_only_typing_in_editor() {
    bring_palette_up "$1, after the press"
    e2e_focus "$EDITOR_WINDOW" "the editor ($1)"
    xdotool type --delay 50 "typed"
    e2e_eventually editor_got_typing || e2e_fail "$1: typing did not reach the editor"
    [ "$(cat "$saved")" = "typed" ] ||
        e2e_fail "$1: the editor holds '$(cat "$saved")', not only what was typed"
}

write_settings "Paste_After_Button_Press_Option=1"$'\r\n'

# The editor closes its window and shows a new one while the palette is up.
saved="$E2E_DIR/reopened.txt"
start_editor "$saved"
start_palette_behind_editor
bring_palette_up "reopened editor"
first_editor_window=$EDITOR_WINDOW
touch "$saved.reopen"
editor_reopened() {
    local shown
    shown=$(e2e_visible_window '^Editor helper$') || return 1
    [ "$shown" != "$first_editor_window" ] && [ ! -e "$saved.reopen" ]
}
e2e_eventually editor_reopened || e2e_fail "the editor did not show a new window"
EDITOR_WINDOW=$(e2e_visible_window '^Editor helper$')
press_snippet "reopened editor"
expect_only_typing_in_editor "reopened editor"
e2e_stop_program
stop_editor

# The editor the palette was brought up from ends, and another one gets its window id, as X
# hands an ended client's ids to the next one; the new editor was never active, so nothing may be
# typed into it.
window_gone() { ! xwininfo -id "$1" >/dev/null 2>&1; }
# Starts an editor, saving to $2, without activating it; succeeds once it shows a window with the
# id $1, and ends it when its window got another id.
start_editor_with_window_id() {
    QT_QPA_PLATFORM=xcb "$EDITOR_HELPER" "$2" >>"$E2E_DIR/editor.log" 2>&1 &
    EDITOR_PID=$!
    e2e_eventually e2e_visible_window '^Editor helper$' >/dev/null ||
        e2e_fail "an editor did not show its window: $(cat "$E2E_DIR/editor.log")"
    EDITOR_WINDOW=$(e2e_visible_window '^Editor helper$')
    [ "$EDITOR_WINDOW" = "$1" ] && return 0
    stop_editor
    e2e_eventually window_gone "$EDITOR_WINDOW" || e2e_fail "an ended editor's window stayed"
    return 1
}
start_editor "$E2E_DIR/ended.txt"
start_palette_behind_editor
bring_palette_up "ended editor"
ended_editor_window=$EDITOR_WINDOW
stop_editor
e2e_eventually window_gone "$ended_editor_window" || e2e_fail "the ended editor's window stayed"
saved="$E2E_DIR/successor.txt"
E2E_WAIT_SECONDS=30 e2e_eventually start_editor_with_window_id "$ended_editor_window" "$saved" ||
    e2e_fail "ended editor: no new editor got the window id $ended_editor_window"
press_snippet "ended editor"
expect_only_typing_in_editor "ended editor"
e2e_stop_program
stop_editor

# The user came from another copy of the palette, in a folder of its own. Its group names are
# saved as it closes, so a snippet typed into one would be in its settings.
e2e_launch_program
e2e_wait_until_shown
other="$E2E_DIR/other copy"
mkdir -p "$other/config"
cp "$E2E_PROGRAM" "$other/plet"
env --default-signal XDG_CONFIG_HOME="$other/config" QT_QPA_PLATFORM=xcb "$other/plet" \
    >"$E2E_DIR/other-copy.log" 2>&1 &
OTHER_COPY_PID=$!
other_copy_window() {
    local found
    found=$(xdotool search --all --onlyvisible --pid "$OTHER_COPY_PID" --name "$E2E_MAIN_WINDOW_TITLE" \
        2>/dev/null) || return 1
    echo "${found%%$'\n'*}"
}
other_window=$(E2E_WAIT_SECONDS=10 e2e_eventually other_copy_window) ||
    e2e_fail "the other copy did not show its window: $(cat "$E2E_DIR/other-copy.log")"
e2e_focus "$other_window" "the other copy"
bring_palette_up "other copy"
press_snippet "other copy"
bring_palette_up "other copy, after the press"
e2e_stop_program
kill -TERM "$OTHER_COPY_PID"
other_copy_ended() { ! kill -0 "$OTHER_COPY_PID" 2>/dev/null; }
E2E_WAIT_SECONDS=10 e2e_eventually other_copy_ended || e2e_fail "the other copy did not end"
wait "$OTHER_COPY_PID" || e2e_fail "the other copy ended with status $?: $(cat "$E2E_DIR/other-copy.log")"
OTHER_COPY_PID=""
[ -f "$other/plet.ini" ] || e2e_fail "other copy: it saved no settings"
! grep -rl 'pasted snippet' "$other" ||
    e2e_fail "other copy: the snippet was typed into it: $(tr -d '\r' <"$other/plet.ini")"

# Another program holds the keyboard: it would take any keystroke. The palette ends only once
# the paste is over; Escape, after it, ends the holder, which names every other key it got.
saved="$E2E_DIR/held.txt"
start_editor "$saved"
start_palette_behind_editor
bring_palette_up "held keyboard"
"$GRAB_HELPER" >"$E2E_DIR/grab.log" 2>&1 &
GRAB_PID=$!
holding() { grep -qx holding "$E2E_DIR/grab.log"; }
e2e_eventually holding || e2e_fail "the keyboard could not be held: $(cat "$E2E_DIR/grab.log")"
press_snippet "held keyboard"
e2e_stop_program
xdotool key Escape
grab_helper_ended() { ! kill -0 "$GRAB_PID" 2>/dev/null; }
e2e_eventually grab_helper_ended || e2e_fail "held keyboard: the holder did not end at Escape"
wait "$GRAB_PID" || e2e_fail "held keyboard: the holder failed: $(cat "$E2E_DIR/grab.log")"
GRAB_PID=""
[ "$(cat "$E2E_DIR/grab.log")" = "holding" ] ||
    e2e_fail "held keyboard: keys went to the program holding it: $(cat "$E2E_DIR/grab.log")"
[ ! -s "$saved" ] || e2e_fail "held keyboard: the editor holds '$(cat "$saved")'"
echo "paste refused where it would land elsewhere than where the user came from: passed"
