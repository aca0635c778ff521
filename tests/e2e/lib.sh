# Shared steps of the end-to-end tests: a private X server, the real program in a temporary
# executable directory, and the X clipboard read from another process.
set -euo pipefail

E2E_PROGRAM=${1:?usage: $0 PATH_TO_PLET}
# E2E_TMPDIR, when set, names where the test's directory is made (a Wine drive, say).
E2E_DIR=$(mktemp -d "${E2E_TMPDIR:-/tmp}/zadudeded-e2e.XXXXXX")
E2E_XVFB_PID=""
E2E_APP_PID=""
# Words put before the program when it starts, such as a resource limit or a measurement.
E2E_LAUNCHER=()

# The X server is waited for: one still closing could be taken for the next test's server.
e2e_cleanup() {
    [ -n "$E2E_APP_PID" ] && kill -9 "$E2E_APP_PID" 2>/dev/null || true
    if [ -n "$E2E_XVFB_PID" ]; then
        kill "$E2E_XVFB_PID" 2>/dev/null || true
        wait "$E2E_XVFB_PID" 2>/dev/null || true
    fi
    rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

e2e_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The server picks a free display itself and names it once it takes connections, so no other
# server, this test's or a closing one, can be mistaken for it. A server that fails to start is
# given one more try: a loaded machine now and then loses one.
e2e_try_start_x() {
    local display_file="$E2E_DIR/display"
    : >"$display_file"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    E2E_XVFB_PID=$!
    # A loaded machine may take a while.
    for _ in $(seq 1 300); do
        # The number is complete once its line is.
        if [ "$(wc -l <"$display_file")" -ge 1 ]; then
            export DISPLAY=":$(head -n 1 "$display_file")"
            return 0
        fi
        kill -0 "$E2E_XVFB_PID" 2>/dev/null || { echo "Xvfb ended before taking connections" >&2; return 1; }
        sleep 0.1
    done
    echo "Xvfb took no connections in 30 s" >&2
    kill "$E2E_XVFB_PID" 2>/dev/null || true
    wait "$E2E_XVFB_PID" 2>/dev/null || true
    return 1
}

e2e_start_x() {
    e2e_try_start_x && return 0
    wait "$E2E_XVFB_PID" 2>/dev/null || true
    echo "trying Xvfb once more" >&2
    e2e_try_start_x || e2e_fail "Xvfb could not be started twice"
}

# Starts openbox in a home of its own, which keeps the user's configuration and an unwritable
# home out of the test. Like desktops that prevent focus stealing, it does not focus new
# windows: the start-up must not wait for that. Ready once it answers for the desktops it
# manages. The window manager is a test's surroundings, not its subject: when it cannot run on
# this machine (twice), the test says why and is skipped rather than failed.
e2e_start_window_manager() {
    command -v openbox >/dev/null || { echo "openbox is missing: skipped"; exit 77; }
    if ! e2e_try_openbox && ! e2e_try_openbox; then
        echo "openbox did not start here: skipped" >&2
        cat "$E2E_DIR/openbox.log" >&2
        exit 77
    fi
}

e2e_try_openbox() {
    local home="$E2E_DIR/openbox-home"
    mkdir -p "$home/config/openbox"
    if [ -f /etc/xdg/openbox/rc.xml ]; then
        sed 's|<focusNew>yes</focusNew>|<focusNew>no</focusNew>|' /etc/xdg/openbox/rc.xml \
            >"$home/config/openbox/rc.xml"
    fi
    HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
        openbox --sm-disable >>"$E2E_DIR/openbox.log" 2>&1 &
    local pid=$!
    for _ in $(seq 1 300); do
        xdotool get_num_desktops >/dev/null 2>&1 && return 0
        kill -0 "$pid" 2>/dev/null || { wait "$pid" || echo "openbox ended: $?" >>"$E2E_DIR/openbox.log"; return 1; }
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    echo "openbox gave no answer in 30 s" >>"$E2E_DIR/openbox.log"
    return 1
}

# Runs the command until it succeeds, for up to E2E_WAIT_SECONDS (five unless set) however
# long the command itself takes.
E2E_WAIT_SECONDS=5
e2e_eventually() {
    local deadline=$((${EPOCHREALTIME/./} + E2E_WAIT_SECONDS * 1000000))
    until "$@"; do
        [ "${EPOCHREALTIME/./}" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# The first visible window whose name matches the pattern; fails when there is none.
e2e_visible_window() {
    local found
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null || true)
    [ -n "$found" ] && echo "${found%%$'\n'*}"
}

e2e_no_visible_window() {
    ! e2e_visible_window "$1" >/dev/null
}

# Whether a file holds exactly these bytes (printf format), trailing line breaks included.
e2e_file_holds() {
    cmp -s "$1" <(printf "$2")
}

# Copies the program into the temporary directory (its settings and snippets live beside it)
# and starts it on the Qt platform E2E_PLATFORM names. A configuration home of its own keeps an
# autostart entry of the user's out of the start-up.
# Every signal starts at its default, as a desktop starts a program: a script's background job
# would otherwise ignore SIGINT and SIGQUIT.
E2E_PLATFORM=xcb
e2e_launch_program() {
    cp "$E2E_PROGRAM" "$E2E_DIR/plet"
    env --default-signal XDG_CONFIG_HOME="$E2E_DIR/config" QT_QPA_PLATFORM="$E2E_PLATFORM" \
        "${E2E_LAUNCHER[@]}" "$E2E_DIR/plet" >"$E2E_DIR/program.log" 2>&1 &
    E2E_APP_PID=$!
}

# Starts the program on the X server and waits for its window.
e2e_start_program() {
    e2e_launch_program
    for _ in $(seq 1 100); do
        E2E_WINDOW=$(xdotool search --name '^Zadudeded v5.0F$' 2>/dev/null | head -n 1 || true)
        [ -n "$E2E_WINDOW" ] && return 0
        sleep 0.1
    done
    cat "$E2E_DIR/program.log" >&2
    e2e_fail "the main window did not appear"
}

e2e_program_ended() {
    ! kill -0 "$E2E_APP_PID" 2>/dev/null
}

# Waits for the program to end, which it must do cleanly (a sanitizer's report ends it with
# status 1); ending takes longer than other steps, so it gets twice their time.
e2e_wait_for_program_end() {
    E2E_WAIT_SECONDS=$((E2E_WAIT_SECONDS * 2)) e2e_eventually e2e_program_ended ||
        e2e_fail "the program did not end"
    local status=0
    wait "$E2E_APP_PID" || status=$?
    E2E_APP_PID=""
    [ "$status" -eq 0 ] && return 0
    cat "$E2E_DIR/program.log" >&2
    e2e_fail "the program ended with status $status"
}

# Starts the program once more in its folder while the first copy runs, and waits for this
# second copy to end, which it must do cleanly.
e2e_start_second_copy() {
    local first_pid=$E2E_APP_PID
    env --default-signal XDG_CONFIG_HOME="$E2E_DIR/config" QT_QPA_PLATFORM="$E2E_PLATFORM" \
        "$E2E_DIR/plet" >>"$E2E_DIR/program.log" 2>&1 &
    E2E_APP_PID=$!
    e2e_wait_for_program_end
    E2E_APP_PID=$first_pid
}

# The first column's slot $1 (1 to 15) in the main window: at the default window height the
# grid is scaled so that its rows lie E2E_ROW_PITCH pixels apart, the first centred 62 pixels
# below the window's top.
E2E_COLUMN_X=60
E2E_ROW_PITCH=24
e2e_slot_y() {
    echo $((62 + E2E_ROW_PITCH * ($1 - 1)))
}

# The first group's name box at the default window size: the header's row, left of centre.
E2E_NAME_BOX_X=100
E2E_NAME_BOX_Y=35

# A press and release of mouse button $2 on the first column's slot $1.
e2e_press_slot() {
    xdotool mousemove --window "$E2E_WINDOW" "$E2E_COLUMN_X" "$(e2e_slot_y "$1")" \
        mousedown "$2" mouseup "$2"
}

# Sends SIGTERM, as at log-out, and waits for the program to end.
e2e_stop_program() {
    kill -TERM "$E2E_APP_PID"
    e2e_wait_for_program_end
}
