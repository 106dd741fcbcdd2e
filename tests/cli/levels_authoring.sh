#!/usr/bin/env bash
# hexaflip-tool levels check, levels new and levels rate: the shipped campaign passes its check,
# new shapes pass it too, and the rating writes its table and chart.
set -u
tool="$HEXAFLIP_TOOL"
campaign="$HEXAFLIP_SOURCE_DIR/assets/levels"
# shellcheck source=lib/harness.bash
source "$(dirname "${BASH_SOURCE[0]}")/lib/harness.bash"

# expect_status STATUS ARGS...: the exit status, and nothing on standard output on a failure.
expect_status() {
    local status="$1"
    shift
    "$tool" "$@" >"$work/out" 2>"$work/err"
    local got=$?
    [ "$got" -eq "$status" ] || fail "$* exited $got, expected $status: $(cat "$work/err")"
    if [ "$status" -ne 0 ] && [ -s "$work/out" ]; then
        fail "$* wrote to standard output"
    fi
}

# The campaign as it ships.
expect_status 0 levels check "$campaign"
count=$(find "$campaign" -maxdepth 1 -name '*.txt' -type f | wc -l)
grep -qx "$count levels, no problems\(, [0-9]* warning(s)\)\?" "$work/out" ||
    fail "levels check said: $(cat "$work/out")"

# Every style gives a level that passes the check, the same one for the same seed.
mkdir "$work/new"
n=0
for style in open pillars walls islands corridors rings outnumbered; do
    for size in 7x13 11x19 15x19; do
        n=$((n + 1))
        file=$(printf '%s/new/level%02d.txt' "$work" "$n")
        "$tool" levels new --size "$size" --seed 5 --style "$style" >"$file" ||
            fail "levels new --size $size --style $style failed"
        "$tool" levels new --style "$style" --seed 5 --size "$size" | cmp -s - "$file" ||
            fail "levels new --style $style --size $size differs between runs"
        head -n 1 "$file" | grep -qx "#Board ${size/x/ }" || fail "$style $size: $(head -n 1 "$file")"
    done
done
expect_status 0 levels check "$work/new"
"$tool" levels new --size 9x17 --seed 6 | cmp -s - "$work/new/level01.txt" &&
    fail "another seed gave the same level"

# Problems: one line each on standard error, naming the file; status 1.
mkdir "$work/bad"
"$tool" levels new --size 9x17 --seed 1 >"$work/bad/level1.txt"
{ cat "$work/bad/level1.txt"; echo "1 2 0"; } >"$work/bad/level2.txt"
grep -v '^#AI' "$work/bad/level1.txt" >"$work/bad/level3.txt"
printf '#Board 9 x\n' >"$work/bad/level4.txt"
{ grep -v '^#Title' "$work/bad/level1.txt"; echo "#Title A title far too long for the board screen"; } >"$work/bad/level5.txt"
expect_status 1 levels check "$work/bad"
grep -q "level2.txt: 1 cell with x + y odd not a blocker, the first (1, 2)" "$work/err" ||
    fail "the open odd cell is not named: $(cat "$work/err")"
grep -q "level3.txt: no \"#AI N\" line" "$work/err" || fail "the missing AI line is not named"
grep -q "level4.txt: cannot be read: line 1" "$work/err" || fail "the unreadable level is not named"
grep -q "level5.txt: title \"A title far too long for the board screen\" has 41 characters, at most 24" "$work/err" ||
    fail "the long title is not named: $(cat "$work/err")"
# Levels 3 and 5 differ from level 1 in their headers only: the same board twice.
grep -q "level3.txt: the same cells as level 1" "$work/err" || fail "a repeated board is not named"
grep -q "level5.txt: the same cells as level 1" "$work/err" || fail "a repeated board is not named"
grep -q "level1.txt" "$work/err" && fail "the good level has a problem: $(cat "$work/err")"
[ "$(wc -l <"$work/err")" -eq 7 ] || fail "expected six problem lines and a summary: $(cat "$work/err")"
grep -q "6 problem(s) in 4 of 5 levels" "$work/err" || fail "summary: $(tail -n 1 "$work/err")"

# A shape seen again soon is a warning, which fails nothing: level 1's blockers, another piece.
mkdir "$work/again"
cp "$work/bad/level1.txt" "$work/again/level1.txt"
{ cat "$work/bad/level1.txt"; echo "4 8 1"; } >"$work/again/level2.txt"
expect_status 0 levels check "$work/again"
[ "$(cat "$work/out")" = "2 levels, no problems, 1 warning(s)" ] || fail "levels check said: $(cat "$work/out")"
grep -q "level2.txt: warning: the shape of level 1, 1 levels before it" "$work/err" ||
    fail "the repeated shape is not named: $(cat "$work/err")"

# Wrong command lines: status 2.
expect_status 2 levels new --size 8x16 --seed 1
expect_status 2 levels new --size 9x21 --seed 1
expect_status 2 levels new --size 9 --seed 1
expect_status 2 levels new --size 9x17
expect_status 2 levels new --size 9x17 --seed one
expect_status 2 levels new --size 9x17 --seed 1 --style maze
grep -q "open, pillars, walls, islands, corridors, rings, outnumbered" "$work/err" ||
    fail "an unknown style does not list the styles: $(cat "$work/err")"
expect_status 2 levels check
expect_status 2 levels rate "$work/new" --games 0
expect_status 2 levels rate "$work/new" --jobs many
expect_status 2 levels rate "$work/new" --games 1 --colour red
expect_status 1 levels check "$work/missing"

# A small rating: one line per level, the table and the chart beside the levels.
mkdir "$work/rate"
cp "$work/new/level01.txt" "$work/new/level02.txt" "$work/rate/"
expect_status 0 levels rate "$work/rate" --games 1 --jobs 2
[ "$(grep -c '^level ' "$work/out")" -eq 2 ] || fail "levels rate printed: $(cat "$work/out")"
grep -q "^level 1 ai 0: simple-easy [0-9]*% .* difficulty " "$work/out" ||
    fail "levels rate line: $(head -n 1 "$work/out")"
grep -q "^1 1-2 0 [0-9]*% [0-9]*% [0-9]*% [0-9]*% [0-9]*% [0-9.]*$" "$work/out" ||
    fail "levels rate has no chapter line: $(cat "$work/out")"
grep -q "simple-hard" "$work/out" && fail "levels rate still counts simple-hard as a stand-in"
# Another seed is another set of games; the same seed is the same rating.
expect_status 0 levels rate "$work/rate" --games 3 --jobs 2 --seed 1
cp "$work/rate/rating/rating.tsv" "$work/seed1.tsv"
expect_status 0 levels rate "$work/rate" --games 3 --jobs 2 --seed 1
cmp -s "$work/seed1.tsv" "$work/rate/rating/rating.tsv" || fail "the same seed rated differently"
expect_status 0 levels rate "$work/rate" --games 3 --jobs 2 --seed 7
cmp -s "$work/seed1.tsv" "$work/rate/rating/rating.tsv" && fail "--seed 7 played the same games"
expect_status 2 levels rate "$work/rate" --seed 0
expect_status 0 levels rate "$work/rate" --games 1 --jobs 2

# The computer levels against each other: a row per level, the strongest beats the weakest.
expect_status 0 levels ladder --games 1 --jobs 2
[ "$(grep -c '^ai[0-5] ' "$work/out")" -eq 6 ] || fail "levels ladder printed: $(cat "$work/out")"
grep -q "^ai5 100% " "$work/out" || fail "ai5 does not always beat ai0: $(cat "$work/out")"
[ "$(wc -l <"$work/rate/rating/rating.tsv")" -eq 3 ] || fail "rating.tsv: $(cat "$work/rate/rating/rating.tsv")"
grep -q "^<svg " "$work/rate/rating/rating.svg" || fail "rating.svg is not a picture"

# levels add: a level that passes the check becomes the next one; every tenth is a boss level.
mkdir "$work/campaign"
for i in 1 2 3 4 5 6 7 8; do
    cp "$(printf '%s/new/level%02d.txt' "$work" "$i")" "$(printf '%s/campaign/level%03d.txt' "$work" "$i")"
done
"$tool" levels new --size 9x17 --seed 9 --style rings >"$work/plain.txt"
"$tool" levels new --size 9x17 --seed 10 --style rings >"$work/other.txt"
{ cat "$work/other.txt"; echo "#Boss"; } >"$work/boss.txt"
{ cat "$work/plain.txt"; echo "#Boss"; } >"$work/same-as-9.txt"
expect_status 0 levels add "$work/plain.txt" "$work/campaign"
[ "$(cat "$work/out")" = "added as level 9: $work/campaign/level009.txt" ] || fail "levels add said: $(cat "$work/out")"
cmp -s "$work/plain.txt" "$work/campaign/level009.txt" || fail "level009.txt is not the added level"
expect_status 1 levels add "$work/plain.txt" "$work/campaign"
grep -q "level 10 must be a boss level" "$work/err" || fail "a tenth level without #Boss: $(cat "$work/err")"
expect_status 1 levels add "$work/same-as-9.txt" "$work/campaign"
grep -q "the same cells as level 9" "$work/err" || fail "level 9 again: $(cat "$work/err")"
expect_status 0 levels add "$work/boss.txt" "$work/campaign"
expect_status 1 levels add "$work/boss.txt" "$work/campaign"
grep -q "level 11 cannot be a boss level" "$work/err" || fail "an eleventh boss level: $(cat "$work/err")"
expect_status 1 levels add "$work/bad/level2.txt" "$work/campaign"
grep -q "x + y odd" "$work/err" || fail "a level with problems: $(cat "$work/err")"
[ "$(find "$work/campaign" -name '*.txt' | wc -l)" -eq 10 ] || fail "a refused level was added"
expect_status 0 levels check "$work/campaign"

finish "levels_authoring: all checks passed"
