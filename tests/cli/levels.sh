#!/usr/bin/env bash
# hexaflip-tool random-board and level-parse: exact answers, and clean failures.
set -u
tool="$HEXAFLIP_TOOL"
data="$HEXAFLIP_TEST_DATA/levels"
# shellcheck source=lib/harness.bash
source "$(dirname "${BASH_SOURCE[0]}")/lib/harness.bash"

# expect_failure STATUS WORD... -- ARGS: the tool must exit with STATUS, print nothing on
# standard output and exactly one line on standard error that contains every WORD.
expect_failure() {
    local status="$1"
    shift
    local words=()
    while [ "$1" != "--" ]; do
        words+=("$1")
        shift
    done
    shift
    "$tool" "$@" >"$work/out" 2>"$work/err"
    local got=$?
    [ "$got" -eq "$status" ] || fail "$* exited $got, expected $status"
    [ -s "$work/out" ] && fail "$* wrote to standard output"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$* wrote $(wc -l <"$work/err") error lines"
    for word in "${words[@]}"; do
        grep -qF -- "$word" "$work/err" || fail "$*: error lacks '$word': $(cat "$work/err")"
    done
}

# random-board: a fixed seed gives the pinned board, every time.
"$tool" random-board --seed 1 >"$work/seed1" || fail "random-board --seed 1 failed"
cmp -s "$work/seed1" "$data/random-seed-1.expected" || fail "random-board --seed 1 changed"
"$tool" random-board --seed 1 | cmp -s - "$work/seed1" || fail "random-board --seed 1 differs between runs"

# Seed 0: a clock seed and one of the four sizes; the answer reads back as the same board.
for i in 1 2 3 4 5; do
    "$tool" random-board --seed 0 >"$work/seed0" || fail "random-board --seed 0 failed"
    header="$(head -n 1 "$work/seed0")"
    case "$header" in
        "#Board 9 17" | "#Board 11 17" | "#Board 9 19" | "#Board 11 19") ;;
        *) fail "random-board --seed 0 gave '$header'" ;;
    esac
    "$tool" level-parse "$work/seed0" >"$work/parsed" || fail "level-parse of a generated board failed"
    size="$(echo "$header" | sed 's/#Board/size/')"
    printf '%s\nboss no\nai unset\n' "$size" | cat - "$work/seed0" | cmp -s - "$work/parsed" ||
        fail "a generated board does not read back unchanged"
done

# level-parse: attributes, then the cells in export order.
"$tool" level-parse "$data/boss-crlf.txt" >"$work/boss" || fail "level-parse boss-crlf.txt failed"
# Blocker lines for every cell with x + y odd of a board, in export order.
odd_blockers() {
    for x in $(seq 0 $(($1 - 1))); do for y in $(seq 0 $(($2 - 1))); do
        (((x + y) % 2)) && printf '%d %d 3\n' "$x" "$y"
    done; done
}
{
    printf 'size 5 7\nboss yes\nai 5\n#Board 5 7\n1 1 1\n4 6 1\n3 3 2\n'
    odd_blockers 5 7 | sed 's/^2 5 3$/2 5 3\n2 6 3/'
} | cmp -s - "$work/boss" || fail "level-parse boss-crlf.txt: $(cat "$work/boss")"

"$tool" level-parse "$data/no-board.txt" >"$work/noboard" || fail "level-parse no-board.txt failed"
# Without a Board line the text is read at 9 x 17 (the export's line order is the export's own
# test's business here: the lines are compared as a set).
head -n 4 "$work/noboard" | cmp -s - <(printf 'size 9 17\nboss no\nai unset\n#Board 9 17\n') ||
    fail "level-parse no-board.txt: $(head -n 4 "$work/noboard")"
{
    printf '6 14 2\n2 2 1\n'
    odd_blockers 9 17
} | sort | cmp -s - <(tail -n +5 "$work/noboard" | sort) ||
    fail "level-parse no-board.txt: cells $(tail -n +5 "$work/noboard" | tr '\n' ' ')"
printf '#Board 3 3\n0 1 3\n1 0 3\n1 2 3\n2 1 2\n' >"$work/odd-piece.txt"
expect_failure 1 odd-piece.txt "cell (2, 1) is open" -- level-parse "$work/odd-piece.txt"

# Failures: status 1 for a bad file, 2 for a wrong command line.
expect_failure 1 bad-cell-type.txt "line 4" "cell type 7" -- level-parse "$data/bad-cell-type.txt"
expect_failure 1 cell-outside.txt "line 4" "outside" -- level-parse "$data/cell-outside.txt"
expect_failure 1 missing.txt -- level-parse "$work/missing.txt"
expect_failure 1 "folder" -- level-parse "$work"
expect_failure 1 "larger than 16 MiB" -- level-parse /dev/zero
expect_failure 2 -- level-parse
expect_failure 2 -- level-parse "$data/no-board.txt" "$data/no-board.txt"
expect_failure 2 -- random-board
expect_failure 2 "--seed" -- random-board --seed
expect_failure 2 "--seed" -- random-board --seed twelve
expect_failure 2 "--seed" -- random-board --seed 99999999999
expect_failure 2 -- random-board --seed 1 --seed 2

finish "all level command checks passed"
