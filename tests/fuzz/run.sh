#!/usr/bin/env bash
# Builds every fuzz target (the fuzz preset: clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a bounded time from its committed seeds. Any
# crash, leak or sanitizer report fails the run. FUZZ_SECONDS sets the time per target
# (default 60).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${FUZZ_SECONDS:-60}
cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
out="$root/build/fuzz"

# One target per core at a time: each runs for the same bounded time however many share the
# machine, and the stage takes half as long on two cores.
jobs=$(nproc)
run_target() {
    local name=$1
    # What the fuzzer finds goes to its own folder; the committed seeds stay as they are.
    mkdir -p "$out/corpus/$name"
    if ! UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 "$out/tests/fuzz/$name" \
        -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=8192 -print_final_stats=0 \
        -artifact_prefix="$out/$name-" "$out/corpus/$name" "$root/tests/fuzz/corpus/$name" \
        2>"$out/$name.log"; then
        tail -n 60 "$out/$name.log"
        echo "FAIL: $name"
        return 1
    fi
    echo "== $name: ${seconds}s, $(grep -E '^#[0-9]+ *DONE' "$out/$name.log" || tail -n 1 "$out/$name.log")"
}

status=0
running=0
for target in "$root"/tests/fuzz/*_fuzz.cpp; do
    if [ "$running" -ge "$jobs" ]; then
        wait -n || status=1
        running=$((running - 1))
    fi
    run_target "$(basename "${target%.cpp}")" &
    running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
    wait -n || status=1
    running=$((running - 1))
done
exit $status
