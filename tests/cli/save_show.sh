#!/usr/bin/env bash
# hexaflip-tool save-show: loads a save file as the game does, prints the record's JSON, and
# never changes the file.
set -euo pipefail
tool=${HEXAFLIP_TOOL:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

expect_in() {
    grep -qF -- "$1" "$work/out" || fail "$2: expected $1 in: $(head -c 300 "$work/out")"
}

# show FILE [STATUS]: prints one line of JSON with exit status STATUS (default 0).
show() {
    local status=0
    "$tool" save-show "$1" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq "${2:-0}" ] || fail "save-show $1 exited $status, not ${2:-0}: $(cat "$work/err")"
    [ "$(wc -l <"$work/out")" -eq 1 ] || fail "save-show $1: expected one line of JSON"
}

# Shows the file and checks that it is byte for byte as before, with nothing kept aside.
show_unchanged() {
    local before
    before=$(sha256sum <"$1")
    show "$@"
    [ "$(sha256sum <"$1")" = "$before" ] || fail "save-show changed $1"
    [ ! -e "$1.unreadable" ] || fail "save-show kept $1 aside"
    [ ! -e "$1.tmp" ] || fail "save-show wrote next to $1"
}

# An encrypted save of another version: fields carried over, the version set back to 1.1.
mkdir -p "$work/userData"
save=$work/userData/data0.dat
printf '{"UnlockedLevels":7,"CurrentLevel":6,"Hearts":2,"Music":false,"LevelScore":[10,20],"Version":1.0}' |
    "$tool" encrypt | tr -d '\n' >"$save"
show_unchanged "$save"
expect_in '{"UnlockedLevels":7,"CurrentLevel":6,"Diamonds":0.0,"Music":false,"SoundFx":true,' encrypted
expect_in '"Hearts":2,"MaxHearts":3,' encrypted
expect_in '"LevelScore":[10,20,0,' encrypted
expect_in ',"Version":1.1}' encrypted
scores=$(sed 's/.*"LevelScore":\[\([^]]*\)\].*/\1/' "$work/out" | tr ',' '\n' | wc -l)
[ "$scores" -eq 500 ] || fail "LevelScore has $scores entries, expected 500"

# Plain JSON is read as it stands.
printf '{"UnlockedLevels":3,"SoundFx":false}' >"$work/plain.dat"
show_unchanged "$work/plain.dat"
expect_in '"UnlockedLevels":3,' plain
expect_in '"SoundFx":false,' plain

# Unreadable files give the fresh record, as in the game, and stay where they are; the record
# is still printed, with status 1.
fresh='{"UnlockedLevels":1,"CurrentLevel":1,"Diamonds":0.0,"Music":true,"SoundFx":true,"Notifications":true,"GameStarted":false,'
head -c 30 "$save" >"$work/truncated.dat"
printf 'garbage, not a save' >"$work/garbage.dat"
printf '{"Hearts":"three"}' >"$work/wrongkind.dat"
for damaged in truncated garbage wrongkind; do
    show_unchanged "$work/$damaged.dat" 1
    expect_in "$fresh" "$damaged"
    expect_in ',"Version":1.1}' "$damaged"
    [ -s "$work/err" ] || fail "$damaged: expected a note on standard error"
done

# No file: the fresh record too.
show "$work/missing.dat"
expect_in "$fresh" missing
[ ! -e "$work/missing.dat" ] || fail "save-show created the missing file"

# A folder or a device file: a clear error, without reading more than a save's size.
for thing in "$work" /dev/zero; do
    status=0
    "$tool" save-show "$thing" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] && [ ! -s "$work/out" ] || fail "save-show $thing: expected exit status 1, got $status"
    grep -qE 'is a folder|larger than' "$work/err" || fail "save-show $thing: $(cat "$work/err")"
done

# A wrong command line.
status=0
"$tool" save-show >"$work/out" 2>/dev/null || status=$?
[ "$status" -eq 2 ] && [ ! -s "$work/out" ] || fail "no file name: expected exit status 2"
status=0
"$tool" save-show "$save" "$save" >"$work/out" 2>/dev/null || status=$?
[ "$status" -eq 2 ] && [ ! -s "$work/out" ] || fail "two file names: expected exit status 2"

echo "save_show: all checks passed"
