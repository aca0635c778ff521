# shellcheck shell=bash
# How long each stage of a run takes. A script sources this, calls stage_times_init once, then
# brackets each stage with stage_begin NAME and stage_end; a stage's time is printed as it ends,
# or as the script exits inside it (a failure). The first script of a run, the one that finds no
# ZADUDEDED_STAGE_TIMES, prints every stage's time at its exit, those of the scripts it called
# included, and its total.

stage_times_init() {
    STAGE_NAME=""
    STAGE_TIMES_OWNER=""
    if [ -z "${ZADUDEDED_STAGE_TIMES:-}" ]; then
        ZADUDEDED_STAGE_TIMES=$(mktemp)
        export ZADUDEDED_STAGE_TIMES
        STAGE_TIMES_OWNER=yes
    fi
    trap stage_times_exit EXIT
}

stage_begin() {
    STAGE_NAME=$1
    STAGE_STARTED=$SECONDS
    echo "==== $STAGE_NAME"
}

# Ends the open stage; $1, when given, is said after its time.
stage_end() {
    [ -n "$STAGE_NAME" ] || return 0
    local line="$STAGE_NAME: $((SECONDS - STAGE_STARTED)) s${1:+ ($1)}"
    STAGE_NAME=""
    echo "==== $line"
    echo "$line" >>"$ZADUDEDED_STAGE_TIMES"
}

stage_times_exit() {
    local status=$?
    if [ "$status" -eq 0 ]; then
        stage_end
    else
        stage_end "failed with status $status"
    fi
    if [ -n "$STAGE_TIMES_OWNER" ]; then
        echo "==== Times"
        cat "$ZADUDEDED_STAGE_TIMES"
        echo "total: $SECONDS s"
        rm -f "$ZADUDEDED_STAGE_TIMES"
    fi
    exit "$status"
}
