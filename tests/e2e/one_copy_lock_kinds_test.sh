#!/usr/bin/env bash
# Whatever stands at the name of the lock file earlier versions kept (a link, a directory, a
# FIFO, an unreadable file, a second name of a user's file), a lock file deleted or replaced
# while the program runs, and a folder nobody may write in: a second start in the folder of a running copy
# opens no window of its own, ends, and brings the running copy's minimised window back, active;
# the user's file keeps its time.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

READ_ONLY_MOUNT=""
unmount_and_clean_up() {
    if [ -n "$READ_ONLY_MOUNT" ]; then
        umount "$READ_ONLY_MOUNT" 2>/dev/null || true
    fi
    e2e_cleanup
}
trap unmount_and_clean_up EXIT

# A folder the program cannot write in; for root, whom permissions do not stop, a read-only
# mount of it.
make_read_only() {
    chmod a-w "$1"
    if [ "$(id -u)" -eq 0 ]; then
        mount --bind "$1" "$1" || e2e_fail "cannot mount $1 again"
        READ_ONLY_MOUNT=$1
        mount -o remount,bind,ro "$1" || e2e_fail "cannot make $1 read-only"
    fi
    ! touch "$1/probe" 2>/dev/null || e2e_fail "$1 is still writable"
}

users_file="$E2E_DIR/notes.txt"
printf "the user's own" >"$users_file"
touch -d '2001-02-03 04:05:06' "$users_file"
users_file_time=$(stat -c %Y "$users_file")

# A folder of the case's own with the program in it and the case's entry at the lock's name.
prepare_folder() {
    local folder="$E2E_DIR/$1" lock_file="$E2E_DIR/$1/.zadudeded.lock"
    mkdir "$folder"
    cp "$E2E_PROGRAM" "$folder/plet"
    case $1 in
        link) ln -s "$users_file" "$lock_file" ;;
        directory) mkdir "$lock_file" ;;
        fifo) mkfifo "$lock_file" ;;
        unreadable) : >"$lock_file" && chmod 000 "$lock_file" ;;
        hard-link) ln "$users_file" "$lock_file" ;;
        read-only-folder) make_read_only "$folder" ;;
        deleted-while-running | replaced-while-running) : >"$lock_file" ;;
    esac
}

shown_main_windows() {
    xdotool search --onlyvisible --name "$E2E_MAIN_WINDOW_TITLE" 2>/dev/null | wc -l
}
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$E2E_WINDOW" ]; }
minimised() { ! e2e_window_viewable "$E2E_WINDOW"; }

e2e_start_x
e2e_start_window_manager
for case in link directory fifo unreadable hard-link deleted-while-running replaced-while-running \
    read-only-folder; do
    echo "case: $case"
    folder="$E2E_DIR/$case"
    prepare_folder "$case"
    e2e_start_command env --default-signal XDG_CONFIG_HOME="$E2E_DIR/config" \
        QT_QPA_PLATFORM="$E2E_PLATFORM" "$folder/plet"
    case $case in
        deleted-while-running) rm "$folder/.zadudeded.lock" ;;
        replaced-while-running)
            : >"$folder/replacement"
            mv "$folder/replacement" "$folder/.zadudeded.lock"
            ;;
    esac
    xdotool windowminimize --sync "$E2E_WINDOW"
    e2e_eventually minimised || e2e_fail "$case: the window was not minimised"

    e2e_start_second_copy_in "$folder"
    e2e_eventually active ||
        e2e_fail "$case: the running copy's window was not brought back (active: $(xdotool getactivewindow))"
    windows=$(shown_main_windows)
    [ "$windows" -eq 1 ] || e2e_fail "$case: $windows main windows are shown, not one"
    [ "$(stat -c %Y "$users_file")" = "$users_file_time" ] ||
        e2e_fail "$case: the second start changed the time of the user's file"

    e2e_stop_program
    e2e_eventually e2e_no_visible_window "$E2E_MAIN_WINDOW_TITLE" ||
        e2e_fail "$case: the running copy's window stayed after it was ended"
    if [ -n "$READ_ONLY_MOUNT" ]; then
        umount "$READ_ONLY_MOUNT"
        READ_ONLY_MOUNT=""
    fi
done
echo "one copy per folder, whatever stands at the lock file's name: passed"
