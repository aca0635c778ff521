#!/usr/bin/env bash
# Snippet files saved by other editors, in every encoding they use, and a settings file saved as
# UTF-8 without a mark: presses copy each text exactly, the captions read as typed, and the
# settings written at close still hold them.
# shellcheck disable=SC2059 # texts are written as printf formats (\r\n, \xNN) throughout
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
command -v xclip >/dev/null || { echo "xclip is missing: skipped"; exit 77; }
command -v iconv >/dev/null || { echo "iconv is missing: skipped"; exit 77; }

# Slot, encoding as iconv names it, mark, text (printf format, UTF-8).
snippets=(
    "1|UTF-8||caf\xc3\xa9 na\xc3\xafve \xe2\x82\xac\nLinux editor \xce\xa9"
    "2|UTF-8|\xef\xbb\xbf|caf\xc3\xa9 na\xc3\xafve \xe2\x82\xac\r\nmarked \xce\xa9"
    "3|UTF-16LE|\xff\xfe|caf\xc3\xa9 na\xc3\xafve \xe2\x82\xac\r\nUnicode \xf0\x9f\x98\x80"
    "4|UTF-16BE|\xfe\xff|caf\xc3\xa9 na\xc3\xafve \xe2\x82\xac\r\nbig-endian \xce\xa9"
    "5|WINDOWS-1252||caf\xc3\xa9 na\xc3\xafve \xe2\x82\xac\r\nthe stored format"
)

e2e_start_x
caption_of_slot_1='Caf\xc3\xa9 na\xc3\xafve \xe2\x82\xac'
{
    printf '[plet]\r\n'
    printf "Button1_Caption=$caption_of_slot_1\r\n"
    for slot in 2 3 4 5; do
        printf "Button${slot}_Caption=Snippet \xce\xa9 $slot\r\n"
    done
} >"$E2E_DIR/plet.ini"
for snippet in "${snippets[@]}"; do
    IFS='|' read -r slot encoding mark text <<<"$snippet"
    { printf "$mark"; printf "$text" | iconv -f UTF-8 -t "$encoding"; } >"$E2E_DIR/KQ$slot.mem"
done
e2e_start_program

clipboard_holds() {
    xclip -o -selection clipboard -target UTF8_STRING 2>/dev/null | cmp -s - <(printf "$1")
}
# The first press may come before the grid takes presses; pressing again only copies again.
press_copies() {
    e2e_press_slot "$1" 1
    clipboard_holds "$2"
}
for snippet in "${snippets[@]}"; do
    IFS='|' read -r slot encoding mark text <<<"$snippet"
    copied=${text//\\r\\n/\\n}
    e2e_eventually press_copies "$slot" "$copied" ||
        e2e_fail "slot $slot ($encoding) copied: $(xclip -o -selection clipboard 2>&1 | od -c | head -n 4)"
done

# The set-up dialog opens with the caption selected for typing; copying it shows what it reads.
e2e_press_slot 1 3
setup_window=$(e2e_eventually e2e_visible_window "$E2E_SETUP_DIALOG_TITLE") ||
    e2e_fail "the set-up dialog did not open"
e2e_focus "$setup_window" "the set-up dialog"
copy_caption() {
    xdotool key ctrl+a ctrl+c
    clipboard_holds "$caption_of_slot_1"
}
e2e_eventually copy_caption ||
    e2e_fail "caption reads: $(xclip -o -selection clipboard 2>&1 | od -c | head -n 3)"
xdotool key Escape
e2e_eventually e2e_no_visible_window "$E2E_SETUP_DIALOG_TITLE" ||
    e2e_fail "Esc did not close the set-up dialog"

# Windows-1252 cannot hold the other captions, so the settings are written as UTF-16
# little-endian, behind its mark.
e2e_stop_program
[ "$(head -c 2 "$E2E_DIR/plet.ini" | od -An -tx1 | tr -d ' ')" = fffe ] ||
    e2e_fail "plet.ini starts: $(head -c 8 "$E2E_DIR/plet.ini" | od -An -tx1)"
settings=$(iconv -f UTF-16 -t UTF-8 "$E2E_DIR/plet.ini") || e2e_fail "plet.ini is no UTF-16"
grep -qF "$(printf "Button1_Caption=$caption_of_slot_1")" <<<"$settings" ||
    e2e_fail "plet.ini lost caption 1: $settings"
grep -qF "$(printf "Button4_Caption=Snippet \xce\xa9 4")" <<<"$settings" ||
    e2e_fail "plet.ini lost caption 4: $settings"
for snippet in "${snippets[@]}"; do
    IFS='|' read -r slot encoding mark text <<<"$snippet"
    cmp -s "$E2E_DIR/KQ$slot.mem" <({ printf "$mark"; printf "$text" | iconv -f UTF-8 -t "$encoding"; }) ||
        e2e_fail "KQ$slot.mem changed though nothing was edited"
done
echo "file encodings: passed"
