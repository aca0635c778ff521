#!/usr/bin/env bash
# Adds Zadudeded to your own applications menu (no root needed): installs its icon into your
# icon theme and writes a desktop entry that starts the program in this folder.
#   bash install-desktop-entry.sh            add or update the entry
#   bash install-desktop-entry.sh --remove   take it away again
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
data_home=${XDG_DATA_HOME:-$HOME/.local/share}
entry="$data_home/applications/zadudeded.desktop"
icons="$data_home/icons/hicolor"

if [ "${1:-}" = "--remove" ]; then
    rm -f "$entry" "$icons/scalable/apps/zadudeded.svg"
    for size in 16 32 48 64 128 256; do rm -f "$icons/${size}x${size}/apps/zadudeded.png"; done
    echo "Removed the Zadudeded entry from your applications menu."
    exit 0
fi

program="$here/plet"
[ -x "$program" ] || { echo "No program beside this script: $program" >&2; exit 1; }
icon_dir="$here/icons"
[ -d "$icon_dir" ] || icon_dir="$here/../packaging/icons"

for size in 16 32 48 64 128 256; do
    install -D -m 644 "$icon_dir/zadudeded-$size.png" "$icons/${size}x${size}/apps/zadudeded.png"
done
install -D -m 644 "$icon_dir/zadudeded.svg" "$icons/scalable/apps/zadudeded.svg"

# Exec takes the path as a quoted argument: backslash, double quote, backquote and dollar are
# escaped inside the quotes, every backslash is then escaped again as the entry's string
# format asks, and a percent sign is doubled so it is not read as a field code.
quoted=$(printf '%s' "$program" | sed -e 's/\\/\\\\/g' -e 's/["`$]/\\&/g' -e 's/\\/\\\\/g' -e 's/%/%%/g')
mkdir -p "$(dirname "$entry")"
cat >"$entry" <<ENTRY
[Desktop Entry]
Type=Application
Version=1.0
Name=Zadudeded
GenericName=Snippet Palette
Comment=Text snippets behind a grid of buttons; one press puts a snippet on the clipboard
Exec="$quoted"
Icon=zadudeded
Terminal=false
Categories=Utility;
StartupWMClass=plet
ENTRY
if command -v update-desktop-database >/dev/null; then
    update-desktop-database -q "$(dirname "$entry")" || true
fi
echo "Zadudeded is in your applications menu (entry: $entry)."
