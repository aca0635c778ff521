#!/usr/bin/env bash
# The portable folder holds what a user needs and nothing named like their own files, and its
# script puts a working entry into the applications menu, also from an awkward folder name. The
# start command's install over a folder keeps the user's files byte for byte, and carries the
# snippets an earlier start kept in the build tree into a folder that has none yet.
set -euo pipefail
build_dir=${1:?usage: $0 BUILD_DIR}
work=$(mktemp -d /tmp/zadudeded-install.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

folder="$work/my \"snippets\" \$HOME 100% \`x\`"
cmake --install "$build_dir" --prefix "$folder" >/dev/null
for file in plet plet.txt catalog.txt install-desktop-entry.sh icons/zadudeded.svg \
    icons/zadudeded-16.png icons/zadudeded-256.png; do
    [ -e "$folder/$file" ] || fail "the folder lacks $file"
done
if find "$folder" -iname 'plet.ini' -o -iname 'KQ*.mem' | grep -q .; then
    fail "the folder holds a file named like the user's own"
fi

export XDG_DATA_HOME="$work/data"
bash "$folder/install-desktop-entry.sh" >/dev/null
entry="$XDG_DATA_HOME/applications/zadudeded.desktop"
[ -f "$entry" ] || fail "no desktop entry written"
[ -f "$XDG_DATA_HOME/icons/hicolor/48x48/apps/zadudeded.png" ] || fail "no icon installed"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "the desktop entry is not valid"
fi

# Undo the entry's escaping as a launcher does and compare with the program's path.
exec_value=$(sed -n 's/^Exec=//p' "$entry")
unescaped=$(python3 - "$exec_value" <<'PY'
import sys
value = sys.argv[1]
# The string format's escapes first, then the quoted argument's.
string = value.replace("\\\\", "\x00").replace("\x00", "\\")
assert string.startswith('"') and string.endswith('"'), string
inner, out, i = string[1:-1], "", 0
while i < len(inner):
    if inner[i] == "\\" and i + 1 < len(inner):
        out += inner[i + 1]; i += 2
    else:
        out += inner[i]; i += 1
print(out.replace("%%", "%"), end="")
PY
)
[ "$unescaped" = "$folder/plet" ] || fail "Exec names '$unescaped', not '$folder/plet'"

bash "$folder/install-desktop-entry.sh" --remove >/dev/null
[ ! -e "$entry" ] || fail "the entry was not removed"

install_portable() {
    bash "$(dirname "$0")/../../scripts/install-portable.sh" "$build_dir" "$@" >/dev/null
}
# The user's files: a UTF-16 settings file, a Windows-1252 text, a UTF-8 text behind its mark,
# an old-style file and the lock of a running copy.
user_files() {
    mkdir -p "$1"
    printf '\xff\xfe[\0p\0l\0e\0t\0]\0\r\0\n\0' >"$1/plet.ini"
    printf 'caf\xe9\r\nsecond line' >"$1/KQ1.mem"
    printf '\xef\xbb\xbf\xe2\x82\xac' >"$1/KQ750.mem"
    printf 'old' >"$1/Button3.mem"
    : >"$1/.zadudeded.lock"
}
user_files "$work/kept"
# Snippets an earlier start kept in the build tree, unlike the folder's own.
old_tree="$work/build-tree"
mkdir -p "$old_tree"
printf '[plet]\r\nButton1_Caption=Old\r\n' >"$old_tree/plet.ini"
printf 'old text' >"$old_tree/KQ1.mem"
for old in "$work/none" "$old_tree"; do
    over="$work/over"
    rm -rf "$over"
    user_files "$over"
    # Twice: a second install finds the program's own files already there.
    for _ in 1 2; do
        install_portable "$over" "$old"
    done
    if [ ! -x "$over/plet" ] || [ ! -f "$over/plet.txt" ]; then
        fail "the install over a folder is incomplete"
    fi
    for file in plet.ini KQ1.mem KQ750.mem Button3.mem .zadudeded.lock; do
        cmp -s "$work/kept/$file" "$over/$file" || fail "the install over a folder changed $file"
    done
done

# Into a folder without snippets they are copied, and left where they were.
fresh="$work/fresh"
install_portable "$fresh" "$old_tree"
for file in plet.ini KQ1.mem; do
    cmp -s "$old_tree/$file" "$fresh/$file" || fail "$file was not carried into a new folder"
    [ -f "$old_tree/$file" ] || fail "$file was moved, not copied"
done
echo "install, desktop entry and install over a folder: passed"
