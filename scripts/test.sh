#!/usr/bin/env bash
# Builds and runs every test: the debug build, then the sanitizer build. Prints the time of each
# of the four stages (two builds, two test runs).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=stage_times.sh
source scripts/stage_times.sh
stage_times_init
bash scripts/install-deps.sh

stage_begin "debug build"
cmake --preset debug >/dev/null
cmake --build --preset debug
stage_end

stage_begin "debug tests"
ctest --preset debug
stage_end

stage_begin "sanitizer build"
cmake --preset asan >/dev/null
cmake --build --preset asan
stage_end

stage_begin "sanitizer tests"
ctest --preset asan
stage_end
