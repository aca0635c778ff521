# shellcheck shell=bash
# A user's steps through the main window and the set-up dialog, and what they leave in the
# program's files. Sourced by helpers.sh.

# The first column's slot $1 (1 to 15) in the main window: at the default window height the
# grid is scaled so that its rows lie E2E_ROW_PITCH pixels apart, the first centred 62 pixels
# below the window's top.
E2E_COLUMN_X=60
E2E_ROW_PITCH=24
e2e_slot_y() {
    echo $((62 + E2E_ROW_PITCH * ($1 - 1)))
}

# The first group's name box at the default window size: the header's row, left of centre.
# shellcheck disable=SC2034 # read by the tests that double-click the name box
E2E_NAME_BOX_X=100 E2E_NAME_BOX_Y=35

# A press and release of mouse button $2 on the first column's slot $1.
e2e_press_slot() {
    xdotool mousemove --window "$E2E_WINDOW" "$E2E_COLUMN_X" "$(e2e_slot_y "$1")" \
        mousedown "$2" mouseup "$2"
}

# Whether a file holds exactly these bytes (printf format), trailing line breaks included.
e2e_file_holds() {
    # shellcheck disable=SC2059 # the expected bytes are given as a printf format
    cmp -s "$1" <(printf "$2")
}

# Defines the empty slot $1 by keyboard in the set-up dialog that a left press on it opens: the
# caption $2 and the lines of text after it (the caption field has the focus; Tab leads into
# the text box, where Enter starts a new line; back in the caption field, Enter presses OK).
# Returns once the dialog has closed; the files are written as it closes.
e2e_define_button() {
    local slot=$1 caption=$2 setup_window line
    shift 2
    e2e_press_slot "$slot" 1
    setup_window=$(e2e_eventually e2e_visible_window "$E2E_SETUP_DIALOG_TITLE") ||
        e2e_fail "a press on the empty slot $slot did not open the set-up dialog"
    e2e_focus "$setup_window" "the set-up dialog"
    xdotool type --delay 50 "$caption"
    xdotool key Tab
    xdotool type --delay 50 "$1"
    shift
    for line in "$@"; do
        xdotool key Return
        xdotool type --delay 50 "$line"
    done
    xdotool key --delay 100 shift+Tab Return
    e2e_eventually e2e_no_visible_window "$E2E_SETUP_DIALOG_TITLE" ||
        e2e_fail "Enter in the caption field did not press OK in the set-up dialog"
}

# The settings file: plet.ini in the test's folder unless E2E_SETTINGS names another.
e2e_settings_file() {
    echo "${E2E_SETTINGS:-$E2E_DIR/plet.ini}"
}

# Whether the settings file holds each of these lines, whole and ended by CR LF.
e2e_settings_hold() {
    local settings expected
    settings=$(cat "$(e2e_settings_file)" 2>/dev/null) || return 1
    for expected in "$@"; do
        grep -qxF "$expected"$'\r' <<<"$settings" || return 1
    done
}

# Fails unless the settings file holds each of the lines after $1, which says after what.
e2e_expect_settings() {
    local after=$1 expected
    shift
    for expected in "$@"; do
        e2e_settings_hold "$expected" || e2e_fail "after $after, plet.ini lacks '$expected':
$(tr -d '\r' <"$(e2e_settings_file)" 2>&1)"
    done
}

# Waits until the settings file holds each of the lines after $1, as e2e_expect_settings checks
# them: the program writes captions the moment they change, not before its windows show it.
e2e_wait_for_settings() {
    local after=$1
    shift
    e2e_eventually e2e_settings_hold "$@" || e2e_expect_settings "$after" "$@"
}
