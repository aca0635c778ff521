#!/usr/bin/env bash
# Cross-builds the Windows release with MinGW-w64 against a static Qt 6: one plet.exe that needs
# no DLL beyond Windows' own, at build/windows/src/gui/plet.exe (the readme and the catalogue
# beside it), and the portable zip of the three, build/windows/Zadudeded-<version>-win64.zip;
# and the installer, build/windows/Zadudeded-<version>-setup.exe (NSIS, packaging/windows/
# installer.nsi), of the same program made to keep its data in %APPDATA%\Zadudeded
# (build/windows/installed/plet.exe: the same objects, only src/data_location.cpp differs).
# The static Qt comes from scripts/qt-mingw.sh: unpacked from a packed copy, or built from
# Debian's source the first time when there is none.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

bash scripts/install-deps.sh cmake ninja-build g++-mingw-w64-x86-64-posix qt6-base-dev \
    qt6-base-dev-tools xz-utils nsis

ZADUDEDED_QT_MINGW_PREFIX=$(bash scripts/qt-mingw.sh)
export ZADUDEDED_QT_MINGW_PREFIX
cmake --preset windows >/dev/null
cmake --build --preset windows --target plet plet_installed
(cd build/windows && cpack >/dev/null)
package=$(sed -n 's/^set(CPACK_PACKAGE_FILE_NAME "\(.*\)")$/\1/p' build/windows/CPackConfig.cmake)
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' build/windows/CPackConfig.cmake)
setup="$root/build/windows/Zadudeded-$version-setup.exe"
makensis -V2 -DVERSION="$version" -DPROGRAM_DIR="$root/build/windows/installed" \
    -DOUTFILE="$setup" packaging/windows/installer.nsi
echo "The program: $root/build/windows/src/gui/plet.exe"
echo "The portable zip: $root/build/windows/$package.zip"
echo "The installer: $setup"
