#!/usr/bin/env bash
# A secret button's copy offers other programs the hint that keeps it out of clipboard
# histories, beside its text; an ordinary button's copy does not. The secret copy is gone from
# the clipboard once its delay has passed.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
command -v xclip >/dev/null || { echo "xclip is missing: skipped"; exit 77; }

e2e_start_x
printf '[plet]\r\nButton1_Caption=Bank PIN\r\nButton1_Secret=1\r\nButton2_Caption=Hello\r\nSecret_Clear_Seconds=2\r\n' \
    >"$E2E_DIR/plet.ini"
printf '4711' >"$E2E_DIR/KQ1.mem"
printf 'Hello there' >"$E2E_DIR/KQ2.mem"
e2e_start_program

clipboard_holds() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
targets() { xclip -o -selection clipboard -t TARGETS 2>/dev/null; }
hint() { xclip -o -selection clipboard -t x-kde-passwordManagerHint 2>/dev/null; }
clipboard_empty() { ! xclip -o -selection clipboard >/dev/null 2>&1; }

e2e_press_slot 2 1
e2e_eventually clipboard_holds 'Hello there' || e2e_fail "the ordinary press copied nothing"
if targets | grep -qx 'x-kde-passwordManagerHint'; then
    e2e_fail "an ordinary copy offers the secret hint: $(targets | tr '\n' ' ')"
fi

e2e_press_slot 1 1
e2e_eventually clipboard_holds '4711' || e2e_fail "the secret press copied nothing"
targets | grep -qx 'x-kde-passwordManagerHint' ||
    e2e_fail "the secret copy offers no hint: $(targets | tr '\n' ' ')"
[ "$(hint)" = secret ] || e2e_fail "the hint reads '$(hint)'"

E2E_WAIT_SECONDS=10 e2e_eventually clipboard_empty ||
    e2e_fail "the secret copy is still on the clipboard: $(xclip -o -selection clipboard 2>&1)"

e2e_stop_program
echo "secret copy: passed"
