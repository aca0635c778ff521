#!/usr/bin/env bash
# Makes plet.ico, the program icon of the Windows build, from the PNG sizes of the Linux icon.
# The 256-pixel image stays PNG inside the .ico, as Windows expects for that size, but with
# 8 bits a channel, the only depth Windows reads there. Needs icotool (Debian: icoutils) and
# ImageMagick's convert. Usage: make-icon.sh [OUTPUT.ico]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
icons="$here/../icons"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
convert "$icons/zadudeded-256.png" -depth 8 -strip PNG32:"$work/zadudeded-256.png"
icotool --create --output="${1:-$here/plet.ico}" \
    "$icons"/zadudeded-{16,32,48,64,128}.png --raw="$work/zadudeded-256.png"
