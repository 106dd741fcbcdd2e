#!/usr/bin/env bash
# The store's screenshots, taken by the game of itself: the board mid-game, the level select,
# the game-over dialog and a two-player game, in landscape and portrait.
# Usage: take-screenshots.sh GAME TOOL LEVEL_RESOURCE OUT_DIR
set -euo pipefail
game=$1 tool=$2 levels=$3 out=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$out"

# first_move N: cell lines that make the player's first move on level N, as the computer would.
first_move() {
    "$tool" levels show "$levels" "$1" >"$scratch/level.txt"
    read -r sx sy dx dy < <("$tool" ai-move --board "$scratch/level.txt" --side 1 \
        --difficulty easy --player simple --seed 1 --moves 0)
    printf 'cell %s %s\ncell %s %s\n' "$sx" "$sy" "$dx" "$dy"
}

# shoot NAME SIZE SCRIPT ARGS...: one picture from a fresh data folder, in English as the
# metadata's texts.
shoot() {
    local name=$1 size=$2 script=$3
    shift 3
    printf '%s\nscreenshot %s\n' "$script" "$out/$name-$size.png" >"$scratch/$name.txt"
    "$game" --headless --window "$size" --data-dir "$scratch/data-$name-$size" \
        --language en --script "$scratch/$name.txt" "$@" >/dev/null
}

for size in 1920x1080 1080x1920; do
    shoot board "$size" "wait 3
$(first_move 24)
wait 9" --level 24 --auto-play
    shoot levels "$size" "wait 3
press HelpClose
press Levels
wait 1"
    shoot game-over "$size" "wait 3
$(first_move 1)
wait 120" --level 1 --auto-play
    shoot two-players "$size" "wait 4" --two-player
done
