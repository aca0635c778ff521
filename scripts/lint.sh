#!/usr/bin/env bash
# Holds the code to its style: clang-format (.clang-format) over every tracked C++ file, then
# clang-tidy (.clang-tidy) over src/ with the debug build's compile database. Needs the debug
# tree configured (scripts/test.sh builds it; `cmake --preset debug` is enough). Prints how long
# it took.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh clang-format clang-tidy
started=$SECONDS

echo "== clang-format"
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

echo "== clang-tidy"
database=build/debug
if [ ! -f "$database/compile_commands.json" ]; then
    echo "No $database/compile_commands.json: run 'cmake --preset debug' first." >&2
    exit 2
fi
# The compile database carries GCC's own options (-Wno-restrict), unknown to clang.
# Two files at a time; each one's report comes whole, in colour, among the commands run.
if ! run-clang-tidy -quiet -j 2 -p "$database" -extra-arg=-Wno-unknown-warning-option \
    "^$PWD/src/" > "$database/clang-tidy.log" 2>&1; then
    sed 's/\x1b\[[0-9;]*m//g' "$database/clang-tidy.log" |
        grep -v '^\(clang-tidy\|Running clang-tidy\|[0-9]* warnings\? generated\)' || true
    echo "clang-tidy found the problems above (all of its output: $database/clang-tidy.log)."
    exit 1
fi

echo "Lint passed in $((SECONDS - started)) s."
