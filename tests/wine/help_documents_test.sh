#!/usr/bin/env bash
# Help > "View Readme file" and "View Shareware Catalog" open plet.txt and catalog.txt, beside
# the program, in Wine's Notepad, started as "Notepad.exe" and the document's full Windows path;
# without catalog.txt a box says where it should be.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

printf 'Readme of the program\r\nsecond line\r\n' >"$E2E_DIR/plet.txt"
printf 'Catalogue\r\n' >"$E2E_DIR/catalog.txt"
wine_start_program

# Notepad shows the document: everything its edit control holds is the file's text (read from
# the control, so no key sent to copy it can land in it). Wine gives the process the Windows
# command line as its arguments (padded with spaces).
check_notepad_shows() {
    local document=$1 notepad command_line
    notepad=$(e2e_eventually e2e_visible_window "$document") || e2e_fail "no Notepad window on \
$document; the windows shown: $(xdotool search --onlyvisible --name . getwindowname %@ 2>&1)"
    command_line=$(tr '\0' ' ' <"/proc/$(xdotool getwindowpid "$notepad")/cmdline" | sed 's/ *$//')
    [ "$command_line" = "Notepad.exe $WINE_DIR\\$document" ] ||
        e2e_fail "Notepad was started as: $command_line"
    shows_document() {
        wine_tool windows_reader edit "$document" >"$E2E_DIR/shown" &&
            cmp -s "$E2E_DIR/shown" "$E2E_DIR/$document"
    }
    e2e_eventually shows_document || e2e_fail "Notepad shows $(od -c "$E2E_DIR/shown" | head -n 3)"
    e2e_focus "$notepad" "Notepad"
    xdotool key alt+F4
    e2e_eventually e2e_no_visible_window "$document" || e2e_fail "Notepad did not close"
}

wine_menu h v
check_notepad_shows plet.txt
wine_menu h s
check_notepad_shows catalog.txt

rm "$E2E_DIR/catalog.txt"
wine_menu h s
missing="Quorl's Shareware Catalog is not in the same directory as $E2E_MAIN_WINDOW_NAME.  "
missing+="The required file 'catalog.txt' was included in the distribution ZIP file.  "
missing+="Please unzip this file and try again."
wine_answer_box Return Information "$missing" OK
wine_exit_program
echo "help documents: passed"
