#!/usr/bin/env bash
# Holds the code to its style, in parts that can run alone (all three, in this order, unless
# named):
#   format  clang-format (.clang-format) over every tracked C++ file; needs no build.
#   shell   shellcheck (.shellcheckrc) over every tracked shell script; needs no build.
#   tidy    clang-tidy (.clang-tidy) over src/ with the debug build's compile database; needs
#           the debug tree configured (scripts/test.sh builds it; `cmake --preset debug` will do).
# Prints how long each part took (scripts/stage_times.sh).
# Usage: scripts/lint.sh [format|shell|tidy]...
set -euo pipefail
cd "$(dirname "$0")/.."

lint_format() {
    bash scripts/install-deps.sh clang-format
    git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
}

# Every tracked script: those named *.sh and CI's own, which has no extension.
lint_shell() {
    bash scripts/install-deps.sh shellcheck
    git ls-files -z -- '*.sh' .ci/run | xargs -0 -n 8 -P 2 shellcheck
}

lint_tidy() {
    bash scripts/install-deps.sh clang-tidy
    local database=build/debug
    if [ ! -f "$database/compile_commands.json" ]; then
        echo "No $database/compile_commands.json: run 'cmake --preset debug' first." >&2
        exit 2
    fi
    # The compile database carries GCC's own options (-Wno-restrict), unknown to clang.
    # Two files at a time; each one's report comes whole, in colour, among the commands run.
    if ! run-clang-tidy -quiet -j 2 -p "$database" -extra-arg=-Wno-unknown-warning-option \
        "^$PWD/src/" >"$database/clang-tidy.log" 2>&1; then
        sed 's/\x1b\[[0-9;]*m//g' "$database/clang-tidy.log" |
            grep -v '^\(clang-tidy\|Running clang-tidy\|[0-9]* warnings\? generated\)' || true
        echo "clang-tidy found the problems above (all of its output: $database/clang-tidy.log)."
        exit 1
    fi
}

# shellcheck source=stage_times.sh
source scripts/stage_times.sh
stage_times_init
parts=("$@")
[ ${#parts[@]} -gt 0 ] || parts=(format shell tidy)
for part in "${parts[@]}"; do
    case $part in
        format | shell | tidy) ;;
        *) echo "usage: $0 [format|shell|tidy]..." >&2; exit 2 ;;
    esac
done
for part in "${parts[@]}"; do
    stage_begin "lint $part"
    "lint_$part"
    stage_end
done
