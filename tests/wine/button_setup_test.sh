#!/usr/bin/env bash
# The set-up dialog driven by keyboard: a right press opens it on the button's caption and text,
# Esc leaves everything as it was; a caption and two lines typed for an empty button are stored
# byte for byte: CR LF between the lines, none added at the end, no mark.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

printf '[plet]\r\nButton1_Caption=Old caption\r\n' >"$E2E_DIR/plet.ini"
printf 'old text\r\n' >"$E2E_DIR/KQ1.mem"
wine_start_program

# The dialog opens with the caption field focused: copying all of a field shows what it holds.
wine_open_setup 1 3
wine_expect_field 'Old caption'
xdotool type --delay 50 'Changed'
xdotool key Tab
wine_expect_field 'old text\n'
xdotool type --delay 50 'Changed'
wine_close_setup Escape
e2e_file_holds "$E2E_DIR/KQ1.mem" 'old text\r\n' || e2e_fail "cancelling changed KQ1.mem"
e2e_expect_settings "cancelling" 'Button1_Caption=Old caption'

# A left press on an empty button opens the dialog too.
e2e_define_button 2 'Note 7' 'line one' 'line two; 50% off!'
# The files are written once the dialog has closed.
e2e_eventually e2e_file_holds "$E2E_DIR/KQ2.mem" 'line one\r\nline two; 50%% off!' ||
    e2e_fail "KQ2.mem holds $(od -c "$E2E_DIR/KQ2.mem" 2>&1 | head -n 3)"
e2e_eventually e2e_file_holds "$E2E_DIR/plet.ini" \
    '[plet]\r\nButton1_Caption=Old caption\r\nButton2_Caption=Note 7\r\n' ||
    e2e_fail "plet.ini holds $(od -c "$E2E_DIR/plet.ini" | head -n 6)"

# The new button copies what was typed.
e2e_press_slot 2 1
wine_expect_x_clipboard 'line one\nline two; 50%% off!' "the new button"
wine_exit_program
echo "button set-up: passed"
