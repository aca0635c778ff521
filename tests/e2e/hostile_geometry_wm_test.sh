#!/usr/bin/env bash
# Window values in the settings file that no screen can show, under a window manager: the
# program still shows a window of sane size and saves sane values; and the window manager
# keeps the user from shrinking the window below its minimum.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=hostile_geometry.sh
source "$(dirname "$0")/hostile_geometry.sh"

e2e_start_x
e2e_start_window_manager
hostile_check_every_case "under a window manager"

window_at_minimum_width() {
    [ "$(xdotool getwindowgeometry --shell "$E2E_WINDOW" | sed -n 's/^WIDTH=//p')" -eq \
        "$HOSTILE_MINIMUM_WIDTH" ]
}

printf '[plet]\r\n' >"$E2E_DIR/plet.ini"
e2e_start_program
e2e_eventually hostile_window_is_sane || e2e_fail "no window of sane size on view"
xdotool windowsize "$E2E_WINDOW" 1 1
e2e_eventually window_at_minimum_width ||
    e2e_fail "the window did not stop at its minimum: $(hostile_window_description)"
hostile_window_is_sane || e2e_fail "shrunk below the minimum: $(hostile_window_description)"
e2e_stop_program
hostile_saved_geometry_is_sane || e2e_fail "after shrinking, saved $(hostile_saved_geometry | tr '\n' ' ')"
echo "hostile geometry under a window manager: passed"
