#!/usr/bin/env bash
# The game in a real window under a virtual X display, and the same offscreen: both
# screenshots must show the title on the honeycomb. Then the ways the program ends: a SIGTERM
# ends it cleanly, and a window without a display is a clean error.
set -euo pipefail
: "${HEXAFLIP_BIN:?}" "${HEXAFLIP_BINARY_DIR:?}"
png_check="$HEXAFLIP_BINARY_DIR/tests/png-check"
with_display="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib/with-virtual-display"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# The colours of scenes/StartupScene.h: TITLE_COLOR on the glyphs, and the honeycomb's faces
# (between BACKDROP_TOP and BACKDROP_BOTTOM of art/BoardColors.h).
checks=(--size 480x800 --min-colours 50 --colour FFCC4D:6:0.3 --colour 1D1639:30:10)

fail() {
    echo "window.sh: $*" >&2
    exit 1
}

command -v Xvfb >/dev/null || fail "Xvfb is missing (package xvfb)"
command -v xprop >/dev/null || fail "xprop is missing (package x11-utils)"

# SDL loads the X11 client libraries at run time and unloads them when the window closes; in a
# sanitizer build their few leftovers belong to no module that LeakSanitizer can name or
# suppress. Leaks stay checked in the offscreen run, which goes through all of our own code.
windowed_asan="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# 1. A real window.
env -u SDL_VIDEODRIVER ASAN_OPTIONS="$windowed_asan" timeout 600 bash "$with_display" \
    "$HEXAFLIP_BIN" --data-dir "$(mktemp -d -p "$work")" --window 480x800 \
    --screenshot window.png --after 1 || fail "the windowed run failed"
"$png_check" window.png "${checks[@]}" || fail "window.png is not the start-up screen"

# 2. Offscreen, with no display at all.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 \
    "$HEXAFLIP_BIN" --headless --data-dir "$(mktemp -d -p "$work")" --window 480x800 \
    --screenshot offscreen.png --after 1 || fail "the offscreen run failed"
"$png_check" offscreen.png "${checks[@]}" || fail "offscreen.png is not the start-up screen"

# 3. Both ways of drawing a window, on a board at rest (nothing moves that the machine's speed
# would put elsewhere): the GPU path (on this display SDL's GL renderer, whatever runs it) and
# the game's own rasterizer into the window's surface give the same picture, bar filtering at
# the edges of scaled pictures; each says once which drawing it uses.
printf 'wait 2\nscreenshot drawn.png\n' >scene.txt
for renderer in gpu software; do
    mkdir "$renderer"
    (cd "$renderer" && env -u SDL_VIDEODRIVER ASAN_OPTIONS="$windowed_asan" timeout 600 \
        bash "$with_display" "$HEXAFLIP_BIN" --data-dir "$(mktemp -d -p "$work")" \
        --window 480x800 --level 1 --renderer "$renderer" --script ../scene.txt 2>log) ||
        fail "the windowed run with --renderer $renderer failed: $(cat "$renderer/log")"
    [ "$(grep -c 'drawing' "$renderer/log")" -eq 1 ] ||
        fail "--renderer $renderer did not say once how it draws: $(cat "$renderer/log")"
done
grep -q "drawing in software" software/log || fail "software drawing said: $(cat software/log)"
grep -q "drawing with SDL's" gpu/log || fail "GPU drawing said: $(cat gpu/log)"
"$png_check" software/drawn.png --size 480x800 --min-colours 50 \
    --like gpu/drawn.png:24:1 || fail "the two ways of drawing differ"

# 4. SIGTERM while the window is open: an orderly quit with status 0.
data=$(mktemp -d -p "$work")
env -u SDL_VIDEODRIVER ASAN_OPTIONS="$windowed_asan" HEXAFLIP_BIN="$HEXAFLIP_BIN" DATA="$data" \
    timeout 600 bash "$with_display" bash -c '
        "$HEXAFLIP_BIN" --data-dir "$DATA" --window 480x800 &
        pid=$!
        # The signal is meant for the running game, so its window must be up first; on a
        # loaded machine that can take far longer than usual.
        for _ in $(seq 1500); do
            xprop -name Hexaflip WM_NAME >/dev/null 2>&1 && break
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.2
        done
        kill -0 "$pid" || { echo "hexaflip ended by itself" >&2; exit 3; }
        kill -TERM "$pid"
        wait "$pid"' || fail "hexaflip did not end cleanly on SIGTERM (status $?)"

# 5. A window without a display: a message and status 1, no crash.
set +e
message=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 timeout 30 \
    "$HEXAFLIP_BIN" --data-dir "$(mktemp -d -p "$work")" 2>&1)
status=$?
set -e
[ "$status" -eq 1 ] || fail "without a display the status was $status, not 1"
[[ "$message" == "hexaflip: cannot open a window"* ]] || fail "unexpected message: $message"

# 6. On a laptop's screen of 1366 x 768 the first window fits inside it, carries the desktop
# entry's class, and is remembered when the game ends; the next start brings a kept window back,
# moved onto the screen.
place_window() {
    local data="$1" log="$2"
    env -u SDL_VIDEODRIVER ASAN_OPTIONS="$windowed_asan" VIRTUAL_SCREEN=1366x768x24 \
        HEXAFLIP_BIN="$HEXAFLIP_BIN" DATA="$data" LOG="$log" timeout 600 bash "$with_display" bash -c '
            "$HEXAFLIP_BIN" --data-dir "$DATA" &
            pid=$!
            for _ in $(seq 1500); do
                xprop -name Hexaflip WM_CLASS >"$LOG" 2>/dev/null && break
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.2
            done
            xwininfo -name Hexaflip >>"$LOG"
            kill -TERM "$pid"
            wait "$pid"' || fail "the window run failed (status $?)"
}
field() { sed -n "s/^ *$1: *//p" "$2"; }
data=$(mktemp -d -p "$work")
place_window "$data" first.txt
grep -q '"org.hexaflip.Hexaflip"' first.txt || fail "the window's class: $(head -3 first.txt)"
x=$(field "Absolute upper-left X" first.txt)
y=$(field "Absolute upper-left Y" first.txt)
w=$(field Width first.txt)
h=$(field Height first.txt)
((h <= 768 * 9 / 10 && w < h && x >= 0 && y >= 0 && x + w <= 1366 && y + h <= 768)) ||
    fail "the first window ${w}x${h}+${x}+${y} does not fit 1366x768 as it should"
grep -q "\"height\": $h" "$data/window.json" || fail "the window was not remembered: $(cat "$data/window.json")"
# Kept half off the screen: moved back onto it, its size kept.
printf '{"display":0,"x":1200,"y":40,"width":400,"height":600,"fullscreen":false}' >"$data/window.json"
place_window "$data" again.txt
[[ $(field "Absolute upper-left X" again.txt) == 966 && $(field Width again.txt) == 400 ]] ||
    fail "the kept window did not come back onto the screen: $(grep -E 'upper-left|Width|Height' again.txt)"

# 7. A wrong command line: status 2 and a message naming the option.
set +e
message=$("$HEXAFLIP_BIN" --window 12 2>&1)
status=$?
set -e
[ "$status" -eq 2 ] || fail "a wrong --window gave status $status, not 2"
[[ "$message" == *"--window"* ]] || fail "unexpected message: $message"
set +e
message=$("$HEXAFLIP_BIN" --headless --assets "$work/no-such-folder" 2>&1)
status=$?
set -e
[ "$status" -eq 2 ] || fail "a missing --assets folder gave status $status, not 2"
[[ "$message" == *"no-such-folder"* ]] || fail "unexpected message: $message"
echo "window.sh: all checks passed"
