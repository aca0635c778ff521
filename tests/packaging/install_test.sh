#!/usr/bin/env bash
# The portable folder holds what a user needs and nothing named like their own files, and its
# script puts a working entry into the applications menu, also from an awkward folder name.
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
echo "install and desktop entry: passed"
