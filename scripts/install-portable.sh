#!/usr/bin/env bash
# Installs the portable folder of a build into FOLDER, outside the build tree, so that deleting
# or rebuilding the build never touches the snippets: the program keeps plet.ini and KQ*.mem
# beside itself, and an install over the folder replaces only the program's own files.
# Snippets that an earlier start command kept inside the build tree are copied into a folder
# that has none of its own yet (the originals stay where they were); OLD_FOLDER names where
# they were kept, BUILD_DIR/src/gui unless given.
# Usage: scripts/install-portable.sh BUILD_DIR FOLDER [OLD_FOLDER]
set -euo pipefail
build_dir=${1:?usage: $0 BUILD_DIR FOLDER}
folder=${2:?usage: $0 BUILD_DIR FOLDER}

has_snippets() {
    compgen -G "$1/plet.ini" >/dev/null || compgen -G "$1/KQ*.mem" >/dev/null
}

mkdir -p "$folder"
old=${3:-$build_dir/src/gui}
if ! has_snippets "$folder" && has_snippets "$old"; then
    for file in "$old"/plet.ini "$old"/KQ*.mem; do
        [ -f "$file" ] && cp -p "$file" "$folder/"
    done
    echo "Copied your snippets from $old to $folder."
fi
cmake --install "$build_dir" --prefix "$folder" >/dev/null
