#!/usr/bin/env bash
# scripts/check-layers.sh on a small tree: every kind of layer violation is named on its own
# line with the rule it breaks, and a tree without one passes; then on the source tree.
set -euo pipefail
source_dir=${HEXAFLIP_SOURCE_DIR:?}
check="$source_dir/scripts/check-layers.sh"
fixture="$HEXAFLIP_TEST_DATA/layers"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The fixture as it is: SDL seen from the core, and nothing else (the game's play folder
# reaching the core's "board/Rules.h" is allowed).
status=0
"$check" "$fixture" >"$work/out" || status=$?
[ "$status" -eq 1 ] || fail "fixture: exit status $status, expected 1"
expected='core/board/Rules.cpp:2: includes <SDL2/SDL.h> (SDL): core/board may include only core/board core/platform core/text
layers: 1 violation(s)'
[ "$(cat "$work/out")" = "$expected" ] || fail "fixture: printed $(cat "$work/out")"

# Without its one violation the fixture is clean.
cp -r "$fixture" "$work/clean"
sed -i '/SDL/d' "$work/clean/core/board/Rules.cpp"
"$check" "$work/clean" >"$work/out" || fail "clean tree: $(cat "$work/out")"
[ "$(cat "$work/out")" = "layers: clean" ] || fail "clean tree: printed $(cat "$work/out")"

# One added file per case: the file, its text, the line the check must print.
cases=(
    "play/Picker.cpp|#include \"screens/Screen.h\"|play/Picker.cpp:1: includes \"screens/Screen.h\" (screens): play may include only play core audio session engine"
    "core/board/Moves.cpp|#include \"engine/Sprite.h\"|core/board/Moves.cpp:1: includes \"engine/Sprite.h\" (engine): core/board may include only core/board core/platform core/text"
    "core/board/Look.cpp|#include \"../../play/BoardView.h\"|core/board/Look.cpp:1: includes \"../../play/BoardView.h\" (play): core/board may include only core/board core/platform core/text"
    "engine/Window.cpp|  #  include <SDL_ttf.h>|engine/Window.cpp:1: includes <SDL_ttf.h> (SDL): engine may include only itself"
    "extras/Helper.cpp|#include <vector>|extras/Helper.cpp: no layer rule covers its folder"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r file text line <<<"$entry"
    rm -rf "$work/tree"
    cp -r "$work/clean" "$work/tree"
    mkdir -p "$work/tree/screens" "$(dirname "$work/tree/$file")"
    echo '#pragma once' >"$work/tree/screens/Screen.h"
    echo "$text" >"$work/tree/$file"
    status=0
    "$check" "$work/tree" >"$work/out" || status=$?
    [ "$status" -eq 1 ] || fail "$file: exit status $status, expected 1"
    [ "$(head -n 1 "$work/out")" = "$line" ] || fail "$file: printed $(cat "$work/out")"
    [ "$(wc -l <"$work/out")" -eq 2 ] || fail "$file: expected one violation, printed $(cat "$work/out")"
done
# A top-level folder with the name of a core folder: an include of it would name two folders.
rm -rf "$work/tree"
cp -r "$work/clean" "$work/tree"
mkdir -p "$work/tree/board"
echo '#pragma once' >"$work/tree/board/Picker.h"
status=0
"$check" "$work/tree" >"$work/out" || status=$?
[ "$status" -eq 1 ] || fail "board/: exit status $status, expected 1"
[ "$(head -n 1 "$work/out")" = "board/: names both board/ and core/board/" ] ||
    fail "board/: printed $(cat "$work/out")"
# And the tree itself keeps its layers.
"$check" >"$work/out" || fail "the source tree: $(cat "$work/out")"
echo "check-layers: all cases pass"
