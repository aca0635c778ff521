#!/usr/bin/env bash
# Cross-builds the static Qt 6.4.2 that the Windows build links (qtbase: Core, Gui, Widgets,
# Test and the Windows, offscreen and minimal platform plugins) with Debian's MinGW-w64 (posix
# threads), from Debian's own qt6-base source package; optionally packs the install prefix as
# qt6.4.2-mingw64-static.tar.xz. Needs only Debian's package archive; about 18 minutes on 2
# cores and 3 GB free under WORK. scripts/build-windows.sh runs it when no packed Qt is found.
#
#   scripts/build-qt-mingw.sh      # the defaults below; override any with VAR=...
#
# Variables:
#   WORK            where the source is downloaded, unpacked and built
#   PREFIX          install prefix (a packed tarball holds its last path component)
#   OUT_DIR         where the tarball is written; empty (the default): no tarball
#   JOBS            parallel compile jobs (default: number of cores)
#   QT_DEB_VERSION  Debian's revision of qt6-base to build
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
WORK=${WORK:-$PWD/qtbuild}
PREFIX=${PREFIX:-$PWD/qt6-mingw-static}
OUT_DIR=${OUT_DIR:-}
JOBS=${JOBS:-$(nproc)}
QT_DEB_VERSION=${QT_DEB_VERSION:-6.4.2+dfsg-10}
TOOLCHAIN=$root/cmake/mingw-toolchain.cmake
SRC=$WORK/qtbase-everywhere-src-6.4.2
BUILD=$WORK/build
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

# --- 1. tools: MinGW-w64 (posix threads), CMake/Ninja, and the host Qt 6.4.2 whose moc, rcc and
#        uic the cross build uses (QT_HOST_PATH=/usr).
bash "$root/scripts/install-deps.sh" g++-mingw-w64-x86-64-posix mingw-w64-tools cmake ninja-build \
    perl patch xz-utils dpkg-dev qt6-base-dev qt6-base-dev-tools

# --- 2. source: Debian's qt6-base, through a deb-src line (one is added, copied from the
#        machine's own Debian entries, if apt knows no source yet).
if ! apt-cache showsrc qt6-base 2>/dev/null | grep -qx "Version: $QT_DEB_VERSION"; then
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/qt-build-deb-src.sources >/dev/null
    else
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
            "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/qt-build-deb-src.list >/dev/null
    fi
    "${sudo_cmd[@]}" apt-get update -qq
fi
mkdir -p "$WORK"
cd "$WORK"
apt-get source --download-only "qt6-base=$QT_DEB_VERSION"
rm -rf "$SRC" "$BUILD" debian
tar xf qt6-base_6.4.2+dfsg.orig.tar.xz
tar xf "qt6-base_${QT_DEB_VERSION}.debian.tar.xz" # -> ./debian
# Only Debian's security fixes; its other patches are Linux packaging.
while read -r p; do
    patch -d "$SRC" -p1 <"debian/patches/$p"
done < <(grep '^cve' debian/patches/series)

# --- 3. configure (the log is kept as $WORK/configure.log)
t0=$(date +%s)
cmake -G Ninja -S "$SRC" -B "$BUILD" \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF \
    -DFEATURE_static_runtime=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_doubleconversion=OFF \
    -DFEATURE_system_jpeg=OFF -DFEATURE_jpeg=OFF \
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF \
    -DINPUT_opengl=no -DFEATURE_opengl=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_vulkan=OFF -DFEATURE_direct2d1_1=OFF \
    -DFEATURE_tabletevent=OFF \
    -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_testlib=ON \
    >"$WORK/configure.log" 2>&1 || { tail -40 "$WORK/configure.log" >&2; exit 1; }
# Why the less obvious ones:
#  tabletevent=OFF  Debian's dfsg tarball drops src/3rdparty/wintab (wintab.h), which the
#                   Windows plugin's tablet support includes.
#  direct2d1_1=OFF  skips the extra "direct2d" platform plugin; FEATURE_direct2d itself must
#                   stay ON, or Gui lacks the DirectWrite font database that the Windows
#                   plugin links to (Qt 6.4).
#  static_runtime   Qt's targets carry -Wl,-Bstatic, so programs link the MinGW run-time
#                   libraries (libstdc++, libgcc, winpthread) statically.

# --- 4. build and install into a clean prefix
t1=$(date +%s)
if ! cmake --build "$BUILD" --parallel "$JOBS" >"$WORK/build.log" 2>&1; then
    grep -A20 '^FAILED' "$WORK/build.log" | head -60 >&2
    echo "build failed, see $WORK/build.log" >&2
    exit 1
fi
t2=$(date +%s)
rm -rf "$PREFIX"
cmake --install "$BUILD" >"$WORK/install.log"

# --- 5. make the CMake side relocatable: ship the toolchain file inside the prefix and let
#        Qt's qt.toolchain.cmake chain-load it relative to itself instead of from the absolute
#        path it was configured with.
cp "$TOOLCHAIN" "$PREFIX/lib/cmake/Qt6/mingw-toolchain.cmake"
# shellcheck disable=SC2016 # ${CMAKE_CURRENT_LIST_DIR} is CMake's, written as it stands
sed -i 's|^set(__qt_initially_configured_toolchain_file .*|set(__qt_initially_configured_toolchain_file "${CMAKE_CURRENT_LIST_DIR}/mingw-toolchain.cmake")|' \
    "$PREFIX/lib/cmake/Qt6/qt.toolchain.cmake"
echo "Qt for MinGW: configure $((t1 - t0)) s, build $((t2 - t1)) s, installed in $PREFIX"

# --- 6. pack
if [ -n "$OUT_DIR" ]; then
    mkdir -p "$OUT_DIR"
    tarball=$OUT_DIR/qt6.4.2-mingw64-static.tar.xz
    tar -C "$(dirname "$PREFIX")" --owner=0 --group=0 --numeric-owner --sort=name \
        -cf - "$(basename "$PREFIX")" | xz -9 -T2 >"$tarball"
    ls -l "$tarball"
fi
