#!/usr/bin/env bash
# A second start in the folder of a running copy ends at once and brings that copy's window to
# the front, above and in place of another program's focused window; a copy that was killed
# keeps no later start out.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
command -v xwininfo >/dev/null || { echo "xwininfo is missing: skipped"; exit 77; }

e2e_start_x
e2e_start_program
first_window=$E2E_WINDOW

# Another program's window over it, focused: a copy of the program in a folder of its own.
mkdir "$E2E_DIR/other"
cp "$E2E_PROGRAM" "$E2E_DIR/other/plet"
env --default-signal XDG_CONFIG_HOME="$E2E_DIR/config" QT_QPA_PLATFORM=xcb "$E2E_DIR/other/plet" \
    >"$E2E_DIR/other.log" 2>&1 &
other_pid=$!
window_of_other() {
    local window
    for window in $(xdotool search --onlyvisible --name "$E2E_MAIN_WINDOW_TITLE" 2>/dev/null); do
        [ "$(xdotool getwindowpid "$window" 2>/dev/null)" = "$other_pid" ] &&
            { echo "$window"; return 0; }
    done
    return 1
}
other_window=$(e2e_eventually window_of_other) ||
    e2e_fail "the other program's window did not appear"
xdotool windowraise "$other_window"
e2e_focus "$other_window" "the other program's window"

# The root window's children, topmost first.
above() {
    xwininfo -root -children | awk -v a="$(printf '0x%x' "$1")" -v b="$(printf '0x%x' "$2")" \
        '$1 == a { print "yes"; exit } $1 == b { print "no"; exit }' | grep -q yes
}
above "$other_window" "$first_window" || e2e_fail "the other program's window is not on top"

e2e_start_second_copy
e2e_eventually e2e_has_focus "$first_window" ||
    e2e_fail "the running copy's window was not activated (focus: $(xdotool getwindowfocus))"
above "$first_window" "$other_window" || e2e_fail "the running copy's window was not raised"
kill -0 "$E2E_APP_PID" || e2e_fail "the running copy ended"

kill -TERM "$other_pid"
wait "$other_pid" || e2e_fail "the other program did not end cleanly"

kill -KILL "$E2E_APP_PID"
wait "$E2E_APP_PID" 2>/dev/null || true
E2E_APP_PID=""
gone() { ! xdotool getwindowname "$1" >/dev/null 2>&1; }
e2e_eventually gone "$first_window" || e2e_fail "the killed copy's window stayed"
e2e_start_program
e2e_stop_program
echo "one copy per folder: passed"
