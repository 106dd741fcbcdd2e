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
# Past the record's room for scores too, the campaign's own bound is the one named.
run 2 timeout 60 "$HEXAFLIP_BIN" --headless --level 600 --data-dir "$work/level"
grep -q -- "--level 600: the campaign has $levels levels (1 to $levels)" "$work/err" ||
    fail "--level 600: $(cat "$work/err")"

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

# 5. A lock that cannot be taken for another reason (its name taken by a folder or a link):
# the game stops with a clear message and never writes, since two games on one folder would
# overwrite each other's progress. With a window, a message box says it too.
for kind in folder link; do
    folder="$work/unlockable-$kind"
    mkdir -p "$folder"
    if [ "$kind" = folder ]; then
        mkdir "$folder/hexaflip.lock"
    else
        ln -s "$work/elsewhere" "$folder/hexaflip.lock"
    fi
    run 1 timeout 60 "$HEXAFLIP_BIN" --headless --auto-play --quit-on-game-over --level 1 \
        --data-dir "$folder"
    grep -q "cannot lock the data folder '$folder'" "$work/err" ||
        fail "an unlockable folder ($kind): $(cat "$work/err")"
    [ ! -e "$folder/userData" ] || fail "a game wrote into an unlockable folder ($kind)"
done
if command -v xwininfo >/dev/null; then
    # The box waits for the player: it is looked for, then the game is ended.
    env -u SDL_VIDEODRIVER ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        HEXAFLIP_BIN="$HEXAFLIP_BIN" DATA="$work/unlockable-folder" ERR="$work/box.err" \
        timeout 600 bash "$with_display" bash -c '
            "$HEXAFLIP_BIN" --data-dir "$DATA" --window 480x800 2>"$ERR" &
            pid=$!
            while kill -0 "$pid" 2>/dev/null; do
                xwininfo -root -tree 2>/dev/null | grep -m 1 "Hexaflip cannot start" && break
                sleep 0.2
            done
            kill -KILL "$pid" 2>/dev/null
            wait "$pid"' >"$work/box.txt" 2>&1
    grep -q "Hexaflip cannot start" "$work/box.txt" ||
        fail "no message box for an unlockable folder: $(head -c 300 "$work/box.err")"
    [ ! -e "$work/unlockable-folder/userData" ] || fail "the windowed game wrote into it"
else
    fail "xwininfo is missing (package x11-utils)"
fi

# 6. The quit's save meets a full disk (files may not grow past 1 KiB, less than a save): the
# old save stays whole, and the game says so by its status, 4, as well as on standard error.
save="$work/owned/userData/data0.dat"
before=$(sha256sum <"$save")
printf 'wait 0.5\nquit\n' >"$work/quit.txt"
status=0
(
    trap '' XFSZ
    ulimit -f 1
    exec timeout 600 "$HEXAFLIP_BIN" --headless --level 1 --data-dir "$work/owned" \
        --script "$work/quit.txt" >"$work/out" 2>"$work/err" </dev/null
) || status=$?
[ "$status" -eq 4 ] || fail "a failed quit save exited $status, expected 4: $(cat "$work/err")"
grep -q "progress could not be saved" "$work/err" || fail "a failed quit save: $(cat "$work/err")"
[ "$(sha256sum <"$save")" = "$before" ] || fail "a failed quit save changed the old save"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "startup_checks: all checks passed"
