#!/usr/bin/env bash
# Cross-builds the Windows release with MinGW-w64 against a static Qt 6: one plet.exe that needs
# no DLL beyond Windows' own, at build/windows/src/gui/plet.exe (the readme and the catalogue
# beside it), and the portable zip of the three, build/windows/Zadudeded-<version>-win64.zip.
# The static Qt comes from scripts/qt-mingw.sh: unpacked from a packed copy, or built from
# Debian's source the first time when there is none.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

bash scripts/install-deps.sh cmake ninja-build g++-mingw-w64-x86-64-posix qt6-base-dev \
    qt6-base-dev-tools xz-utils

ZADUDEDED_QT_MINGW_PREFIX=$(bash scripts/qt-mingw.sh)
export ZADUDEDED_QT_MINGW_PREFIX
cmake --preset windows >/dev/null
cmake --build --preset windows --target plet
(cd build/windows && cpack >/dev/null)
package=$(sed -n 's/^set(CPACK_PACKAGE_FILE_NAME "\(.*\)")$/\1/p' build/windows/CPackConfig.cmake)
echo "The program: $root/build/windows/src/gui/plet.exe"
echo "The portable zip: $root/build/windows/$package.zip"
