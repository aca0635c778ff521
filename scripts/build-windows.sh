#!/usr/bin/env bash
# Cross-builds the Windows release with MinGW-w64 against a static Qt 6: one plet.exe that needs
# no DLL beyond Windows' own, at build/windows/src/gui/plet.exe (the readme and the catalogue
# beside it), and the portable zip of the three, build/windows/Zadudeded-<version>-win64.zip.
#
# The static Qt comes from a packed qt6.4.2-mingw64-static.tar.xz, the first found of:
# $ZADUDEDED_QT_MINGW_ARCHIVE, ../shared/toolchains/ beside the source folder,
# /work/shared/toolchains/. It is unpacked once into the cache folder
# (${XDG_CACHE_HOME:-~/.cache}/zadudeded/), again only when the archive changes. With no archive
# the same Qt is built from Debian's source into the cache folder (about 18 minutes on 2 cores).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

bash scripts/install-deps.sh cmake ninja-build g++-mingw-w64-x86-64-posix qt6-base-dev \
    qt6-base-dev-tools xz-utils

cache="${XDG_CACHE_HOME:-$HOME/.cache}/zadudeded"
archive_name=qt6.4.2-mingw64-static.tar.xz

find_archive() {
    if [ -n "${ZADUDEDED_QT_MINGW_ARCHIVE:-}" ]; then
        [ -f "$ZADUDEDED_QT_MINGW_ARCHIVE" ] ||
            { echo "ZADUDEDED_QT_MINGW_ARCHIVE names no file: $ZADUDEDED_QT_MINGW_ARCHIVE" >&2; exit 1; }
        echo "$ZADUDEDED_QT_MINGW_ARCHIVE"
        return
    fi
    local candidate
    for candidate in "$root/../shared/toolchains/$archive_name" "/work/shared/toolchains/$archive_name"; do
        [ -f "$candidate" ] && { echo "$candidate"; return; }
    done
    true
}

# Each Qt lives in a folder named after what it came from. It is made under another name and
# renamed when complete, so an interrupted unpack or build is simply done again.
partial=""
trap '[ -z "$partial" ] || rm -rf "$partial"' EXIT
settle_qt() {
    local folder=$1 old
    for old in "$cache"/qt-mingw-*; do
        [ "$old" = "$folder" ] || rm -rf "$old"
    done
    # Another build may have finished the same folder meanwhile.
    mv -T "$partial" "$folder" 2>/dev/null || rm -rf "$partial"
    partial=""
}

qt_from_archive() {
    local folder
    folder="$cache/qt-mingw-$(sha256sum "$1" | cut -c1-16)"
    if [ ! -d "$folder" ]; then
        echo "Unpacking $1 into $folder"
        mkdir -p "$cache"
        partial=$(mktemp -d "$cache/unpacking.XXXXXX")
        tar -xf "$1" -C "$partial"
        settle_qt "$folder"
    fi
    qt_prefix="$folder/qt6-mingw-static"
}

qt_from_source() {
    local folder
    folder="$cache/qt-mingw-source-$(cat scripts/build-qt-mingw.sh cmake/mingw-toolchain.cmake |
        sha256sum | cut -c1-16)"
    if [ ! -d "$folder" ]; then
        echo "No packed Qt for MinGW found ($archive_name): building it from Debian's source"
        echo "into $folder. This takes about 18 minutes on 2 cores and 3 GB of disk space."
        mkdir -p "$cache"
        partial=$(mktemp -d "$cache/building.XXXXXX")
        WORK="$partial/work" PREFIX="$partial/qt6-mingw-static" bash scripts/build-qt-mingw.sh
        rm -rf "$partial/work"
        settle_qt "$folder"
    fi
    qt_prefix="$folder/qt6-mingw-static"
}

archive=$(find_archive)
if [ -n "$archive" ]; then
    qt_from_archive "$archive"
else
    qt_from_source
fi

export ZADUDEDED_QT_MINGW_PREFIX="$qt_prefix"
# A tree configured against another Qt (an older archive) remembers that Qt's folders.
fresh=()
if [ -f build/windows/CMakeCache.txt ] &&
    ! grep -qx "CMAKE_PREFIX_PATH:[A-Z]*=$qt_prefix" build/windows/CMakeCache.txt; then
    fresh=(--fresh)
fi
cmake --preset windows "${fresh[@]}" >/dev/null
cmake --build --preset windows --target plet
(cd build/windows && cpack >/dev/null)
package=$(sed -n 's/^set(CPACK_PACKAGE_FILE_NAME "\(.*\)")$/\1/p' build/windows/CPackConfig.cmake)
echo "The program: $root/build/windows/src/gui/plet.exe"
echo "The portable zip: $root/build/windows/$package.zip"
