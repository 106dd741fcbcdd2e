#!/usr/bin/env bash
# hexaflip --script: the commands act on the running game offscreen and in a real window; a
# bad line stops the run before anything runs; a button that is not there ends it with 3.
set -uo pipefail
: "${HEXAFLIP_BIN:?}" "${HEXAFLIP_BINARY_DIR:?}"
png_check="$HEXAFLIP_BINARY_DIR/tests/png-check"
with_display="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lib/with-virtual-display"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# run NAME ARGS...: the game with a data folder of its own, NAME.out and NAME.err beside it.
run() {
    local name="$1"
    shift
    mkdir -p "$work/$name.data"
    timeout 600 "$HEXAFLIP_BIN" --data-dir "$work/$name.data" "$@" >"$work/$name.out" \
        2>"$work/$name.err"
}

# 1. Offscreen: wait, key, press, dump and screenshot; the orderly quit saves the record.
cat >look.txt <<'SCRIPT'
# The board of level 1, looked at.
wait 1.5

key s
press Music
dump -
screenshot look.png
quit
press Music
SCRIPT
run look --headless --window 480x800 --level 1 --script look.txt
status=$?
[[ $status == 0 ]] || fail "the offscreen script exited $status: $(cat look.err)"
grep -q '^ *button MusicButton "Music" [0-9]* [0-9]* 120 120$' look.out ||
    fail "the dump lacks the music switch: $(cat look.out)"
grep -q '^ *label Player1Name "You" ' look.out || fail "the dump lacks the names"
"$png_check" look.png --size 480x800 --min-colours 50 || fail "look.png is not a frame"
[[ -f look.data/Capture.png ]] || fail "key s did not reach the game (no Capture.png)"
[[ -f look.data/userData/data0.dat ]] || fail "the run did not end with the orderly quit"
# The saved switch is off: the press after quit did not run.
"$HEXAFLIP_BINARY_DIR/tools/hexaflip-tool" save-show look.data/userData/data0.dat |
    grep -q '"Music":false' || fail "press Music did not switch the music off, or ran twice"

# 2. A wrong line: status 2, a message naming it, and the game never started.
printf 'wait 1\npress Music\nwiat 2\n' >typo.txt
run typo --headless --script typo.txt
status=$?
[[ $status == 2 ]] || fail "a wrong line gave status $status, not 2"
grep -qx 'hexaflip: typo.txt:3: unknown command .wiat.' typo.err ||
    fail "unexpected message: $(cat typo.err)"
[[ -z $(ls -A typo.data) ]] || fail "the game ran before the wrong line was found"
printf 'key NoSuchKey\n' >key.txt
run key --headless --script key.txt
[[ $? == 2 ]] || fail "an unknown key name was accepted"
grep -q "key.txt:1: unknown key name 'NoSuchKey'" key.err || fail "unexpected: $(cat key.err)"

# 3. A button that is not shown: status 3 and its name; nothing after it runs.
printf 'press Continue forever\nscreenshot after.png\n' >missing.txt
run missing --headless --level 1 --script missing.txt
status=$?
[[ $status == 3 ]] || fail "a missing button gave status $status, not 3"
grep -q "missing.txt:1: no visible, active button named 'Continue forever'" missing.err ||
    fail "unexpected message: $(cat missing.err)"
[[ ! -e after.png ]] || fail "the script went on after the missing button"

# 3b. Keys alone: the board's cursor shows with the first arrow, on one of the player's pieces;
# Return presses the cell under it as a tap would: it selects the piece, and on the cell above
# (Up: the same column) a clone is made. Tab takes the focus ring to the buttons, Shift+Tab
# back, and the cursor goes.
cat >keys.txt <<'SCRIPT'
wait 1.5
key Up
dump first.txt
key Return
key Up
key Return
wait 4
dump -
key Tab
key Tab
key Shift+Tab
dump ring.txt
SCRIPT
run keys --headless --window 480x800 --level 1 --script keys.txt
status=$?
[[ $status == 0 ]] || fail "the keys script exited $status: $(cat keys.err)"
score() { grep -m1 'label Player1Score' "$1" | sed 's/.*Player1Score "\([0-9]*\)".*/\1/'; }
read -r _ x y < <(grep '^cursor ' first.txt)
[[ -n ${y:-} ]] || fail "no cursor after the first arrow: $(cat first.txt)"
grep -qx "cursor $x $((y + 2))" keys.out || fail "the cursor did not go up a cell: $(grep cursor keys.out)"
[[ $(score keys.out) == $(($(score first.txt) + 1)) ]] || fail "the keys made no clone"
[[ $(grep -c ' focused$' ring.txt) == 1 ]] || fail "not one focused button after Tab"
! grep -q '^cursor ' ring.txt || fail "the cursor still shows beside the ring"

# 3c. A screenshot that cannot be written ends the run with status 1 and leaves no partial
# picture: to a device that takes nothing (/dev/full), and to a disk that fills up (here, files
# may not grow past 64 KiB, far below a frame's PNG, far above the save).
printf 'wait 0.5\nscreenshot /dev/full\nscreenshot never.png\n' >full.txt
run full --headless --window 480x800 --level 1 --script full.txt
status=$?
[[ $status == 1 ]] || fail "a screenshot to /dev/full gave status $status, not 1"
grep -q "full.txt:2: cannot write the screenshot '/dev/full'" full.err ||
    fail "unexpected message: $(cat full.err)"
[[ ! -e never.png ]] || fail "the script went on after the failed screenshot"
[[ -c /dev/full ]] || fail "/dev/full is no longer a device"
printf 'wait 0.5\nscreenshot big.png\n' >big.txt
(
    trap '' XFSZ
    ulimit -f 64
    run big --headless --window 480x800 --level 1 --script big.txt
)
status=$?
[[ $status == 1 ]] || fail "a screenshot to a full disk gave status $status, not 1: $(cat big.err)"
[[ ! -e big.png ]] || fail "a full disk left a partial screenshot ($(stat -c %s big.png) bytes)"
[[ -z $(ls big.png.tmp* 2>/dev/null) ]] || fail "a full disk left a temporary file"

# 4. The same script in a real window under a virtual display.
if command -v Xvfb >/dev/null; then
    windowed_asan="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    sed -i 's/look.png/window.png/' look.txt
    mkdir -p window.data
    env -u SDL_VIDEODRIVER ASAN_OPTIONS="$windowed_asan" timeout 600 \
        bash "$with_display" "$HEXAFLIP_BIN" --data-dir "$work/window.data" \
        --window 480x800 --level 1 --script look.txt >window.out 2>window.err
    status=$?
    [[ $status == 0 ]] || fail "the windowed script exited $status: $(cat window.err)"
    "$png_check" window.png --size 480x800 --min-colours 50 || fail "window.png is not a frame"
    grep -q 'button MusicButton' window.out || fail "the windowed dump lacks the music switch"
else
    fail "Xvfb is missing (package xvfb)"
fi

[[ $failures == 0 ]] || exit 1
echo "script.sh: all checks passed"
