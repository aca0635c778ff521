#!/usr/bin/env bash
# Saves of 1 MB definitions and their captions killed with SIGKILL at random moments: after
# every kill each definition file holds one whole text and the settings file every key.
SAVE_LOOP=${1:?usage: $0 PATH_TO_SAVE_LOOP PATH_TO_PLET}
set -- "${2:?usage: $0 PATH_TO_SAVE_LOOP PATH_TO_PLET}"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

KILLS=40
store="$E2E_DIR/store"
mkdir "$store"
"$SAVE_LOOP" prepare "$store"
originals=$(cat "$store"/KQ*.mem | md5sum)

shopt -s nullglob
# Freezes the saver at random moments until one finds a write in progress (a temporary file
# present), so that kill lands inside a write rather than between two.
freeze_inside_a_write() {
    local saver=$1 temporaries
    for _ in $(seq 1 400); do
        kill -STOP "$saver"
        temporaries=("$store"/*.new)
        [ "${#temporaries[@]}" -gt "$leftovers_seen" ] && return 0
        kill -CONT "$saver"
        sleep "0.00$((RANDOM % 4 + 1))"
    done
}

leftovers_seen=0
for kill_number in $(seq 1 "$KILLS"); do
    "$SAVE_LOOP" loop "$store" &
    saver=$!
    # 20 to 150 ms: long enough for several saves; every fourth kill waits for a write.
    sleep "0.$(printf '%03d' $((RANDOM % 130 + 20)))"
    [ $((kill_number % 4)) -eq 0 ] && freeze_inside_a_write "$saver"
    kill -KILL "$saver"
    wait "$saver" 2>/dev/null || true
    "$SAVE_LOOP" check "$store" || e2e_fail "after kill $kill_number the store is damaged"
    leftovers=("$store"/*.new)
    leftovers_seen=${#leftovers[@]}
done

[ "$(cat "$store"/KQ*.mem | md5sum)" != "$originals" ] || e2e_fail "no save completed"
[ "$leftovers_seen" -gt 0 ] || e2e_fail "no kill landed inside a write"

# A later run saves over the leftovers of the killed ones as if they were not there.
"$SAVE_LOOP" save "$store" || e2e_fail "a save after the kills failed"
"$SAVE_LOOP" check "$store" || e2e_fail "the store is damaged after a save that followed the kills"
# The program's own clean-up finds exactly the leftovers and nothing else.
removed=$("$SAVE_LOOP" clean "$store")
[ "$removed" -eq "$leftovers_seen" ] || e2e_fail "removed $removed of $leftovers_seen leftovers"
leftovers=("$store"/*.new)
[ "${#leftovers[@]}" -eq 0 ] || e2e_fail "leftovers remain after the clean-up: ${leftovers[*]}"
"$SAVE_LOOP" check "$store" || e2e_fail "the clean-up damaged the store"
echo "crash safety: $KILLS kills, $leftovers_seen interrupted writes left a temporary file; passed"
