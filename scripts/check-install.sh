#!/usr/bin/env bash
# Installs a built tree into a scratch folder and plays one headless game with the installed
# program; then makes the Debian packages twice (they must be byte-identical), checks them with
# lintian (no error or warning), unpacks the game's into another scratch folder and plays a game
# from there. Checks the desktop entry and the AppStream metadata on the way.
# Usage: scripts/check-install.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "check-install: $*" >&2
    exit 1
}

# play PROGRAM: one whole game, away from the source and build trees, in a fresh data folder.
play() {
    local line
    line=$(cd "$scratch" && timeout 300 "$1" --headless --auto-play --level 1 \
        --quit-on-game-over --data-dir "$scratch/data-$RANDOM") || fail "$1 did not play a game"
    [[ "$line" == "game over: "* ]] || fail "$1 printed '$line'"
    echo "check-install: $1: $line"
}

# The store's screenshots are made for a release only.
cmake --build "$build" --target hexaflip_screenshots >/dev/null
for shot in board levels game-over two-players; do
    for size in 1920x1080 1080x1920; do
        [ -s "$build/desktop/screenshots/$shot-$size.png" ] || fail "no screenshot $shot-$size.png"
    done
done
cmake --install "$build" --prefix "$scratch/prefix" --strip >/dev/null
app_id=org.hexaflip.Hexaflip
for file in games/hexaflip bin/hexaflip-tool share/hexaflip/assets/Boards/Levels.txt \
    share/man/man6/hexaflip.6.gz share/man/man1/hexaflip-tool.1.gz \
    share/bash-completion/completions/hexaflip share/doc/hexaflip/copyright \
    share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
    share/icons/hicolor/16x16/apps/$app_id.png share/icons/hicolor/512x512/apps/$app_id.png; do
    [ -s "$scratch/prefix/$file" ] || fail "the install lacks $file"
done
desktop-file-validate "$scratch/prefix/share/applications/$app_id.desktop" ||
    fail "the desktop entry does not validate"
appstreamcli validate --pedantic --no-net "$scratch/prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "the AppStream metadata does not validate"
"$scratch/prefix/games/hexaflip" -h | grep -q -- "--data-dir" || fail "hexaflip -h shows no help"
"$scratch/prefix/bin/hexaflip-tool" --version | grep -q "^hexaflip-tool [0-9]" ||
    fail "hexaflip-tool --version prints no version"
play "$scratch/prefix/games/hexaflip"

# Two runs of cpack from one build give the same bytes.
for run in 1 2; do
    (cd "$build" && cpack -G DEB -B "$scratch/package$run" >/dev/null) || fail "cpack -G DEB failed"
done
for name in hexaflip hexaflip-tools; do
    first=$(find "$scratch/package1" -maxdepth 1 -name "${name}_*.deb" | head -n 1)
    second=$(find "$scratch/package2" -maxdepth 1 -name "${name}_*.deb" | head -n 1)
    [ -n "$first" ] && [ -n "$second" ] || fail "cpack made no $name package"
    cmp -s "$first" "$second" || fail "two cpack runs give different $name packages"
done
# Every error and warning fails, pedantic ones included; information lines are shown only.
lintian_out=$(lintian -i -I --pedantic --suppress-tags-from-file desktop/debian/lintian-overrides \
    "$scratch"/package1/*.deb 2>&1) || true
printf '%s\n' "$lintian_out" | grep -E '^(E|W): ' && fail "lintian finds errors or warnings"
package=$(find "$scratch/package1" -maxdepth 1 -name 'hexaflip_*.deb' | head -n 1)
dpkg-deb -x "$package" "$scratch/unpacked"
dpkg-deb -f "$package" Depends | grep -q libsdl2 || fail "the package names no SDL2 dependency"
play "$scratch/unpacked/usr/games/hexaflip"
echo "check-install: installed and packaged game both play; packages reproducible and lintian-clean"
