#!/usr/bin/env bash
# The Help menu's documents open in the desktop's viewer: the real program starts xdg-open (a
# stand-in on PATH here) on the readme and the catalogue beside the executable, and explains
# when the catalogue is missing.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

mkdir -p "$E2E_DIR/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s/opened"\n' "$E2E_DIR" >"$E2E_DIR/bin/xdg-open"
chmod +x "$E2E_DIR/bin/xdg-open"
export PATH="$E2E_DIR/bin:$PATH"
printf 'readme\r\n' >"$E2E_DIR/plet.txt"
printf 'catalogue\r\n' >"$E2E_DIR/catalog.txt"

e2e_start_x
e2e_start_program

opened_line() { [ "$(sed -n "$1p" "$E2E_DIR/opened" 2>/dev/null)" = "$2" ]; }
xdotool key --delay 100 alt+h v
e2e_eventually opened_line 1 "$E2E_DIR/plet.txt" ||
    e2e_fail "the readme was not opened: $(cat "$E2E_DIR/opened" 2>&1)"
xdotool key --delay 100 alt+h s
e2e_eventually opened_line 2 "$E2E_DIR/catalog.txt" ||
    e2e_fail "the catalogue was not opened: $(cat "$E2E_DIR/opened" 2>&1)"

rm "$E2E_DIR/catalog.txt"
xdotool key --delay 100 alt+h s
box=$(e2e_eventually e2e_visible_window '^Information$') ||
    e2e_fail "no message about the missing catalogue"
e2e_focus "$box" "the message"
xdotool key Return
e2e_eventually e2e_no_visible_window '^Information$' || e2e_fail "the message did not close"
[ "$(wc -l <"$E2E_DIR/opened")" -eq 2 ] || e2e_fail "a missing catalogue was opened"
e2e_stop_program
echo "help documents: passed"
