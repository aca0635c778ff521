#!/usr/bin/env bash
# Under a window manager that keeps programs in the background from taking the focus, a second
# start in the folder of a minimised running copy ends and brings that copy's window back,
# active.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

e2e_start_x
e2e_start_window_manager
e2e_start_program
e2e_eventually e2e_visible_window "$E2E_MAIN_WINDOW_TITLE" >/dev/null ||
    e2e_fail "the window is not shown"
xdotool windowminimize --sync "$E2E_WINDOW"

e2e_start_second_copy
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$E2E_WINDOW" ]; }
e2e_eventually active ||
    e2e_fail "the running copy's window was not brought back (active: $(xdotool getactivewindow))"
e2e_visible_window "$E2E_MAIN_WINDOW_TITLE" >/dev/null || e2e_fail "the window stayed minimised"
e2e_stop_program
echo "one copy per folder under a window manager: passed"
