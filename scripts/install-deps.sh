#!/usr/bin/env bash
# Installs Debian packages, only those missing: the ones named, or by default those the Linux
# build and its tests need. Usage: scripts/install-deps.sh [PACKAGE...]
set -euo pipefail
packages=(build-essential cmake qt6-base-dev libgl-dev libxcb1-dev libxcb-xtest0-dev libgtest-dev libgmock-dev
          libbenchmark-dev xvfb xauth xdotool xclip x11-utils openbox fonts-liberation clang
          libclang-rt-dev desktop-file-utils time pkg-config libwayland-dev)
[ $# -eq 0 ] || packages=("$@")
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
