#!/usr/bin/env bash
# A button erased by one click in erase mode comes back with Ctrl+Z, byte for byte, and a press
# copies its text again; a button another program defines in plet.ini while the palette runs
# takes a press at once, with no page change in between.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
command -v xclip >/dev/null || { echo "xclip is missing: skipped"; exit 77; }

e2e_start_x
printf '[plet]\r\nButton1_Caption=Greeting\r\nDont_Show_Button_Delete_Message_CheckBox=1\r\n' \
    >"$E2E_DIR/plet.ini"
printf 'Hello\r\nWorld\r\n' >"$E2E_DIR/KQ1.mem"
e2e_start_program

clipboard_holds() {
    # shellcheck disable=SC2059 # the expected text is given as a printf format
    xclip -o -selection clipboard 2>/dev/null | cmp -s - <(printf "$1")
}
# File > "Erase Button Mode", the sixth item: it has no letter of its own.
toggle_erase_mode() { xdotool key --delay 100 alt+f Down Down Down Down Down Return; }

toggle_erase_mode
e2e_press_slot 1 1
e2e_wait_for_settings "the erase" 'Button1_Caption='
e2e_eventually e2e_file_holds "$E2E_DIR/KQ1.mem" '' ||
    e2e_fail "one click in erase mode left KQ1.mem: $(od -c "$E2E_DIR/KQ1.mem" | head -n 2)"
toggle_erase_mode

e2e_focus "$E2E_WINDOW" "the main window"
xdotool key ctrl+z
e2e_eventually e2e_file_holds "$E2E_DIR/KQ1.mem" 'Hello\r\nWorld\r\n' ||
    e2e_fail "Ctrl+Z left KQ1.mem: $(od -c "$E2E_DIR/KQ1.mem" | head -n 2)"
e2e_wait_for_settings "the undo" 'Button1_Caption=Greeting'
e2e_press_slot 1 1
e2e_eventually clipboard_holds 'Hello\nWorld\n' ||
    e2e_fail "after the undo a press copied: $(xclip -o -selection clipboard 2>&1 | od -c | head -n 3)"

# Another program defines slot 2 as a file-sync tool would: a new file renamed over the old.
printf 'Synced text' >"$E2E_DIR/KQ2.mem"
cp "$E2E_DIR/plet.ini" "$E2E_DIR/plet.ini.synced"
printf 'Button2_Caption=Synced\r\n' >>"$E2E_DIR/plet.ini.synced"
mv "$E2E_DIR/plet.ini.synced" "$E2E_DIR/plet.ini"
# Until the grid shows the caption, a press on the slot opens its set-up dialog instead, which
# Esc closes unchanged.
press_copies_synced_text() {
    e2e_press_slot 2 1
    if E2E_WAIT_SECONDS=1 e2e_eventually clipboard_holds 'Synced text'; then
        return 0
    fi
    if e2e_visible_window "$E2E_SETUP_DIALOG_TITLE" >/dev/null; then
        xdotool key Escape
        e2e_eventually e2e_no_visible_window "$E2E_SETUP_DIALOG_TITLE" ||
            e2e_fail "Esc did not close the set-up dialog"
    fi
    return 1
}
e2e_eventually press_copies_synced_text ||
    e2e_fail "the caption written by another program never took a press"

e2e_stop_program
e2e_expect_settings "the close" 'Button1_Caption=Greeting' 'Button2_Caption=Synced'
echo "undo: passed"
