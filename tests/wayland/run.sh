#!/usr/bin/env bash
# The real program on Qt's Wayland platform in a headless compositor, driven from outside:
# a left press puts the snippet on the Wayland clipboard (a secret one with the hint that keeps
# it out of clipboard histories, and only until its delay ends), a Text command works on text another
# client put there, a second start in the folder ends quietly, and File > Exit and the close box
# save. What the protocol keeps from a window or the compositor turns down (its place on the
# screen, keeping it on top, bringing it to the front, minimising, maximising) fails quietly:
# nothing printed, no box, and the settings keep their last values.
# Usage: tests/wayland/run.sh PATH_TO_PLET PATH_TO_HOLD_INPUT
# shellcheck disable=SC2059 # texts are written as printf formats (\r\n, \xNN) throughout
set -euo pipefail
E2E_PROGRAM=${1:?usage: $0 PATH_TO_PLET PATH_TO_HOLD_INPUT}
WL_HOLD_INPUT=${2:?usage: $0 PATH_TO_PLET PATH_TO_HOLD_INPUT}
# shellcheck source=../e2e/helpers.sh
source "$(dirname "$0")/../e2e/helpers.sh"
# shellcheck source=compositor.sh
source "$(dirname "$0")/compositor.sh"
wl_require_tools
e2e_make_dir
trap wl_cleanup EXIT
[ -x "$WL_HOLD_INPUT" ] ||
    e2e_fail "no $WL_HOLD_INPUT: the build was configured without libwayland-dev"
started=$SECONDS

wl_start_compositor
# Options a compositor may not follow (sway does not minimise), all on.
printf '%s\r\n' '[plet]' Button1_Caption=Greeting window_top_posn=200 window_left_posn=300 \
    Always_on_Top_Option=1 Minimise_Application_On_StartUp_Option=1 \
    AutoMinimise_after_ButtonPress_Option=1 Button2_Caption=PIN Button2_Secret=1 \
    Secret_Clear_Seconds=2 >"$E2E_DIR/plet.ini"
printf 'Hello\r\nWorld\r\n' >"$E2E_DIR/KQ1.mem"
printf '4711' >"$E2E_DIR/KQ2.mem"
wl_start_program

program_was_silent() {
    local output
    output=$(wl_program_output)
    [ -z "$output" ] || e2e_fail "the program wrote: $output"
}

clipboard_holds() {
    wl-paste --no-newline 2>/dev/null | cmp -s - <(printf "$1")
}
clipboard_dump() {
    wl-paste --no-newline 2>&1 | od -c | head -n 3
}

wl_press_slot 1 button1
e2e_eventually clipboard_holds 'Hello\nWorld\n' ||
    e2e_fail "after a left press the clipboard holds: $(clipboard_dump)"
offers_secret_hint() { wl-paste --list-types 2>/dev/null | grep -qx 'x-kde-passwordManagerHint'; }
offers_secret_hint && e2e_fail "an ordinary copy offers the secret hint"

wl_press_slot 2 button1
e2e_eventually clipboard_holds '4711' ||
    e2e_fail "after a secret button's press the clipboard holds: $(clipboard_dump)"
offers_secret_hint || e2e_fail "the secret copy offers: $(wl-paste --list-types 2>&1)"
[ "$(wl-paste --no-newline -t x-kde-passwordManagerHint 2>&1)" = secret ] ||
    e2e_fail "the secret hint reads: $(wl-paste -t x-kde-passwordManagerHint 2>&1)"
secret_copy_gone() { ! clipboard_holds '4711'; }
E2E_WAIT_SECONDS=10 e2e_eventually secret_copy_gone ||
    e2e_fail "the secret copy is still on the clipboard after its delay"

# "Text" has no mnemonic: open the File menu and move right to it; its first command sorts.
for final_break in '' '\n'; do
    printf "pear\nApple\nfig$final_break" | wl-copy --foreground 2>/dev/null &
    e2e_eventually clipboard_holds "pear\nApple\nfig$final_break" || e2e_fail "wl-copy set nothing"
    wl_file_menu Right Return
    e2e_eventually clipboard_holds "Apple\nfig\npear$final_break" ||
        e2e_fail "expected Apple fig pear, sorted; the clipboard holds: $(clipboard_dump)"
done

# "Always on Top", the second command, is taken off; the compositor does not stack by it.
wl_file_menu Down Return

# A second start asks the running copy to come to the front, which the compositor may refuse;
# the running copy goes on: it takes a press again.
e2e_start_second_copy
e2e_program_ended && e2e_fail "the running copy ended when a second one started"
printf 'other' | wl-copy --foreground 2>/dev/null &
e2e_eventually clipboard_holds 'other' || e2e_fail "wl-copy set nothing"
wl_press_slot 1 button1
e2e_eventually clipboard_holds 'Hello\nWorld\n' ||
    e2e_fail "after a second start a left press left on the clipboard: $(clipboard_dump)"

program_was_silent
[ "$(wl_program_window_count)" -eq 1 ] || e2e_fail "the program shows a window besides its own:
$(swaymsg -t get_tree)"

wl_exit_by_menu
program_was_silent
# The place is the stored one: the window cannot learn where the compositor put it.
e2e_expect_settings Exit "Button1_Caption=Greeting" "window_top_posn=200" "window_left_posn=300" \
    "window_ClientWidth=305" "window_Height=419" "Always_on_Top_Option=0" "Font.Size=10" \
    "Minimise_Application_On_StartUp_Option=1" "AutoMinimise_after_ButtonPress_Option=1" \
    "Button2_Secret=1" "Secret_Clear_Seconds=2"
e2e_file_holds "$E2E_DIR/KQ1.mem" 'Hello\r\nWorld\r\n' || e2e_fail "KQ1.mem changed"

# sway has no maximised state: the start's request is turned down, and the window's close box
# (the compositor's close request) saves the stored state and size, not the floating window's.
printf '%s\r\n' '[plet]' WindowState_wsMaximized=1 window_ClientWidth=400 window_Height=450 \
    >"$E2E_DIR/plet.ini"
wl_start_program
swaymsg -q "[pid=$E2E_APP_PID] kill"
e2e_wait_for_program_end
program_was_silent
e2e_expect_settings "the close box" "WindowState_wsMaximized=1" "window_ClientWidth=400" \
    "window_Height=450" "window_top_posn=100" "window_left_posn=100"
echo "Wayland: passed in $((SECONDS - started)) s"
