# shellcheck shell=bash
# The private X server, its window manager when a test wants one, and what the tests ask X about
# windows. Sourced by helpers.sh.

# The server picks a free display itself and names it once it takes connections, so no other
# server, this test's or a closing one, can be mistaken for it. A server that fails to start is
# given one more try: a loaded machine now and then loses one. It never resets: by default it
# would each time its last client leaves (a program that ended, a finished xdotool), and refuse
# whoever connects meanwhile ("could not connect to display").
e2e_try_start_x() {
    local display_file="$E2E_DIR/display"
    : >"$display_file"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$display_file" \
        >/dev/null 2>&1 &
    E2E_XVFB_PID=$!
    # A loaded machine may take a while.
    E2E_WAIT_SECONDS=30 e2e_eventually e2e_x_answers_or_ended "$display_file" ||
        { echo "Xvfb took no connections in 30 s" >&2; e2e_stop_x; return 1; }
    [ -n "${DISPLAY:-}" ] || { echo "Xvfb ended before taking connections" >&2; return 1; }
}

# The number is complete once its line is; once it is, DISPLAY is exported.
e2e_x_answers_or_ended() {
    if [ "$(wc -l <"$1")" -ge 1 ]; then
        DISPLAY=":$(head -n 1 "$1")"
        export DISPLAY
        return 0
    fi
    ! kill -0 "$E2E_XVFB_PID" 2>/dev/null
}

e2e_stop_x() {
    kill "$E2E_XVFB_PID" 2>/dev/null || true
    wait "$E2E_XVFB_PID" 2>/dev/null || true
}

e2e_start_x() {
    unset DISPLAY
    e2e_try_start_x && return 0
    e2e_stop_x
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
    E2E_WINDOW_MANAGER=openbox
}

e2e_try_openbox() {
    local home="$E2E_DIR/openbox-home" pid
    mkdir -p "$home/config/openbox"
    if [ -f /etc/xdg/openbox/rc.xml ]; then
        sed 's|<focusNew>yes</focusNew>|<focusNew>no</focusNew>|' /etc/xdg/openbox/rc.xml \
            >"$home/config/openbox/rc.xml"
    fi
    HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
        openbox --sm-disable >>"$E2E_DIR/openbox.log" 2>&1 &
    pid=$!
    if ! E2E_WAIT_SECONDS=30 e2e_eventually e2e_openbox_answers_or_ended "$pid"; then
        kill "$pid" 2>/dev/null || true
        echo "openbox gave no answer in 30 s" >>"$E2E_DIR/openbox.log"
        return 1
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" || echo "openbox ended: $?" >>"$E2E_DIR/openbox.log"
        return 1
    fi
}

e2e_openbox_answers_or_ended() {
    xdotool get_num_desktops >/dev/null 2>&1 || ! kill -0 "$1" 2>/dev/null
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

# The window is mapped and all its ancestors are: it can be seen and take input.
e2e_window_viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# The window with X's input focus; fails when no window has it.
e2e_focused_window() {
    xdotool getwindowfocus 2>/dev/null
}

# Whether the window has the keyboard. Where a window manager runs it must also be the active
# window; the input focus alone is not enough, as the active window's id alone is not: X hands a
# new program's window the id of an ended one's, which the root window may still name.
e2e_has_focus() {
    [ "$(e2e_focused_window)" = "$1" ] || return 1
    [ -z "$E2E_WINDOW_MANAGER" ] || [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]
}

# Asks for the focus as a user's click would (a window manager is asked to activate the window)
# and tells whether the window has it.
e2e_ask_focus() {
    e2e_has_focus "$1" && return 0
    if [ -n "$E2E_WINDOW_MANAGER" ]; then
        xdotool windowactivate "$1" 2>/dev/null || true
    else
        xdotool windowfocus "$1" 2>/dev/null || true
    fi
    e2e_has_focus "$1"
}

# Gives the window ($1, named $2 in the message) the keyboard and waits until it has it.
e2e_focus() {
    e2e_eventually e2e_ask_focus "$1" ||
        e2e_fail "$2 did not take the keyboard (it went to: $(e2e_focused_window || echo none))"
}
