# shellcheck shell=bash
# Shared by the hostile geometry tests, with and without a window manager (sourced after
# lib.sh): settings files holding window values that no screen can show give a visible window
# of sane size, which closes saving values that bring it back the same way.

# Lib's Xvfb screen, and the smallest client area: one column wide, the header and one row of
# buttons high (the menu bar comes on top).
HOSTILE_SCREEN_WIDTH=1280
HOSTILE_SCREEN_HEIGHT=800
HOSTILE_MINIMUM_WIDTH=183
HOSTILE_MINIMUM_HEIGHT=53

hostile_cases=(
    "huge width|window_ClientWidth=16777215"
    "every value huge|window_top_posn=2147483647 window_left_posn=2147483647 window_ClientWidth=2147483647 window_Height=2147483647"
    "zero width|window_ClientWidth=0"
    "zero height|window_Height=0"
    "negative sizes, far above and left|window_ClientWidth=-5 window_Height=-9 window_top_posn=-99999 window_left_posn=-99999"
)

hostile_saved_geometry() {
    tr -d '\r' <"$E2E_DIR/plet.ini" | grep -E '^window_(top_posn|left_posn|ClientWidth|Height)=' | sort
}

hostile_saved() {
    tr -d '\r' <"$E2E_DIR/plet.ini" | sed -n "s/^$1=//p"
}

hostile_between() {
    [ "$1" -ge "$2" ] && [ "$1" -le "$3" ]
}

# The main window is on view, no smaller than its minimum and no larger than the screen.
hostile_window_is_sane() {
    local window WIDTH HEIGHT
    window=$(e2e_visible_window "$E2E_MAIN_WINDOW_TITLE") || return 1
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    hostile_between "$WIDTH" "$HOSTILE_MINIMUM_WIDTH" "$HOSTILE_SCREEN_WIDTH" &&
        hostile_between "$HEIGHT" "$HOSTILE_MINIMUM_HEIGHT" "$HOSTILE_SCREEN_HEIGHT"
}

hostile_window_description() {
    xdotool search --name "$E2E_MAIN_WINDOW_TITLE" getwindowgeometry %@ 2>&1 | tr '\n' ' '
}

# Its title bar's corner on the screen, its size between the minimum and the screen.
hostile_saved_geometry_is_sane() {
    local left top width height
    left=$(hostile_saved window_left_posn)
    top=$(hostile_saved window_top_posn)
    width=$(hostile_saved window_ClientWidth)
    height=$(hostile_saved window_Height)
    hostile_between "$left" 0 "$HOSTILE_SCREEN_WIDTH" && hostile_between "$top" 0 "$HOSTILE_SCREEN_HEIGHT" &&
        hostile_between "$width" "$HOSTILE_MINIMUM_WIDTH" "$HOSTILE_SCREEN_WIDTH" &&
        hostile_between "$height" "$HOSTILE_MINIMUM_HEIGHT" "$HOSTILE_SCREEN_HEIGHT"
}

hostile_start_and_stop() {
    local what=$1
    e2e_start_program
    e2e_eventually hostile_window_is_sane ||
        e2e_fail "$what: no window of sane size on view: $(hostile_window_description)"
    e2e_stop_program
    hostile_saved_geometry_is_sane || e2e_fail "$what: saved $(hostile_saved_geometry | tr '\n' ' ')"
}

# $1 names the surroundings in messages.
hostile_check_every_case() {
    local entry name values value first
    for entry in "${hostile_cases[@]}"; do
        name="${entry%%|*}, $1"
        values=${entry#*|}
        {
            printf '[plet]\r\n'
            for value in $values; do printf '%s\r\n' "$value"; done
        } >"$E2E_DIR/plet.ini"
        hostile_start_and_stop "$name"
        first=$(hostile_saved_geometry)
        hostile_start_and_stop "$name, the next start"
        [ "$(hostile_saved_geometry)" = "$first" ] ||
            e2e_fail "$name: the next start moved or resized the window: $(hostile_saved_geometry | tr '\n' ' ')"
    done
}
