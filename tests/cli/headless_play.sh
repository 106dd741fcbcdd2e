#!/usr/bin/env bash
# hexaflip --headless --auto-play --quit-on-game-over plays whole games: a few campaign levels
# and a two-player game must each end with one correct result line, and the quit must save the
# level's score. Then the game flags' wrong values end with a clear message and status 2.
set -u
: "${HEXAFLIP_BIN:?}" "${HEXAFLIP_TOOL:?}" "${HEXAFLIP_SOURCE_DIR:?}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The playable cells of a level text (every cell of the grid but its blockers) and its pieces.
playable_cells() {
    "$HEXAFLIP_TOOL" level-parse "$1" | awk '
        $1 == "size" { cells = $2 * $3 }
        NF == 3 && $3 == 3 && $1 ~ /^[0-9]+$/ { blockers++ }
        END { print cells - blockers }'
}
starting_pieces() {
    "$HEXAFLIP_TOOL" level-parse "$1" | awk 'NF == 3 && ($3 == 1 || $3 == 2) && $1 ~ /^[0-9]+$/ { n++ }
        END { print n + 0 }'
}

# run_game NAME ARGS...: one headless game into $work/NAME.out and .err; returns its status.
run_game() {
    local name="$1"
    shift
    data="$work/$name"
    mkdir -p "$data"
    timeout 900 "$HEXAFLIP_BIN" --headless --auto-play --quit-on-game-over --data-dir "$data" \
        "$@" >"$work/$name.out" 2>"$work/$name.err"
}

# play NAME ARGS...: runs one game; sets $line to its only line of output and $data to its
# data folder. On a generated board (seeded from the clock) the two computer sides can, rarely,
# jump and capture each other back and forth: the game then ends by repetition with most of the
# board empty (about 1 game in 30), or the program gives up after its move limit. Another board
# is tried then.
play() {
    local name="$1"
    shift
    local attempt
    for attempt in 1 2 3 4; do
        run_game "$name" "$@"
        local status=$?
        [ "$status" -eq 1 ] && grep -q "did not end within" "$work/$name.err" && continue
        [ "$status" -eq 0 ] && grep -q "ended by repetition" "$work/$name.err" && continue
        break
    done
    line=""
    [ "$status" -eq 0 ] || { fail "$name exited $status: $(cat "$work/$name.err")"; return 1; }
    [ "$(wc -l <"$work/$name.out")" -eq 1 ] || { fail "$name printed $(wc -l <"$work/$name.out") lines"; return 1; }
    line=$(cat "$work/$name.out")
    local pattern='^game over: player1 ([0-9]+) player2 ([0-9]+) winner (Draw|Player1|Player2) moves ([0-9]+)$'
    [[ "$line" =~ $pattern ]] || { fail "$name: malformed line '$line'"; return 1; }
    p1=${BASH_REMATCH[1]} p2=${BASH_REMATCH[2]} winner=${BASH_REMATCH[3]} moves=${BASH_REMATCH[4]}
    local expected=Draw
    [ "$p1" -gt "$p2" ] && expected=Player1
    [ "$p2" -gt "$p1" ] && expected=Player2
    [ "$winner" = "$expected" ] || fail "$name: winner $winner with $p1 : $p2 in '$line'"
    [ "$moves" -ge 1 ] || fail "$name: no moves in '$line'"
    return 0
}

# Campaign levels: an open field, a wide board and a boss level.
for level in 1 7 10; do
    file=$(printf '%s/assets/levels/level%03d.txt' "$HEXAFLIP_SOURCE_DIR" "$level")
    boss=$("$HEXAFLIP_TOOL" level-parse "$file" | sed -n 's/^boss //p')
    cells=$(playable_cells "$file")
    play "level$level" --level "$level" || continue
    [ $((p1 + p2)) -eq "$cells" ] || fail "level $level: $p1 + $p2 != $cells playable cells"
    # A clone adds one piece and a jump none, so filling the board takes at least this many.
    pieces=$(starting_pieces "$file")
    [ "$moves" -ge $((cells - pieces)) ] || fail "level $level: $moves moves cannot fill $cells cells"
    # The quit saved the record; the level's score is player one's count, or 100 (200 on a boss
    # level) after a wipe-out.
    score=$("$HEXAFLIP_TOOL" save-show "$data/userData/data0.dat" |
        sed -n 's/.*"LevelScore":\[\([^]]*\)\].*/\1/p' | cut -d, -f"$level")
    best=$p1
    [ "$p2" -eq 0 ] && best=$([ "$boss" = yes ] && echo 200 || echo 100)
    [ "$score" = "$best" ] || fail "level $level: saved score '$score', expected $best"
done

# A two-player game on a generated board (9 or 11 columns, 17 or 19 rows; about half of the
# cells are playable, fewer where many blockers fall), played out by the computer for both sides.
if play two-player --two-player; then
    total=$((p1 + p2))
    { [ "$total" -ge 20 ] && [ "$total" -le 105 ]; } ||
        fail "two-player: $p1 + $p2 is not the size of a generated board"
fi

# --game-type random plays a generated board in a single-player game too.
if play random --level 2 --game-type random; then
    [ $((p1 + p2)) -le 105 ] || fail "random: $p1 + $p2 is larger than any generated board"
fi

# Wrong values: status 2, nothing on standard output, a message naming the problem.
expect_usage_error() {
    local word="$1"
    shift
    "$HEXAFLIP_BIN" "$@" >"$work/bad.out" 2>"$work/bad.err"
    local status=$?
    [ "$status" -eq 2 ] || fail "$* exited $status, expected 2"
    [ -s "$work/bad.out" ] && fail "$* wrote to standard output"
    grep -qF -- "$word" "$work/bad.err" || fail "$*: message lacks '$word': $(cat "$work/bad.err")"
}
expect_usage_error "'0'" --headless --level 0
expect_usage_error "'three'" --headless --level three
expect_usage_error "--level 501: the campaign has" --headless --level 501
expect_usage_error "classic or random" --headless --game-type Classic
expect_usage_error "'-5'" --headless --minutes-per-heart -5
expect_usage_error "exclude each other" --headless --level 2 --two-player
expect_usage_error "needs --auto-play" --headless --level 2 --quit-on-game-over
# Without --level or --two-player the game opens on the start screen: there is no game to end.
expect_usage_error "needs a game: --level N or --two-player" --headless --auto-play \
    --quit-on-game-over --data-dir "$work/no-game"
[ ! -e "$work/no-game/userData" ] || fail "--quit-on-game-over without a game wrote a save"

# A level the resource does not hold is refused as a wrong command line, before any save.
timeout 60 "$HEXAFLIP_BIN" --headless --auto-play --quit-on-game-over --data-dir "$work/missing" \
    --level 301 >"$work/missing.out" 2>"$work/missing.err"
status=$?
[ "$status" -eq 2 ] || fail "--level 301 exited $status, expected 2"
grep -q -- "--level 301: the campaign has 300 levels" "$work/missing.err" ||
    fail "--level 301: $(cat "$work/missing.err")"
[ ! -e "$work/missing/userData" ] || fail "--level 301 wrote a save"

[ "$failures" -eq 0 ] && echo "headless_play: all passed"
exit $((failures > 0))
