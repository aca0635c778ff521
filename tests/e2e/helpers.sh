# shellcheck shell=bash
# Shared steps of the suites that drive the real program (tests/e2e, the Debian package, Wayland,
# Wine, bench/): a private X server, the program in a folder of its own, waits that poll until a
# deadline, and a user's steps through its windows. Sourcing this file only defines: a suite
# makes its folder with e2e_make_dir and sets its own EXIT trap, which calls e2e_cleanup
# (tests/e2e/lib.sh does both for the plain end-to-end tests).

E2E_PROGRAM=${E2E_PROGRAM:-}
E2E_DIR=""
E2E_XVFB_PID=""
E2E_APP_PID=""
E2E_WINDOW=""
# Words put before the program when it starts, such as a resource limit or a measurement.
E2E_LAUNCHER=()
# Set while a window manager runs: it, not the program, decides which window is active.
E2E_WINDOW_MANAGER=""

# The test's folder; E2E_TMPDIR, when set, names where it is made (a Wine drive, say).
e2e_make_dir() {
    E2E_DIR=$(mktemp -d "${E2E_TMPDIR:-/tmp}/zadudeded-e2e.XXXXXX")
}

# The X server is waited for: one still closing could be taken for the next test's server.
e2e_cleanup() {
    if [ -n "$E2E_APP_PID" ]; then
        kill -9 "$E2E_APP_PID" 2>/dev/null || true
    fi
    if [ -n "$E2E_XVFB_PID" ]; then
        kill "$E2E_XVFB_PID" 2>/dev/null || true
        wait "$E2E_XVFB_PID" 2>/dev/null || true
    fi
    if [ -n "$E2E_DIR" ]; then
        rm -rf "$E2E_DIR"
    fi
}

e2e_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the command until it succeeds, for up to E2E_WAIT_SECONDS (five unless set) however
# long the command itself takes.
E2E_WAIT_SECONDS=5
e2e_eventually() {
    local deadline=$((${EPOCHREALTIME/./} + E2E_WAIT_SECONDS * 1000000))
    until "$@"; do
        [ "${EPOCHREALTIME/./}" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# shellcheck source=window_titles.sh
source "$(dirname "${BASH_SOURCE[0]}")/window_titles.sh"
# shellcheck source=x_server.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_server.sh"
# shellcheck source=program.sh
source "$(dirname "${BASH_SOURCE[0]}")/program.sh"
# shellcheck source=user_steps.sh
source "$(dirname "${BASH_SOURCE[0]}")/user_steps.sh"
