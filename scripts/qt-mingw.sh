#!/usr/bin/env bash
# Makes the static Qt 6.4.2 for MinGW-w64 ready and prints its install prefix, always
# ${XDG_CACHE_HOME:-~/.cache}/zadudeded/qt-mingw/qt6-mingw-static, so a configured build tree
# keeps finding it.
#
# It comes from a packed qt6.4.2-mingw64-static.tar.xz, the first found of:
# $ZADUDEDED_QT_MINGW_ARCHIVE, ../shared/toolchains/ beside the source folder,
# /work/shared/toolchains/; it is unpacked once, and again only when the archive changes. With
# no archive the same Qt is built from Debian's source (scripts/build-qt-mingw.sh; about 18
# minutes on 2 cores), again only when that recipe changes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/zadudeded"
folder="$cache/qt-mingw"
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

archive=$(find_archive)
if [ -n "$archive" ]; then
    origin="archive $(sha256sum "$archive" | cut -d' ' -f1)"
else
    origin="source $(cat "$root/scripts/build-qt-mingw.sh" "$root/cmake/mingw-toolchain.cmake" |
        sha256sum | cut -d' ' -f1)"
fi

# The folder names its origin in a file written last, so a half-made Qt (an unpack or a build
# cut short) is simply made again.
if [ "$(cat "$folder/origin" 2>/dev/null)" != "$origin" ]; then
    mkdir -p "$cache"
    partial=$(mktemp -d "$cache/qt-mingw.XXXXXX")
    trap 'rm -rf "$partial"' EXIT
    if [ -n "$archive" ]; then
        echo "Unpacking $archive into $folder" >&2
        tar -xf "$archive" -C "$partial"
    else
        echo "No packed Qt for MinGW ($archive_name) found: building it from Debian's source" >&2
        echo "into $folder. This takes about 18 minutes on 2 cores and 3 GB of disk space." >&2
        WORK="$partial/work" PREFIX="$partial/qt6-mingw-static" \
            bash "$root/scripts/build-qt-mingw.sh" >&2
        rm -rf "$partial/work"
    fi
    echo "$origin" >"$partial/origin"
    rm -rf "$folder"
    mv -T "$partial" "$folder"
fi
echo "$folder/qt6-mingw-static"
