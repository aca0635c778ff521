#!/usr/bin/env bash
# Ctrl+F opens Find Snippet; a word of a snippet's text, typed, lists that snippet, and Enter
# copies it as a left press would: another program reads it from the X clipboard.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
command -v xclip >/dev/null || { echo "xclip is missing: skipped"; exit 77; }

e2e_start_x
# Slot 40 lies in group 3, off the one-column page the program starts on; slot 5 has text
# but no caption, so it is an empty slot that is never listed.
printf '[plet]\r\nButton1_Caption=Greeting\r\nButton40_Caption=Invoice\r\n' >"$E2E_DIR/plet.ini"
printf 'Dear Sir,\r\nthank you.' >"$E2E_DIR/KQ1.mem"
printf 'Your invoice is OVERDUE.\r\nPay now.' >"$E2E_DIR/KQ40.mem"
printf 'overdue as well, but without a caption' >"$E2E_DIR/KQ5.mem"
e2e_start_program

open_find() {
    e2e_visible_window '^Find Snippet$' >/dev/null && return 0
    xdotool key ctrl+f
    e2e_visible_window '^Find Snippet$' >/dev/null
}
e2e_eventually open_find || e2e_fail "Ctrl+F did not open the find dialog"
find_window=$(e2e_visible_window '^Find Snippet$')
e2e_focus "$find_window" "the find dialog"
xdotool type --delay 50 'Overdue'

# The list fills as the index is built: Enter copies once the snippet is listed, and until
# then leaves the dialog open.
copied_by_enter() {
    if e2e_visible_window '^Find Snippet$' >/dev/null; then
        xdotool key Return
    fi
    xclip -o -selection clipboard 2>/dev/null | cmp -s - <(printf 'Your invoice is OVERDUE.\nPay now.')
}
e2e_eventually copied_by_enter ||
    e2e_fail "the clipboard holds: $(xclip -o -selection clipboard 2>&1 | od -c | head -n 3)"
e2e_eventually e2e_no_visible_window '^Find Snippet$' ||
    e2e_fail "the find dialog stayed open after Enter"

e2e_stop_program
echo "find snippet: passed"
