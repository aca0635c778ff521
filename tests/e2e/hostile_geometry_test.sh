#!/usr/bin/env bash
# Window values in the settings file that no screen can show, on a bare X server: the program
# still shows a window of sane size and saves sane values.
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=hostile_geometry.sh
source "$(dirname "$0")/hostile_geometry.sh"

e2e_start_x
hostile_check_every_case "no window manager"
echo "hostile geometry: passed"
