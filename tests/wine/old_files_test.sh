#!/usr/bin/env bash
# Old-style Button<n>.mem files are offered for renaming at start; Yes gives them their new
# names and says so, or says which could not be renamed (a KQ<n>.mem of that name is never
# overwritten). Afterwards a start asks nothing and the buttons copy the converted texts.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

question='Please note that this new version of Zadudeded uses a different naming convention '
question+='for button definition files.  \n\r\n\r'
question+='You need to convert these button definition files now, if you want to continue to use '
question+='them.\n\r\n\rWould you like to convert existing files to the new names ?'
all_renamed='OK, all all button definition files have been renamed ! '
some_left='Warning : Existing button definition files could not be renamed ! \n\r\n\r'
some_left+='Make sure all "BUTTON*.MEM" files are not already being accessed, or locked or '
some_left+='read-only or that files with the same new name format "KQ*.MEM" '
some_left+="don't already exist !"

printf '[plet]\r\nButton3_Caption=Three\r\nButton15_Caption=Fifteen\r\n' >"$E2E_DIR/plet.ini"
printf 'old three\r\n' >"$E2E_DIR/Button3.mem"
printf 'old fifteen' >"$E2E_DIR/Button15.mem"
wine_start_program
wine_answer_box alt+y Information "$question" '&Yes' '&No'
wine_answer_box Return Information "$all_renamed" OK
for pair in '3|old three\r\n' '15|old fifteen'; do
    slot=${pair%%|*}
    e2e_file_holds "$E2E_DIR/KQ$slot.mem" "${pair#*|}" || e2e_fail "Button$slot.mem was not renamed"
    [ ! -e "$E2E_DIR/Button$slot.mem" ] || e2e_fail "Button$slot.mem is still there"
done
wine_exit_program

# A press answered at once shows that no question blocks the window.
wine_start_program
e2e_press_slot 15 1
wine_expect_x_clipboard 'old fifteen' "slot 15"
wine_exit_program

printf 'old four' >"$E2E_DIR/Button4.mem"
printf 'new four' >"$E2E_DIR/KQ4.mem"
wine_start_program
wine_answer_box alt+y Information "$question" '&Yes' '&No'
wine_answer_box Return Information "$some_left" OK
e2e_file_holds "$E2E_DIR/KQ4.mem" 'new four' || e2e_fail "KQ4.mem was overwritten"
e2e_file_holds "$E2E_DIR/Button4.mem" 'old four' || e2e_fail "Button4.mem was changed"
wine_exit_program
echo "old files at start: passed"
