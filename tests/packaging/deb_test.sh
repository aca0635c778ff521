#!/usr/bin/env bash
# The Debian package: lintian finds no error in it, its desktop entry and metainfo validate, and
# it installs with apt-get. An ordinary user starts /usr/bin/plet, which reads its documents from
# its installed folder, defines a button through the window and ends the program with File >
# Exit: the button and the settings are in that user's data folder, nothing in the read-only
# program folder; a data folder that cannot be made is reported. Removing the package leaves
# the user's data as it was.
# Usage: tests/packaging/deb_test.sh PACKAGE.deb   (as root: it installs and removes the package
# and adds a user of its own for the run)
set -euo pipefail
deb=$(realpath "${1:?usage: $0 PACKAGE.deb}")
# shellcheck source=../e2e/helpers.sh
source "$(dirname "$0")/../e2e/helpers.sh"
[ "$(id -u)" -eq 0 ] || { echo "installing a package needs root: skipped"; exit 77; }

package=zadudeded
user="zdtest$$"
deb_cleanup() {
    e2e_cleanup
    if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq "$package" >/dev/null 2>&1 || true
    fi
    if id "$user" >/dev/null 2>&1; then
        userdel --remove "$user" 2>/dev/null || true
    fi
}
e2e_make_dir
trap deb_cleanup EXIT

# The package itself.
lintian --fail-on error "$deb" ||
    e2e_fail "lintian reports errors"
unpacked="$E2E_DIR/unpacked"
dpkg-deb -x "$deb" "$unpacked"
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml ||
    e2e_fail "the metainfo does not validate"
desktop-file-validate "$unpacked/usr/share/applications/zadudeded.desktop" ||
    e2e_fail "the desktop entry does not validate"
[ "$(readlink "$unpacked/usr/bin/plet")" = "../lib/zadudeded/plet" ] ||
    e2e_fail "/usr/bin/plet is not a link to ../lib/zadudeded/plet"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' ||
    e2e_fail "the package does not depend on Qt: $(dpkg-deb -f "$deb" Depends)"

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >"$E2E_DIR/apt.log" 2>&1 ||
    { cat "$E2E_DIR/apt.log" >&2; e2e_fail "apt-get could not install the package"; }
[ -x /usr/bin/plet ] || e2e_fail "/usr/bin/plet was not installed"

useradd --create-home --shell /bin/sh "$user"
home=$(getent passwd "$user" | cut -d: -f6)
data="$home/.local/share/zadudeded"
# A stand-in for the desktop's viewer, which says what the Help menu asked it to open.
bin="$home/bin"
mkdir -p "$bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s/opened"\n' "$home" >"$bin/xdg-open"
chmod 755 "$bin/xdg-open"
chown -R "$user:" "$bin"

e2e_start_x
cd /
e2e_start_command setpriv --reuid="$user" --regid="$user" --init-groups --reset-env \
    env --default-signal DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb PATH="$bin:/usr/bin:/bin" \
    /usr/bin/plet
xdotool key --delay 100 alt+h v
opened_readme() { [ "$(cat "$home/opened" 2>/dev/null)" = /usr/lib/zadudeded/plet.txt ]; }
e2e_eventually opened_readme ||
    e2e_fail "the readme opened is not the installed one: $(cat "$home/opened" 2>&1)"

e2e_define_button 2 'Note' 'line one' 'line two'
e2e_eventually e2e_file_holds "$data/KQ2.mem" 'line one\r\nline two' ||
    e2e_fail "KQ2.mem in $data holds: $(od -c "$data/KQ2.mem" 2>&1 | head -n 3)"

e2e_focus "$E2E_WINDOW" "the main window"
xdotool key --delay 100 alt+f x
e2e_wait_for_program_end
E2E_SETTINGS="$data/plet.ini" e2e_expect_settings Exit "Button2_Caption=Note" \
    "View_15_Buttons_Option=1" "WindowState_wsMaximized=0"
[ "$(stat -c '%U %a' "$data")" = "$user 700" ] ||
    e2e_fail "the data folder is not the user's alone: $(stat -c '%U %a' "$data")"
[ -z "$(find /usr/lib/zadudeded -name 'plet.ini' -o -name '*.mem' -o -name '.zadudeded.lock')" ] ||
    e2e_fail "the program wrote into its installed folder"

# A data folder that cannot be made (the data home is the read-only program folder) is said
# plainly, and the program ends without a main window and without claiming success.
e2e_launch_command setpriv --reuid="$user" --regid="$user" --init-groups --reset-env \
    env --default-signal DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb XDG_DATA_HOME=/usr/lib/zadudeded \
    /usr/bin/plet
box=$(e2e_eventually e2e_visible_window '^Error$') ||
    e2e_fail "no error box for a data folder that cannot be made"
grep -qF "Cannot create the folder /usr/lib/zadudeded/zadudeded for your snippets" \
    "$E2E_DIR/program.log" || e2e_fail "the program says: $(cat "$E2E_DIR/program.log")"
e2e_no_visible_window "$E2E_MAIN_WINDOW_TITLE" || e2e_fail "the main window opened without a data folder"
e2e_focus "$box" "the error box"
xdotool key Return
e2e_wait_for_program_exit
[ "$E2E_EXIT_STATUS" -ne 0 ] || e2e_fail "the program ended with status 0 without its data folder"

kept="$E2E_DIR/kept"
cp -a "$data" "$kept"
DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq "$package" >"$E2E_DIR/apt.log" 2>&1 ||
    { cat "$E2E_DIR/apt.log" >&2; e2e_fail "apt-get could not remove the package"; }
if [ -e /usr/bin/plet ] || [ -e /usr/lib/zadudeded ]; then
    e2e_fail "the package left its files"
fi
diff -r "$kept" "$data" || e2e_fail "removing the package changed the user's data"
echo "Debian package: passed"
