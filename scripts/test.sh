#!/usr/bin/env bash
# Builds and runs every test: the debug build, then the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset debug >/dev/null
cmake --build --preset debug
ctest --preset debug
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan
