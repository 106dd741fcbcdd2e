#!/usr/bin/env bash
# The game's save over whole runs: a run ended by SIGTERM (or SIGINT) writes userData/data0.dat
# of its data folder, which hexaflip-tool save-show reads; the next run starts from that record.
set -euo pipefail
game=${HEXAFLIP_BIN:?}
tool=${HEXAFLIP_TOOL:?}
work=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ]; then kill -KILL "$pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

expect_in() {
    grep -qF -- "$1" "$work/out" || fail "$2: expected $1 in: $(head -c 300 "$work/out")"
}

# A quit before the game's first frame has nothing to save, so the run must get that far: about
# a second normally, several in the sanitizer build, and far longer on a loaded machine. A run
# stopped too early is tried again with twice the wait; the save must come within a few tries.
startup_wait=3
if grep -q '^HEXAFLIP_SANITIZE:BOOL=ON' "${HEXAFLIP_BINARY_DIR:-.}/CMakeCache.txt" 2>/dev/null; then
    startup_wait=20
fi

# Runs the game for a few seconds (past the scene change at 2 s) and ends it with a signal.
run_and_stop() {
    local data=$1 signal=$2 delay=$3
    timeout 600 "$game" --headless --data-dir "$data" >"$work/game.out" 2>"$work/game.err" &
    pid=$!
    sleep "$delay"
    kill -0 "$pid" 2>/dev/null || fail "the game ended by itself: $(cat "$work/game.err")"
    kill "-$signal" "$pid"
    local status=0
    wait "$pid" || status=$?
    pid=
    [ "$status" -eq 0 ] || fail "the game ended with status $status after SIG$signal: $(cat "$work/game.err")"
}

# The save of $1 holds the cipher text a run writes (not absent, not the plain text put there).
written() {
    [ -f "$1" ] && [ "$(head -c 1 "$1")" != "{" ]
}

# run_until_saved DATA SIGNAL: runs and stops the game until it has written its save.
run_until_saved() {
    local data=$1 signal=$2 delay=$startup_wait attempt
    for attempt in 1 2 3 4; do
        run_and_stop "$data" "$signal" "$delay"
        written "$data/userData/data0.dat" && return 0
        delay=$((delay * 2))
    done
    return 1
}

show() {
    "$tool" save-show "$1" >"$work/out" 2>"$work/err" || fail "save-show $1: $(cat "$work/err")"
    [ ! -s "$work/err" ] || fail "save-show $1 complained: $(cat "$work/err")"
}

# First run: nothing on disk, a fresh record written at the end.
data=$work/first
save=$data/userData/data0.dat
run_until_saved "$data" TERM ||
    fail "no encrypted save after SIGTERM; files: $(find "$data" 2>/dev/null | tr '\n' ' ')"
leftovers=$(find "$data/userData" -name 'data0.dat.tmp*')
[ -z "$leftovers" ] || fail "a temporary save file was left behind: $leftovers"
show "$save"
expect_in '{"UnlockedLevels":1,"CurrentLevel":1,' "first run"
expect_in '"Hearts":3,"MaxHearts":3,' "first run"
expect_in '"Version":1.1}' "first run"

# Second run, ended by SIGINT: a record with progress of its own is read back and written again,
# encrypted.
printf '{"UnlockedLevels":7,"CurrentLevel":6,"Hearts":3,"Music":false}' >"$save"
run_until_saved "$data" INT || fail "the second run did not write the save again"
show "$save"
expect_in '{"UnlockedLevels":7,"CurrentLevel":6,' "second run"
expect_in '"Music":false,' "second run"

echo "save lifecycle: ok"
