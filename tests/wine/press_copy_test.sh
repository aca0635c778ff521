#!/usr/bin/env bash
# A left press copies a button's text to the Windows clipboard with CR LF line breaks, whatever
# the file held: Windows-1252, UTF-8 behind its mark, lone LF. Another Windows program reads it
# there; an X program reads it through Wine's clipboard bridge, which hands out UTF-8 and turns
# each CR LF into LF. The last text stays on the clipboard when the program has ended.
# shellcheck disable=SC2059 # texts are written as printf formats (\r\n, \xNN) throughout
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

cafe='caf\303\251 \342\202\254 \342\200\234quoted\342\200\235'    # café € “quoted”
symbols='\316\251 \305\202 \360\237\230\200'                        # Ω ł 😀
# slot | bytes of KQ<slot>.mem | what xclip reads | what a Windows program reads (printf formats)
cases="1|caf\351 \200 \223quoted\224|$cafe|$cafe
2|\357\273\277$symbols|$symbols|$symbols
3|one\r\ntwo\r\n\r\nthree\r\n|one\ntwo\n\nthree\n|one\r\ntwo\r\n\r\nthree\r\n
4|lone\nline feeds\n|lone\nline feeds\n|lone\r\nline feeds\r\n"

printf '[plet]\r\n' >"$E2E_DIR/plet.ini"
while IFS='|' read -r slot file_bytes _ _; do
    printf 'Button%s_Caption=Snippet %s\r\n' "$slot" "$slot" >>"$E2E_DIR/plet.ini"
    printf "$file_bytes" >"$E2E_DIR/KQ$slot.mem"
done <<<"$cases"
wine_start_program

while IFS='|' read -r slot _ x_text windows_text; do
    e2e_press_slot "$slot" 1
    wine_expect_x_clipboard "$x_text" "for xclip, slot $slot"
    wine_tool windows_reader clipboard >"$E2E_DIR/windows_clipboard"
    cmp -s "$E2E_DIR/windows_clipboard" <(printf "$windows_text") ||
        e2e_fail "slot $slot: Windows reads $(od -c "$E2E_DIR/windows_clipboard" | head -n 4)"
    last_x_text=$x_text last_windows_text=$windows_text
done <<<"$cases"

# The copied text outlives the program, as on Windows.
wine_exit_program
wine_tool windows_reader clipboard >"$E2E_DIR/windows_clipboard"
cmp -s "$E2E_DIR/windows_clipboard" <(printf "$last_windows_text") ||
    e2e_fail "after the end, Windows reads $(od -c "$E2E_DIR/windows_clipboard" | head -n 4)"
wine_expect_x_clipboard "$last_x_text" "for xclip, after the end,"
echo "press and copy: passed"
