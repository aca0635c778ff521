#!/usr/bin/env bash
# Builds the program in release form, installs it into ~/.local/opt/zadudeded (or the folder
# named by ZADUDEDED_FOLDER) and starts it from there. The snippets live in that folder, so a
# clean rebuild (rm -rf build) keeps them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
folder=${ZADUDEDED_FOLDER:-$HOME/.local/opt/zadudeded}
bash scripts/install-portable.sh build/release "$folder"
exec "$folder/plet"
