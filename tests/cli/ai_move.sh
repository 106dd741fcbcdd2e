#!/usr/bin/env bash
# ai-move: single cases and batches agree, the no-move answer, and the errors with their
# exit statuses.
set -uo pipefail

tool="${HEXAFLIP_TOOL:?}"
data="${HEXAFLIP_TEST_DATA:?}/ai"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# expect_failure STATUS PATTERN ARGS...: exits with STATUS, prints nothing on standard output
# and one line on standard error that matches PATTERN.
expect_failure() {
    local status="$1" pattern="$2"
    shift 2
    "$tool" "$@" >"$work/out" 2>"$work/err" <"${STDIN:-/dev/null}"
    local got=$?
    [[ $got == "$status" ]] || fail "$* exited $got, expected $status"
    [[ ! -s "$work/out" ]] || fail "$* printed an answer: $(cat "$work/out")"
    [[ $(wc -l <"$work/err") == 1 ]] || fail "$* did not print one error line: $(cat "$work/err")"
    grep -q -- "$pattern" "$work/err" || fail "$* error lacks '$pattern': $(cat "$work/err")"
}

# Every board, side, difficulty and player, once alone and once in one batch.
: >"$work/batch"
: >"$work/single"
seed=3
for board in middle_9x17 opening_11x19 last_cells_9x17 no_player1_5x7; do
    for side in 1 2; do
        for level in easy normal hard; do
            for player in minimax simple; do
                seed=$((seed + 7))
                moves=$((seed % 13))
                echo "$data/$board.txt $side $level $player $seed $moves" >>"$work/batch"
                # Player1 has no piece on no_player1: no move, and a status of its own.
                expected=0
                [[ $board == no_player1_5x7 && $side == 1 ]] && expected=3
                "$tool" ai-move --board "$data/$board.txt" --side "$side" \
                    --difficulty "$level" --player "$player" --seed "$seed" \
                    --moves "$moves" >>"$work/single"
                status=$?
                [[ $status == "$expected" ]] ||
                    fail "ai-move $board $side $level $player exited $status, not $expected"
            done
        done
    done
done
cases=$(wc -l <"$work/batch")
"$tool" ai-move --batch <"$work/batch" >"$work/batched" || fail "batch exited $?"
[[ $(wc -l <"$work/batched") == "$cases" ]] || fail "batch gave $(wc -l <"$work/batched") answers for $cases cases"
cmp -s "$work/single" "$work/batched" || fail "batch answers differ from single answers"
grep -vqE '^([0-9]+ [0-9]+ [0-9]+ [0-9]+|no move)$' "$work/single" &&
    fail "an answer is neither four numbers nor 'no move'"
[[ $(grep -c '^no move$' "$work/batched") == 6 ]] ||
    fail "the batch did not answer 'no move' for each no-move case: $(grep -c '^no move$' "$work/batched")"

# Player1 has no piece on this board: the no-move answer, from both players, with status 3.
for player in minimax simple; do
    answer=$("$tool" ai-move --board "$data/no_player1_5x7.txt" --side 1 --difficulty hard \
        --player "$player" --seed 1 --moves 5)
    status=$?
    [[ "$answer" == "no move" && $status == 3 ]] ||
        fail "no-move answer of $player was '$answer', status $status"
done

# Blank lines are no cases; a seed of 0 plays from the clock.
printf '\n%s 2 hard minimax 0 4\n\n' "$data/middle_9x17.txt" | "$tool" ai-move --batch >"$work/out" ||
    fail "batch with blank lines exited $?"
[[ $(wc -l <"$work/out") == 1 ]] || fail "blank lines gave answers: $(cat "$work/out")"

args=(--side 1 --difficulty hard --player minimax --seed 5 --moves 3)
# Failures of the input: status 1, naming the file and the line.
expect_failure 1 "$work/missing.txt" ai-move --board "$work/missing.txt" "${args[@]}"
expect_failure 1 'bad_cell_line.txt: line 3' ai-move --board "$data/bad_cell_line.txt" "${args[@]}"
# A board file needs its own size, even when it keeps the parity rule at the default 9 x 17.
{
    printf '#AI 3\n1 1 1\n'
    for x in $(seq 0 8); do for y in $(seq 0 16); do
        (((x + y) % 2)) && printf '%d %d 3\n' "$x" "$y"
    done; done
} >"$work/no_size.txt"
expect_failure 1 'no_size.txt: no #Board line' ai-move --board "$work/no_size.txt" "${args[@]}"
printf '#Board 3 3\n1 1 1\n' >"$work/open_odd_cell.txt"
expect_failure 1 'open_odd_cell.txt: cell (0, 1) is open' ai-move --board "$work/open_odd_cell.txt" "${args[@]}"
printf '%s 1 hard simple 4 2\n%s 1 hard simple 4\n' "$data/middle_9x17.txt" \
    "$data/middle_9x17.txt" >"$work/short"
STDIN="$work/short" expect_failure 1 'standard input line 2' ai-move --batch
printf '%s 1 hard simple 4 2\n%s 3 hard simple 4 2\n' "$data/middle_9x17.txt" \
    "$data/middle_9x17.txt" >"$work/badside"
STDIN="$work/badside" expect_failure 1 'line 2: side must be 1 or 2' ai-move --batch
printf '%s 1 hard simple 4 2\n' "$data/bad_cell_line.txt" >"$work/badboard"
STDIN="$work/badboard" expect_failure 1 'line 1: .*bad_cell_line.txt: line 3' ai-move --batch

# Wrong command lines: status 2.
board=(--board "$data/middle_9x17.txt")
expect_failure 2 'side' ai-move "${board[@]}" --side 0 --difficulty hard --player minimax --seed 5 --moves 3
expect_failure 2 'difficulty' ai-move "${board[@]}" --side 1 --difficulty Hard --player minimax --seed 5 --moves 3
expect_failure 2 'player' ai-move "${board[@]}" --side 1 --difficulty hard --player deep --seed 5 --moves 3
expect_failure 2 'seed' ai-move "${board[@]}" --side 1 --difficulty hard --player minimax --seed 99999999999 --moves 3
expect_failure 2 'moves' ai-move "${board[@]}" --side 1 --difficulty hard --player minimax --seed 5 --moves -1
expect_failure 2 'missing --moves' ai-move "${board[@]}" --side 1 --difficulty hard --player minimax --seed 5
expect_failure 2 'unknown argument' ai-move "${board[@]}" "${args[@]}" --depth 4
expect_failure 2 'batch' ai-move --batch "${board[@]}"
# A flag without its value is the one named, not the flag after it.
expect_failure 2 'ai-move: --board needs a value' ai-move --board "${args[@]}"
expect_failure 2 'too large' ai-move "${board[@]}" --side 1 --difficulty hard --player minimax \
    --seed 99999999999999999999999 --moves 3
expect_failure 2 'too small' ai-move "${board[@]}" --side 1 --difficulty hard --player minimax \
    --seed -99999999999999999999999 --moves 3
# A folder or a device file as the board: a clear error, without reading gigabytes first.
expect_failure 1 'is a folder' ai-move --board "$work" "${args[@]}"
expect_failure 1 'larger than 16 MiB' ai-move --board /dev/zero "${args[@]}"
# Standard input is bounded the same way.
STDIN=/dev/zero expect_failure 1 'standard input: larger than 16 MiB' ai-move --batch

if ((failures > 0)); then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "ai-move: all checks passed"
