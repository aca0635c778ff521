#!/usr/bin/env bash
# The Windows installer (Zadudeded-<version>-setup.exe, named by WINE_SETUP) as a user without
# administrator rights meets it: /S installs into %LOCALAPPDATA%\Programs\Zadudeded with a
# Start-menu shortcut and the current user's Uninstall entry; the installed plet.exe starts, a
# button defined through its set-up dialog is saved into %APPDATA%\Zadudeded (nothing beside
# the program), and auto-run writes the current user's Run value; a second install over the
# first keeps the data and the button; the silent uninstall removes the program, the shortcut,
# the entry and the Run value and leaves the data. Skipped (77) when WINE_SETUP is not set.
# CI runs it in a prefix of its own:
#   WINE_SETUP=build/windows/Zadudeded-5.0F-setup.exe tests/wine/run.sh PLET.EXE installer
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

[ -n "${WINE_SETUP:-}" ] || { echo "WINE_SETUP names no installer: skipped"; exit 77; }
setup=$(realpath "$WINE_SETUP")
[ -f "$setup" ] || e2e_fail "no installer at $setup"
version=$(basename "$setup" | sed -n 's/^Zadudeded-\(.*\)-setup\.exe$/\1/p')
[ -n "$version" ] || e2e_fail "$setup is not named Zadudeded-<version>-setup.exe"

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zadudeded'
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'

wine_bounded() {
    timeout -k 5 "$WINE_RUN_LIMIT" wine "$@" 2>>"$E2E_DIR/wine.log"
}

# A folder of the user's profile as Windows names it (%NAME%), and as a Unix path.
windows_folder() {
    wine_bounded cmd /c echo "%$1%" | tr -d '\r\n'
}
unix_path() {
    wine_bounded winepath -u "$1" | tr -d '\r\n'
}

# The data of the value $2 under the key $1 as `reg query` shows it ("REG_SZ    text"); fails
# when there is none.
reg_value() {
    wine_bounded reg query "$1" /v "$2" | tr -d '\r' |
        sed -n "s/^    $2    //p" | grep .
}

program_dir_windows="$(windows_folder LOCALAPPDATA)\\Programs\\Zadudeded"
program_dir=$(unix_path "$program_dir_windows")
data_dir=$(unix_path "$(windows_folder APPDATA)\\Zadudeded")
shortcut=$(unix_path "$(windows_folder APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\Zadudeded.lnk")
if [ -z "$program_dir" ] || [ -z "$data_dir" ] || [ -z "$shortcut" ]; then
    e2e_fail "Wine named no profile folders: $(cat "$E2E_DIR/wine.log")"
fi
# shellcheck disable=SC2034 # read by e2e_expect_settings
E2E_SETTINGS="$data_dir/plet.ini"

if [ -e "$program_dir" ] || [ -e "$data_dir" ]; then
    e2e_fail "the prefix is not fresh"
fi
! reg_value "$uninstall_key" DisplayName >/dev/null || e2e_fail "the prefix is not fresh"

# /S: no window, and the installer ends when it is done.
install_silently() {
    wine_bounded "$setup" /S || e2e_fail "the silent install ($1) ended with status $?"
}

installed() {
    local file
    for file in plet.exe plet.txt catalog.txt uninstall.exe; do
        [ -f "$program_dir/$file" ] || e2e_fail "after $1, $program_dir_windows lacks $file"
    done
    cmp -s "$program_dir/plet.txt" "$(dirname "$0")/../../docs/plet.txt" ||
        e2e_fail "after $1, the installed plet.txt is not docs/plet.txt"
    [ -f "$shortcut" ] || e2e_fail "after $1, there is no Start-menu shortcut at $shortcut"
    expect_entry DisplayName "REG_SZ    Zadudeded"
    expect_entry DisplayVersion "REG_SZ    $version"
    expect_entry Publisher "REG_SZ    Quorl Software"
    expect_entry DisplayIcon "REG_SZ    $program_dir_windows\\plet.exe,0"
    expect_entry UninstallString "REG_SZ    \"$program_dir_windows\\uninstall.exe\""
    reg_value "$uninstall_key" EstimatedSize | grep -q '^REG_DWORD    0x[0-9a-f]*[1-9a-f]' ||
        e2e_fail "the Uninstall entry's EstimatedSize is $(reg_value "$uninstall_key" EstimatedSize)"
}

expect_entry() {
    [ "$(reg_value "$uninstall_key" "$1")" = "$2" ] ||
        e2e_fail "the Uninstall entry's $1 is '$(reg_value "$uninstall_key" "$1")', not '$2'"
}

install_silently "the first install"
installed "the first install"

# The installed program keeps its data in the user's folder.
wine_start_program_in "$program_dir"
e2e_define_button 1 'Installed' 'kept in AppData'
e2e_eventually e2e_file_holds "$data_dir/KQ1.mem" 'kept in AppData' ||
    e2e_fail "the button's text is not in $data_dir: $(ls -la "$data_dir" 2>&1)"
e2e_wait_for_settings "the set-up dialog" 'Button1_Caption=Installed'

# Auto-run: the current user's Run value, which needs no rights.
wine_menu f Down Down Return
wine_answer_box Return Information \
    'This program (plet.exe) will now run automatically at Windows Start-Up.' OK
[ "$(reg_value "$run_key" plet.exe)" = "REG_SZ    $program_dir_windows\\plet.exe" ] ||
    e2e_fail "the Run value is '$(reg_value "$run_key" plet.exe)'"
wine_exit_program
e2e_expect_settings "File > Exit" 'Auto_Run_at_Windows_Startup_Option=1'
for beside in plet.ini KQ1.mem; do
    [ ! -e "$program_dir/$beside" ] || e2e_fail "the installed program wrote $beside beside itself"
done
(cd "$data_dir" && sha256sum plet.ini KQ1.mem) >"$E2E_DIR/data.sha256"

# An install over the first (an upgrade) keeps the data, and the program reads it.
install_silently "the second install"
installed "the second install"
(cd "$data_dir" && sha256sum --quiet -c "$E2E_DIR/data.sha256") ||
    e2e_fail "the second install changed the user's data"
wine_start_program_in "$program_dir"
e2e_press_slot 1 1
wine_expect_x_clipboard 'kept in AppData' "the button defined before the second install"
wine_exit_program

# The uninstaller runs from a copy of itself, so /S returns before it is done.
wine_bounded "$program_dir/uninstall.exe" /S || e2e_fail "the silent uninstall ended with status $?"
uninstalled() {
    [ ! -e "$program_dir" ] && [ ! -e "$shortcut" ] &&
        ! reg_value "$uninstall_key" DisplayName >/dev/null
}
E2E_WAIT_SECONDS=60 e2e_eventually uninstalled ||
    e2e_fail "the uninstall left: $(ls -la "$program_dir" "$shortcut" 2>&1)
$(wine_bounded reg query "$uninstall_key" 2>&1)"
! reg_value "$run_key" plet.exe >/dev/null ||
    e2e_fail "the uninstall left the Run value: $(reg_value "$run_key" plet.exe)"
(cd "$data_dir" && sha256sum --quiet -c "$E2E_DIR/data.sha256") ||
    e2e_fail "the uninstall changed the user's data: $(ls -la "$data_dir" 2>&1)"
echo "installer: passed"
