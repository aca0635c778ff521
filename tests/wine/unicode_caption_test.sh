#!/usr/bin/env bash
# A caption and a text holding characters outside Windows-1252, pasted with Ctrl+V into the
# set-up dialog (keys typed into Wine reach it only for characters of the keyboard layout): the
# text is stored as UTF-8 behind the mark EF BB BF, plet.ini as UTF-16 little-endian behind the
# mark FF FE; Windows' own GetPrivateProfileStringW reads the same captions back from it, and so
# does the program at its next start.
# shellcheck disable=SC2059 # texts are written as printf formats (\r\n, \xNN) throughout
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

caption='\316\251mega \305\202\303\263d\305\272 \342\202\254'            # Ωmega łódź €
text_lf='Z\303\274rich \342\200\223 \316\251\n\360\237\230\200 end'     # Zürich – Ω, 😀 end
text_crlf='Z\303\274rich \342\200\223 \316\251\r\n\360\237\230\200 end'

printf '[plet]\r\nButton1_Caption=Plain\r\n' >"$E2E_DIR/plet.ini"
printf 'plain' >"$E2E_DIR/KQ1.mem"
wine_start_program

# Another X program offers the text; the dialog's field takes it from Wine's clipboard.
paste_from_x() {
    wine_offer_from_x "$1"
    xdotool key ctrl+v
}

wine_open_setup 2 1
paste_from_x "$caption"
xdotool key Tab
paste_from_x "$text_lf"
wine_close_setup shift+Tab Return

# The files are written once the dialog has closed, the settings file last.
e2e_eventually e2e_file_holds "$E2E_DIR/KQ2.mem" "\357\273\277$text_crlf" ||
    e2e_fail "KQ2.mem holds $(od -c "$E2E_DIR/KQ2.mem" 2>&1 | head -n 4)"
settings_in_utf16() { [ "$(head -c 2 "$E2E_DIR/plet.ini" | od -An -tx1)" = ' ff fe' ]; }
e2e_eventually settings_in_utf16 ||
    e2e_fail "plet.ini does not start with FF FE: $(od -c "$E2E_DIR/plet.ini" | head -n 2)"
settings_path="$WINE_DIR\\plet.ini"
for key_and_value in "Button2_Caption|$caption" 'Button1_Caption|Plain'; do
    key=${key_and_value%%|*}
    wine_tool windows_reader profile "$settings_path" plet "$key" >"$E2E_DIR/read_back" ||
        e2e_fail "GetPrivateProfileStringW found no $key in
$(od -c "$E2E_DIR/plet.ini" | head -n 6)"
    cmp -s "$E2E_DIR/read_back" <(printf "${key_and_value#*|}") ||
        e2e_fail "GetPrivateProfileStringW reads $key as $(od -c "$E2E_DIR/read_back" | head -n 3)
from $(od -c "$E2E_DIR/plet.ini" | head -n 6)"
done
wine_exit_program

wine_start_program
wine_open_setup 2 3
wine_expect_field "$caption"
wine_close_setup Escape
e2e_press_slot 2 1
wine_expect_x_clipboard "$text_lf" "after the restart, the button"
wine_exit_program
echo "caption outside Windows-1252: passed"
