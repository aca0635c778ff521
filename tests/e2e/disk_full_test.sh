#!/usr/bin/env bash
# Saves on a full disk (a small tmpfs) end in the errors the program always gives and leave the
# old content; the real program, closed by SIGTERM on a full disk, keeps its old settings file.
SAVE_LOOP=${1:?usage: $0 PATH_TO_SAVE_LOOP PATH_TO_PLET}
set -- "${2:?usage: $0 PATH_TO_SAVE_LOOP PATH_TO_PLET}"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

E2E_ROOT=$E2E_DIR
MOUNTS=()
unmount_all() {
    for mount_point in "${MOUNTS[@]}"; do
        umount "$mount_point" 2>/dev/null || true
    done
}
trap 'e2e_cleanup_all' EXIT
e2e_cleanup_all() {
    if [ -n "$E2E_APP_PID" ]; then
        kill -9 "$E2E_APP_PID" 2>/dev/null || true
        wait "$E2E_APP_PID" 2>/dev/null || true
        E2E_APP_PID=""
    fi
    unmount_all
    E2E_DIR=$E2E_ROOT
    e2e_cleanup
}

mount_tmpfs() {
    local mount_point=$1 size=$2 why
    mkdir -p "$mount_point"
    if ! why=$(mount -t tmpfs -o "size=$size" tmpfs "$mount_point" 2>&1); then
        echo "SKIP: a tmpfs cannot be mounted here ($why)"
        exit 77
    fi
    MOUNTS+=("$mount_point")
}

# Fills the file system of $1 until only $2 bytes are free.
fill_leaving() {
    local directory=$1 keep=$2 free
    free=$(df --output=avail -B1 "$directory" | tail -n 1)
    if [ "$free" -gt "$keep" ]; then
        head -c $((free - keep)) /dev/zero >>"$directory/filler" 2>/dev/null || true
    fi
}

expect_failure() {
    local mode=$1 expected=$2 shown status=0
    shown=$("$SAVE_LOOP" "$mode" "$store") || status=$?
    [ "$status" -eq 2 ] || e2e_fail "the $mode save on a full disk did not fail (status $status)"
    [ "$shown" = "$expected" ] || e2e_fail "the $mode save showed '$shown', not '$expected'"
}

expect_untouched() {
    [ "$(md5sum <"$store/KQ1.mem")" = "$definition_before" ] || e2e_fail "KQ1.mem changed"
    [ "$(md5sum <"$store/plet.ini")" = "$settings_before" ] || e2e_fail "plet.ini changed"
    "$SAVE_LOOP" check "$store" || e2e_fail "the store is damaged"
    [ -z "$(find "$store" -name '*.new')" ] || e2e_fail "a failed save left a temporary file"
}

store="$E2E_DIR/store"
mount_tmpfs "$store" 4m
"$SAVE_LOOP" prepare "$store"
definition_before=$(md5sum <"$store/KQ1.mem")
settings_before=$(md5sum <"$store/plet.ini")

# Room for half of a 1 MB text: the definition's write fails part-way.
fill_leaving "$store" $((512 * 1024))
expect_failure save "Cannot create file $store/KQ1.mem."
expect_untouched

# No room at all: the settings file cannot be rewritten.
fill_leaving "$store" 0
expect_failure caption "Unable to write to $store/plet.ini."
expect_untouched

# With room again the same save succeeds.
rm "$store/filler"
"$SAVE_LOOP" save "$store" || e2e_fail "the save failed with room on the disk"
"$SAVE_LOOP" check "$store" || e2e_fail "the store is damaged after a save with room"
echo "disk full, store writes: passed"

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "Xvfb or xdotool missing: the real program is not tried on a full disk"
    exit 0
fi

# The real program beside its files on a tmpfs that fills up before it is closed.
program_size=$(stat -c %s "$E2E_PROGRAM")
application="$E2E_DIR/application"
mount_tmpfs "$application" $((program_size + 2 * 1024 * 1024))
E2E_DIR=$application
e2e_start_x
printf '[plet]\r\nButton1_Caption=Greeting\r\nwindow_ClientWidth=363\r\n' >"$application/plet.ini"
settings_before=$(md5sum <"$application/plet.ini")
e2e_start_program
fill_leaving "$application" 0
kill -TERM "$E2E_APP_PID"
# Nobody is there to answer at log-out: the failed save is reported on the error stream and
# the program ends all the same.
e2e_wait_for_program_end
[ "$(md5sum <"$application/plet.ini")" = "$settings_before" ] ||
    e2e_fail "the failed save at close changed plet.ini"
grep -q "Unable to write to .*plet.ini" "$application/program.log" ||
    e2e_fail "the failed save was not reported on the error stream"
[ -z "$(find "$application" -name '*.new')" ] || e2e_fail "the failed save left a temporary file"
echo "disk full, real program: passed"
