# shellcheck shell=bash
# A private headless Wayland compositor (sway) for the end-to-end steps of tests/e2e/helpers.sh,
# which must be sourced first: its windows float as on a stacking desktop, and a pointer and a
# keyboard stay on its seat for `swaymsg seat - cursor` to move and press and for wtype to type
# on. Every client of the test (the program, swaymsg, wtype, wl-copy, wl-paste) reaches it
# through the variables exported here.

# shellcheck disable=SC2034 # read by e2e_launch_program
E2E_PLATFORM=wayland
WL_COMPOSITOR_PID=""
WL_INPUT_PID=""

wl_cleanup() {
    if [ -n "$WL_INPUT_PID" ]; then
        kill "$WL_INPUT_PID" 2>/dev/null || true
    fi
    if [ -n "$WL_COMPOSITOR_PID" ]; then
        kill "$WL_COMPOSITOR_PID" 2>/dev/null || true
        wait "$WL_COMPOSITOR_PID" 2>/dev/null || true
    fi
    e2e_cleanup
}

# Skips the test when a tool it needs is not installed; a tool that is there and fails is a
# failure, not a skip.
wl_require_tools() {
    local tool
    for tool in sway swaymsg wtype wl-copy wl-paste jq setpriv; do
        command -v "$tool" >/dev/null || { echo "$tool is missing: skipped"; exit 77; }
    done
    compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null ||
        { echo "Qt's Wayland platform (qt6-wayland) is missing: skipped"; exit 77; }
}

# sway refuses to run as root: there it runs as nobody, in a folder of its own that the test's
# folder lets it reach.
wl_try_start_compositor() {
    local dir="$E2E_DIR/compositor"
    rm -rf "$dir"
    mkdir -m 0700 "$dir"
    cat >"$dir/config" <<'EOF'
xwayland disable
output HEADLESS-1 resolution 1280x800 position 0 0
default_border none
default_floating_border none
for_window [title=".*"] floating enable
EOF
    local as_user=()
    if [ "$(id -u)" -eq 0 ]; then
        chmod 0711 "$E2E_DIR"
        chown -R nobody "$dir"
        as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
    fi
    env -u WAYLAND_DISPLAY -u DISPLAY -u SWAYSOCK HOME="$dir" XDG_RUNTIME_DIR="$dir" \
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        "${as_user[@]}" sway --config "$dir/config" >"$E2E_DIR/compositor.log" 2>&1 &
    WL_COMPOSITOR_PID=$!
    E2E_WAIT_SECONDS=30 e2e_eventually wl_compositor_ready_or_ended "$dir" ||
        { echo "sway took no clients in 30 s" >&2; return 1; }
    [ -n "${SWAYSOCK:-}" ] || { echo "sway ended before taking clients" >&2; return 1; }
}

# Whether the compositor whose sockets are made in $1 takes clients; once it does, where to
# find it is exported.
wl_compositor_ready() {
    local display ipc
    display=$(compgen -G "$1/wayland-[0-9]" | head -n 1) || return 1
    ipc=$(compgen -G "$1/sway-ipc.*.sock" | head -n 1) || return 1
    SWAYSOCK=$ipc swaymsg -t get_outputs >/dev/null 2>&1 || return 1
    export WAYLAND_DISPLAY=$display SWAYSOCK=$ipc
}

wl_compositor_ready_or_ended() {
    wl_compositor_ready "$1" || ! kill -0 "$WL_COMPOSITOR_PID" 2>/dev/null
}

# The clients run as the test's user, with a runtime folder of their own, and find the
# compositor by the full path of its socket.
wl_start_compositor() {
    unset DISPLAY WAYLAND_DISPLAY SWAYSOCK
    mkdir -m 0700 "$E2E_DIR/runtime"
    export XDG_RUNTIME_DIR="$E2E_DIR/runtime"
    if ! wl_try_start_compositor; then
        kill "$WL_COMPOSITOR_PID" 2>/dev/null || true
        wait "$WL_COMPOSITOR_PID" 2>/dev/null || true
        echo "trying sway once more" >&2
        wl_try_start_compositor || {
            cat "$E2E_DIR/compositor.log" >&2
            e2e_fail "sway could not be started twice"
        }
    fi
    "$WL_HOLD_INPUT" >"$E2E_DIR/input.log" 2>&1 &
    WL_INPUT_PID=$!
    E2E_WAIT_SECONDS=10 e2e_eventually grep -sqx ready "$E2E_DIR/input.log" ||
        e2e_fail "no pointer and keyboard: $(cat "$E2E_DIR/input.log")"
}

# The inside of the program's main window on the screen, "LEFT TOP"; fails while it has none.
wl_main_window_origin() {
    swaymsg -t get_tree -r | jq -re --argjson pid "$E2E_APP_PID" --arg title "$E2E_MAIN_WINDOW_NAME" '
        first(.. | objects | select(.pid? == $pid and .name? == $title))
        | "\(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y)"'
}

# How many windows the program shows.
wl_program_window_count() {
    swaymsg -t get_tree -r |
        jq --argjson pid "$E2E_APP_PID" \
            '[.. | objects | select(.pid? == $pid and .visible? == true)] | length'
}

wl_start_program() {
    e2e_launch_program
    E2E_WAIT_SECONDS=10 e2e_eventually wl_main_window_origin >/dev/null || {
        cat "$E2E_DIR/program.log" >&2
        e2e_fail "the main window did not appear"
    }
}

# A press and release of mouse button $2 (button1 is the left one) on the first column's slot $1.
wl_press_slot() {
    local left top
    read -r left top < <(wl_main_window_origin)
    swaymsg -q seat - cursor set $((left + E2E_COLUMN_X)) $((top + $(e2e_slot_y "$1")))
    swaymsg -q seat - cursor press "$2"
    swaymsg -q seat - cursor release "$2"
}

# Alt+F opens the File menu on its first command; then the keys named (X key names), each
# after a pause that lets the menu follow.
wl_file_menu() {
    local keys=() key
    for key in "$@"; do
        keys+=(-s 150 -k "$key")
    done
    wtype -M alt f -m alt "${keys[@]}"
}

# File > Exit by keyboard, and the program's clean end. On a busy machine the menu may open
# only after its key has gone by: then Esc closes what did open and the keys go again.
wl_exit_by_menu() {
    local attempt
    for attempt in 1 2 3; do
        wl_file_menu x
        e2e_eventually e2e_program_ended && break
        echo "File > Exit not taken on attempt $attempt: the keys go again"
        wtype -k Escape -s 150 -k Escape
    done
    e2e_wait_for_program_end
}

# What the program wrote on its standard streams.
wl_program_output() {
    cat "$E2E_DIR/program.log"
}
