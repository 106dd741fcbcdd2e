#!/usr/bin/env bash
# Installs a built tree into a scratch folder and plays one headless game with the installed
# program; then makes the Debian package, unpacks it into another scratch folder and plays a
# game from there. Checks the desktop entry and the AppStream metadata on the way.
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

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
app_id=org.hexaflip.Hexaflip
for file in bin/hexaflip bin/hexaflip-tool share/hexaflip/assets/Boards/Levels.txt \
    share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
    share/icons/hicolor/16x16/apps/$app_id.png share/icons/hicolor/512x512/apps/$app_id.png; do
    [ -s "$scratch/prefix/$file" ] || fail "the install lacks $file"
done
desktop-file-validate "$scratch/prefix/share/applications/$app_id.desktop" ||
    fail "the desktop entry does not validate"
appstreamcli validate --no-net "$scratch/prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
    fail "the AppStream metadata does not validate"
play "$scratch/prefix/bin/hexaflip"

(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null) || fail "cpack -G DEB failed"
package=$(find "$scratch/package" -maxdepth 1 -name 'hexaflip_*.deb' | head -n 1)
[ -n "$package" ] || fail "cpack made no package"
dpkg-deb -x "$package" "$scratch/unpacked"
dpkg-deb -f "$package" Depends | grep -q libsdl2 || fail "the package names no SDL2 dependency"
play "$scratch/unpacked/usr/bin/hexaflip"
echo "check-install: installed and packaged game both play"
