#!/usr/bin/env bash
# Plays N whole headless games (the computer on both sides) on all cores, over the campaign's
# levels and generated boards, and prints how they ended:
#   finished      a game over line whose winner agrees with its counts
#   move-capped   the game gave up at its move limit
#   crashed       any other failure: a signal, an error, a hang past the time limit
#   inconsistent  ended, but its line is malformed or names the wrong winner
# Usage: scripts/soak.sh [N] [BUILD_DIR]   (default: 200 games, build)
set -uo pipefail
cd "$(dirname "$0")/.."
games=${1:-200}
build=$(realpath "${2:-build}")
game="$build/app/hexaflip"
[ -x "$game" ] || { echo "soak: no $game; build first" >&2; exit 2; }
levels=$(grep -c . "$build/assets/Boards/Levels.txt")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One game: its number picks a campaign level, or (every third game) a generated board.
play_one() {
    local i=$1 game=$2 levels=$3 work=$4
    local args=(--level $((1 + i % levels)))
    [ $((i % 3)) -eq 2 ] && args+=(--game-type random)
    local out status
    out=$(timeout 600 "$game" --headless --auto-play --quit-on-game-over \
        --data-dir "$work/data-$i" "${args[@]}" 2>"$work/err-$i")
    status=$?
    rm -rf "$work/data-$i"
    local pattern='^game over: player1 ([0-9]+) player2 ([0-9]+) winner (Draw|Player1|Player2) moves [0-9]+$'
    if [ "$status" -eq 0 ]; then
        if [[ "$out" =~ $pattern ]]; then
            local p1=${BASH_REMATCH[1]} p2=${BASH_REMATCH[2]} winner=${BASH_REMATCH[3]}
            local expected=Draw
            [ "$p1" -gt "$p2" ] && expected=Player1
            [ "$p2" -gt "$p1" ] && expected=Player2
            [ "$winner" = "$expected" ] && { echo finished; return; }
        fi
        echo "inconsistent game $i (${args[*]}): $out"
    elif [ "$status" -eq 1 ] && grep -q "did not end within" "$work/err-$i"; then
        echo move-capped
    else
        echo "crashed game $i (${args[*]}): status $status: $(head -c 300 "$work/err-$i")"
    fi
}
export -f play_one

seq 0 $((games - 1)) | xargs -P "$(nproc)" -I{} bash -c 'play_one "$@"' _ {} "$game" "$levels" \
    "$work" >"$work/results"
for kind in finished move-capped crashed inconsistent; do
    printf '%s %d\n' "$kind" "$(grep -c "^$kind" "$work/results")"
done
grep -E '^(crashed|inconsistent)' "$work/results" | head -n 20
! grep -qE '^(crashed|inconsistent)' "$work/results"
