#!/usr/bin/env bash
# File > "Auto-Run at Windows Startup" writes the program's full path under the current user's
# Run key, which needs no rights, and then removes it, each time saying so in a box; at a start,
# an entry that an older copy left under the machine's Run key naming another copy of the
# program is offered for updating, and Yes points the user's entry at this copy and removes the
# machine's.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
machine_run_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Run'
program_path="$WINE_DIR\\plet.exe"
enabled='This program (plet.exe) will now run automatically at Windows Start-Up.'
disabled='This program (plet.exe) will now no-longer run automatically at Windows Start-Up.'

# The Run value named plet.exe as `reg query` shows it, under the user's key or the one given;
# fails when there is none.
run_value() {
    timeout -k 5 "$WINE_RUN_LIMIT" wine reg query "${1:-$run_key}" /v plet.exe 2>>"$E2E_DIR/wine.log" |
        tr -d '\r' | sed -n 's/^    plet\.exe    //p' | grep .
}

# The option is the third item of the File menu.
choose_auto_run() {
    wine_menu f Down Down Return
}

settings_say() {
    e2e_expect_settings "File > Exit" "Auto_Run_at_Windows_Startup_Option=$1"
}

! run_value >/dev/null || e2e_fail "the new prefix already holds a Run value for plet.exe"
wine_start_program
choose_auto_run
wine_answer_box Return Information "$enabled" OK
[ "$(run_value)" = "REG_SZ    $program_path" ] || e2e_fail "the Run value is: $(run_value)"
! run_value "$machine_run_key" >/dev/null ||
    e2e_fail "a machine-wide Run value was written: $(run_value "$machine_run_key")"
choose_auto_run
wine_answer_box Return Information "$disabled" OK
! run_value >/dev/null || e2e_fail "the Run value is still there: $(run_value)"
wine_exit_program
settings_say 0

# An older copy in another folder left its entry under the machine's key.
old_path='C:\Old Folder\plet.exe'
timeout -k 5 "$WINE_RUN_LIMIT" wine reg add "$machine_run_key" /v plet.exe /d "$old_path" /f \
    >/dev/null 2>>"$E2E_DIR/wine.log"
wine_start_program '^Warning$'
# The paths go into a printf format: each backslash doubled.
question="The directory / path settings required to make this program (plet.exe)\r\n"
question+="run automatically at Windows Start-up do not match where the program \r\n"
question+="is currently being run from.\r\n\r\n Old      = ${old_path//\\/\\\\}\r\n"
question+=" Current = ${program_path//\\/\\\\}\r\n\r\n"
question+="Do you want to update the Windows Registry to reflect the programs current locaton ?"
wine_answer_box alt+y Warning "$question" '&Yes' '&No'
wine_answer_box Return Information "$enabled" OK
[ "$(run_value)" = "REG_SZ    $program_path" ] ||
    e2e_fail "the Run value was not updated: $(run_value)"
! run_value "$machine_run_key" >/dev/null ||
    e2e_fail "the older copy's value is still there: $(run_value "$machine_run_key")"
wine_exit_program
settings_say 1

# The entry outlives the program; a test leaves the prefix as it found it.
timeout -k 5 "$WINE_RUN_LIMIT" wine reg delete "$run_key" /v plet.exe /f \
    >/dev/null 2>>"$E2E_DIR/wine.log"
echo "auto-run: passed"
