# shellcheck shell=bash
# The real program's life in a test: its start, the wait until its window takes input, and its
# end. Sourced by helpers.sh.

# Copies the program into the test's folder (its settings and snippets live beside it) and starts
# it on the Qt platform E2E_PLATFORM names. A configuration home of its own keeps an autostart
# entry of the user's out of the start-up.
# Every signal starts at its default, as a desktop starts a program: a script's background job
# would otherwise ignore SIGINT and SIGQUIT.
E2E_PLATFORM=xcb
e2e_launch_program() {
    cp "$E2E_PROGRAM" "$E2E_DIR/plet"
    e2e_launch_command env --default-signal XDG_CONFIG_HOME="$E2E_DIR/config" \
        QT_QPA_PLATFORM="$E2E_PLATFORM" "${E2E_LAUNCHER[@]}" "$E2E_DIR/plet"
}

# Starts the command in the background. It must become the program (exec it, keeping its
# process), so that E2E_APP_PID is the program's: an installed program, another user's.
e2e_launch_command() {
    "$@" >"$E2E_DIR/program.log" 2>&1 &
    E2E_APP_PID=$!
}

# Starts the program on the X server and waits until its window takes input.
e2e_start_program() {
    e2e_launch_program
    e2e_wait_until_ready
}

# Starts the command as e2e_launch_command does and waits until the program's window takes input.
e2e_start_command() {
    e2e_launch_command "$@"
    e2e_wait_until_ready
}

e2e_find_main_window() {
    E2E_WINDOW=$(xdotool search --name "$E2E_MAIN_WINDOW_TITLE" 2>/dev/null | head -n 1 || true)
    [ -n "$E2E_WINDOW" ]
}

# The program's main window exists (perhaps not yet shown); E2E_WINDOW names it.
e2e_wait_for_main_window() {
    E2E_WAIT_SECONDS=10 e2e_eventually e2e_find_main_window ||
        e2e_program_fail "the main window did not appear in 10 s"
}

# The main window is mapped and viewable, though perhaps not focused.
e2e_wait_until_shown() {
    e2e_wait_for_main_window
    e2e_eventually e2e_window_viewable "$E2E_WINDOW" ||
        e2e_program_fail "the main window was not shown in $E2E_WAIT_SECONDS s:
$(xwininfo -id "$E2E_WINDOW" 2>&1 | grep -E 'Map State|geometry')"
}

# The program is ready for a user: its main window is shown and has the keyboard, given to it as
# a user's click would, since a window manager need not focus a new window. Every test waits on
# this, never on a fixed time, before it sends the window keys or presses.
e2e_wait_until_ready() {
    e2e_wait_until_shown
    e2e_focus "$E2E_WINDOW" "the main window"
}

# Fails the test with what the program wrote.
e2e_program_fail() {
    cat "$E2E_DIR/program.log" >&2
    e2e_fail "$@"
}

e2e_program_ended() {
    ! kill -0 "$E2E_APP_PID" 2>/dev/null
}

# Waits for the program to end and leaves its exit status in E2E_EXIT_STATUS; ending takes
# longer than other steps (a save, a sanitizer's report), so it gets twice their time.
e2e_wait_for_program_exit() {
    E2E_WAIT_SECONDS=$((E2E_WAIT_SECONDS * 2)) e2e_eventually e2e_program_ended ||
        e2e_program_fail "the program did not end in $((E2E_WAIT_SECONDS * 2)) s"
    E2E_EXIT_STATUS=0
    wait "$E2E_APP_PID" || E2E_EXIT_STATUS=$?
    E2E_APP_PID=""
}

# Waits for the program to end, which it must do cleanly (a sanitizer's report ends it with
# status 1).
e2e_wait_for_program_end() {
    e2e_wait_for_program_exit
    [ "$E2E_EXIT_STATUS" -eq 0 ] ||
        e2e_program_fail "the program ended with status $E2E_EXIT_STATUS"
}

# Starts the program once more in its folder while the first copy runs, and waits for this
# second copy to end, which it must do cleanly.
e2e_start_second_copy() {
    e2e_start_second_copy_in "$E2E_DIR"
}

# The same for a copy of the program in the folder named.
e2e_start_second_copy_in() {
    local first_pid=$E2E_APP_PID folder=$1
    env --default-signal XDG_CONFIG_HOME="$E2E_DIR/config" QT_QPA_PLATFORM="$E2E_PLATFORM" \
        "$folder/plet" >>"$E2E_DIR/program.log" 2>&1 &
    E2E_APP_PID=$!
    e2e_wait_for_program_end
    E2E_APP_PID=$first_pid
}

# Sends SIGTERM, as at log-out, and waits for the program to end cleanly.
e2e_stop_program() {
    kill -TERM "$E2E_APP_PID"
    e2e_wait_for_program_end
}
