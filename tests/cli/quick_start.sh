#!/usr/bin/env bash
# The quick start builds the game target alone (./scripts/run.sh does): in a fresh build folder
# that target must bring the level resource, the thumbnails and the assets with it, and the game
# built so must play a whole level. Without the level resource it says which file it missed.
set -u
: "${HEXAFLIP_SOURCE_DIR:?}"
source "$(dirname "$0")/lib/harness.bash"

build="$work/build"
jobs=$(nproc)
if ! cmake -S "$HEXAFLIP_SOURCE_DIR" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DHEXAFLIP_BUILD_TESTS=OFF -DHEXAFLIP_BUILD_BENCHMARKS=OFF >"$work/configure.log" 2>&1; then
    cat "$work/configure.log"
    fail "a fresh build folder does not configure"
    finish ""
fi
if ! cmake --build "$build" -j "$jobs" --target hexaflip >"$work/build.log" 2>&1; then
    tail -n 40 "$work/build.log"
    fail "the hexaflip target does not build in a fresh build folder"
    finish ""
fi

game="$build/app/hexaflip"
[ -f "$build/assets/Boards/Levels.txt" ] || fail "the game target did not build the level resource"
[ -f "$build/assets/Thumbnails/1.png" ] || fail "the game target did not draw the thumbnails"

mkdir -p "$work/data"
line=$(timeout 600 "$game" --headless --auto-play --quit-on-game-over --level 1 \
    --data-dir "$work/data" 2>"$work/play.err")
status=$?
[ "$status" -eq 0 ] || { cat "$work/play.err"; fail "the game built alone exits $status on level 1"; }
[[ "$line" == "game over: player1 "* ]] || fail "no game-over line from the game built alone: '$line'"

rm "$build/assets/Boards/Levels.txt"
timeout 120 "$game" --headless --auto-play --level 1 --quit-on-game-over --data-dir "$work/data" \
    >/dev/null 2>"$work/damaged.err"
status=$?
[ "$status" -ne 0 ] || fail "a game without its level resource exits 0"
grep -q "The game data is damaged. Please reinstall the game. Missing file: .*assets/Boards/Levels.txt" \
    "$work/damaged.err" || { cat "$work/damaged.err"; fail "the terminal does not name the missing file"; }

finish "the game target alone builds a game that plays"
