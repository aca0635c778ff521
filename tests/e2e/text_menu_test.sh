#!/usr/bin/env bash
# A Text menu command takes another program's text from the X clipboard (LF line breaks) and
# leaves the sorted text there for it, with LF line breaks again.
# shellcheck disable=SC2059 # texts are written as printf formats (\r\n, \xNN) throughout
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
command -v xclip >/dev/null || { echo "xclip is missing: skipped"; exit 77; }

e2e_start_x
e2e_start_program
# "Text" has no mnemonic: open the File menu and move right to it; its first command sorts.
# The sorted text ends with a line break exactly when the other program's text did.
for final_break in '' '\n'; do
    printf "pear\nApple\nfig$final_break" | xclip -i -selection clipboard
    expected="Apple\nfig\npear$final_break"
    xdotool key --delay 100 alt+f Right Return
    sorted() {
        xclip -o -selection clipboard 2>/dev/null | cmp -s - <(printf "$expected")
    }
    e2e_eventually sorted || e2e_fail "expected $expected, the clipboard holds:
$(xclip -o -selection clipboard 2>&1 | od -c | head -n 3)"
done
e2e_stop_program
echo "text menu: passed"
