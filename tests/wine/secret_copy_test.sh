#!/usr/bin/env bash
# A secret button's copy carries the formats that keep it out of Windows' clipboard history,
# its cloud clipboard and clipboard monitors, as another Windows program reads them; an
# ordinary copy carries none. The secret copy is taken off the clipboard after its delay.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

printf '[plet]\r\nButton1_Caption=Bank PIN\r\nButton1_Secret=1\r\nButton2_Caption=Hello\r\nSecret_Clear_Seconds=3\r\n' \
    >"$E2E_DIR/plet.ini"
printf '4711' >"$E2E_DIR/KQ1.mem"
printf 'Hello there' >"$E2E_DIR/KQ2.mem"
wine_start_program

secret_formats() { wine_tool windows_reader secret; }
windows_clipboard_empty() {
    local status=0
    wine_tool windows_reader clipboard >/dev/null || status=$?
    [ "$status" -eq 2 ]
}

e2e_press_slot 2 1
wine_expect_x_clipboard 'Hello there' "the ordinary press"
expected_absent=$'ExcludeClipboardContentFromMonitorProcessing absent\nCanIncludeInClipboardHistory absent\nCanUploadToCloudClipboard absent'
[ "$(secret_formats)" = "$expected_absent" ] ||
    e2e_fail "an ordinary copy carries: $(secret_formats)"

e2e_press_slot 1 1
wine_expect_x_clipboard '4711' "the secret press"
expected_marks=$'ExcludeClipboardContentFromMonitorProcessing 0\nCanIncludeInClipboardHistory 0\nCanUploadToCloudClipboard 0'
[ "$(secret_formats)" = "$expected_marks" ] ||
    e2e_fail "the secret copy carries: $(secret_formats)
among the formats: $(wine_tool windows_reader formats | tr '\n' ' ')"

E2E_WAIT_SECONDS=15 e2e_eventually windows_clipboard_empty ||
    e2e_fail "the secret copy is still on the clipboard: $(wine_tool windows_reader clipboard)"

wine_exit_program
echo "secret copy: passed"
