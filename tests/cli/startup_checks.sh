#!/usr/bin/env bash
# What the game says before it plays: no display, no sound device, a level the campaign does
# not hold, and a data folder another running game owns. Each is one clear line.
set -uo pipefail
: "${HEXAFLIP_BIN:?}" "${HEXAFLIP_BINARY_DIR:?}"
with_display="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib/with-virtual-display"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# run STATUS ARGS...: runs the game (at most 60 s: a hang is a failure too) and checks its
# status; standard error is left in $work/err.
run() {
    local expected=$1
    shift
    "$@" >"$work/out" 2>"$work/err" </dev/null
    local status=$?
    [ "$status" -eq "$expected" ] || fail "$* exited $status, expected $expected: $(cat "$work/err")"
}

# 1. No display, SDL left to choose its video driver: it must not run unseen until killed.
run 1 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 \
    "$HEXAFLIP_BIN" --data-dir "$work/nodisplay"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "no display: not one line: $(cat "$work/err")"
grep -q "no display" "$work/err" || fail "no display: $(cat "$work/err")"

# 2. No sound device (a sound library pointed at a card that does not exist): the game starts
# and says so in at most one line, without the libraries' own messages.
if command -v Xvfb >/dev/null; then
    run 0 env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=alsa AUDIODEV=hw:99 \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" timeout 600 \
        bash "$with_display" "$HEXAFLIP_BIN" --data-dir "$work/nosound" \
        --window 480x800 --screenshot "$work/nosound.png" --after 0.5
    # Besides the one line that says how the window draws.
    [ "$(grep -vc '^hexaflip: drawing ' "$work/err")" -le 1 ] ||
        fail "no sound device: $(wc -l <"$work/err") lines: $(cat "$work/err")"
    [ -s "$work/nosound.png" ] || fail "no sound device: the game did not run"
else
    fail "Xvfb is missing (package xvfb)"
fi

# 2b. The window carries the game's icon. It is asked for until the game shows it or ends: a
# loaded machine, or the sanitizer build, can take minutes to show it, and a game that ended by
# itself has said why in icon.err.
if command -v xprop >/dev/null; then
    env -u SDL_VIDEODRIVER ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        HEXAFLIP_BIN="$HEXAFLIP_BIN" DATA="$work/icon" ERR="$work/icon.err" timeout 600 \
        bash "$with_display" bash -c '
            "$HEXAFLIP_BIN" --data-dir "$DATA" --window 480x800 2>"$ERR" &
            pid=$!
            while kill -0 "$pid" 2>/dev/null; do
                xprop -name Hexaflip _NET_WM_ICON 2>/dev/null | grep -m 1 "Icon (" && break
                sleep 0.2
            done
            kill -TERM "$pid" 2>/dev/null
            wait "$pid"' >"$work/icon.txt" 2>&1
    grep -q "Icon (128 x 128)" "$work/icon.txt" ||
        fail "the window has no icon: $(head -c 300 "$work/icon.txt") $(head -c 300 "$work/icon.err")"
else
    fail "xprop is missing (package x11-utils)"
fi

# 3. --level beyond the campaign: refused before anything is saved.
levels=$(grep -c . "$HEXAFLIP_BINARY_DIR/assets/Boards/Levels.txt")
run 2 timeout 60 "$HEXAFLIP_BIN" --headless --auto-play --quit-on-game-over \
    --level $((levels + 1)) --data-dir "$work/level"
grep -q -- "--level $((levels + 1)): the campaign has $levels levels (1 to $levels)" "$work/err" ||
    fail "--level beyond the campaign: $(cat "$work/err")"
[ ! -e "$work/level/userData" ] || fail "--level beyond the campaign wrote a save"

# 4. A data folder another game owns: a second game says so, exits 1 and never writes. This
# script holds the folder's lock the way a running game does, from before the second game starts
# until it lets go, so nothing depends on how soon another process gets round to it.
mkdir -p "$work/owned"
exec {owner}>"$work/owned/hexaflip.lock"
flock -n "$owner" || fail "the lock of a fresh data folder is taken"
run 1 timeout 60 "$HEXAFLIP_BIN" --headless --auto-play --quit-on-game-over --level 1 \
    --data-dir "$work/owned" {owner}>&-
grep -q "another hexaflip is running with the data folder" "$work/err" ||
    fail "a second game: $(cat "$work/err")"
[ ! -e "$work/owned/userData" ] || fail "a second game wrote into the owned folder"
exec {owner}>&-
# Once the owner has gone, the folder is free.
run 0 timeout 900 "$HEXAFLIP_BIN" --headless --auto-play --quit-on-game-over --level 1 \
    --data-dir "$work/owned"
[ -f "$work/owned/userData/data0.dat" ] || fail "the freed folder got no save"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "startup_checks: all checks passed"
