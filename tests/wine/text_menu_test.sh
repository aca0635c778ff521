#!/usr/bin/env bash
# Text > "Sort Clipboard Text" sorts what another X program put on the clipboard, through
# Wine's bridge both ways: the sorted text ends with a line break exactly when the text did,
# with CR LF for Windows programs and LF for X programs.
# shellcheck disable=SC2059 # texts are written as printf formats (\r\n, \xNN) throughout
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

wine_start_program
# "Text" has no mnemonic: open the File menu and move right to it; its first command sorts.
for final_break in '' '\n'; do
    wine_offer_from_x "pear\nApple\nfig\n10\n9$final_break"
    wine_menu f Right Return
    wine_expect_x_clipboard "10\n9\nApple\nfig\npear$final_break" "for xclip, sorting"
    printf "10\r\n9\r\nApple\r\nfig\r\npear${final_break:+\r\n}" >"$E2E_DIR/sorted"
    e2e_eventually wine_clipboard_holds "$E2E_DIR/sorted" ||
        e2e_fail "Windows reads $(od -c "$E2E_DIR/clipboard" | head -n 3)"
done
wine_exit_program
echo "text menu: passed"
