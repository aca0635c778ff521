# Shared steps of the end-to-end tests: a private X server, the real program in a temporary
# executable directory, and the X clipboard read from another process.
set -euo pipefail

E2E_PROGRAM=${1:?usage: $0 PATH_TO_PLET}
E2E_DIR=$(mktemp -d /tmp/zadudeded-e2e.XXXXXX)
E2E_XVFB_PID=""
E2E_APP_PID=""

e2e_cleanup() {
    [ -n "$E2E_APP_PID" ] && kill -9 "$E2E_APP_PID" 2>/dev/null || true
    [ -n "$E2E_XVFB_PID" ] && kill "$E2E_XVFB_PID" 2>/dev/null || true
    rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

e2e_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

e2e_start_x() {
    for display in $(seq 140 199); do
        [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] && continue
        Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
        E2E_XVFB_PID=$!
        # A loaded machine may take a while before the server takes connections.
        for _ in $(seq 1 100); do
            kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
            if DISPLAY=":$display" xdotool getdisplaygeometry >/dev/null 2>&1; then
                export DISPLAY=":$display"
                return 0
            fi
            sleep 0.1
        done
        kill "$E2E_XVFB_PID" 2>/dev/null || true
        E2E_XVFB_PID=""
    done
    e2e_fail "no free X display"
}

# Runs the command until it succeeds, for up to five seconds.
e2e_eventually() {
    for _ in $(seq 1 50); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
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
# and starts it; waits for its window. A configuration home of its own keeps an autostart
# entry of the user's out of the start-up.
e2e_start_program() {
    cp "$E2E_PROGRAM" "$E2E_DIR/plet"
    XDG_CONFIG_HOME="$E2E_DIR/config" QT_QPA_PLATFORM=xcb "$E2E_DIR/plet" \
        >"$E2E_DIR/program.log" 2>&1 &
    E2E_APP_PID=$!
    for _ in $(seq 1 100); do
        E2E_WINDOW=$(xdotool search --name '^Zadudeded v5.0F$' 2>/dev/null | head -n 1 || true)
        [ -n "$E2E_WINDOW" ] && return 0
        sleep 0.1
    done
    cat "$E2E_DIR/program.log" >&2
    e2e_fail "the main window did not appear"
}

# Sends SIGTERM and waits for the program to end.
e2e_stop_program() {
    kill -TERM "$E2E_APP_PID"
    for _ in $(seq 1 100); do
        kill -0 "$E2E_APP_PID" 2>/dev/null || { wait "$E2E_APP_PID" || true; E2E_APP_PID=""; return 0; }
        sleep 0.1
    done
    e2e_fail "the program did not end after SIGTERM"
}
