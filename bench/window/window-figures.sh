#!/usr/bin/env bash
# The game's window beside a bare SDL window (bench/window/BareWindow.cpp), all in one run on
# one virtual X display, so the ratios hold on a busy machine:
#
#   first picture   exec to the first frame on the screen, game vs bare window
#   memory          resident memory once the board animates, per renderer, vs bare window
#   cpu             CPU while the computer plays both sides, per renderer, vs a bare window
#                   sending a full CPU-drawn frame 60 times a second
#
# Usage: bench/window/window-figures.sh [BUILD_DIR] [--rounds N] [--seconds S]
#            [--sizes WxH,...] [--level N] [--long MINUTES] [--game-seconds S] [--game PROGRAM]
#            [--before PROGRAM] [--first-picture-only]
# --game measures another build of the game (an older one, for a before and after) against
# this build's bare window; --before measures an older build's first picture too, in the same
# rounds, for a before and after that the machine's load cannot tilt. --first-picture-only stops
# after the first picture. --level picks the campaign level played (default a full 11 x 19
# board whose game lasts minutes). --long samples the memory of one auto-play run every half
# minute for MINUTES minutes: games of --long-level (default 10) one after another, restarted
# from the game-over dialog every --game-seconds (long enough for one game to end).
# Medians with [lowest - highest] over the rounds.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=$(cd "$here/../.." && pwd)/build
if [ $# -gt 0 ] && [[ $1 != --* ]]; then
    build=$(cd "$1" && pwd)
    shift
fi
rounds=5 seconds=10 sizes=1080x1920,2560x1440 long=0 game= level=84 long_level=10 game_seconds=240
first_only=0 before=
while [ $# -gt 0 ]; do
    case $1 in
    --first-picture-only) first_only=1 && shift && continue ;;
    --level) level=$2 ;;
    --long-level) long_level=$2 ;;
    --game-seconds) game_seconds=$2 ;;
    --rounds) rounds=$2 ;;
    --seconds) seconds=$2 ;;
    --sizes) sizes=$2 ;;
    --long) long=$2 ;;
    --game) game=$(realpath "$2") ;;
    --before) before=$(realpath "$2") ;;
    *) echo "window-figures.sh: unknown option $1" >&2 && exit 2 ;;
    esac
    shift 2
done
game=${game:-$build/app/hexaflip}
bare=$build/bench/hexaflip-bare-window
[ -x "$game" ] && [ -x "$bare" ] || { echo "build first: $game, $bare" >&2 && exit 1; }

if [ -z "${WINDOW_FIGURES_INSIDE:-}" ]; then
    passed=()
    [ -z "$before" ] || passed+=(--before "$before")
    [ "$first_only" = 0 ] || passed+=(--first-picture-only)
    WINDOW_FIGURES_INSIDE=1 VIRTUAL_SCREEN=2600x2600x24 exec bash \
        "$here/../../tests/cli/lib/with-virtual-display" bash "$0" "$build" --rounds "$rounds" \
        --seconds "$seconds" --sizes "$sizes" --long "$long" --game "$game" --level "$level" \
        --long-level "$long_level" --game-seconds "$game_seconds" \
        "${passed[@]}"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
ticks=$(getconf CLK_TCK)

# median [low - high] of the numbers on standard input
summary() {
    sort -g | awk '{ v[NR] = $1 } END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.1f [%.1f - %.1f]", m, v[1], v[NR] }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_mb() { awk '/^VmRSS/ { printf "%.1f\n", $2 / 1024 }' "/proc/$1/status"; }
threads() { awk '/^Threads/ { print $2 }' "/proc/$1/status"; }

# The first clone of a level's player-one piece onto an empty neighbour, "X Y X Y", read from
# its level text: cells not listed are empty.
first_move() {
    awk 'NR == 1 { w = $2; h = $3; next }
        NF == 3 && $1 ~ /^[0-9]+$/ { type[$1 "," $2] = $3 }
        END {
            n = split("0 2,0 -2,1 1,1 -1,-1 1,-1 -1", offsets, ",")
            for (x = 0; x < w; x++) for (y = 0; y < h; y++) {
                if (type[x "," y] != 1) continue
                for (i = 1; i <= n; i++) {
                    split(offsets[i], d, " ")
                    tx = x + d[1]; ty = y + d[2]
                    if (tx >= 0 && ty >= 0 && tx < w && ty < h && !((tx "," ty) in type)) {
                        print x, y, tx, ty; exit
                    }
                }
            }
        }' "$(printf '%s/../../assets/levels/level%03d.txt' "$here" "$1")"
}
# A game on the board of level $1: the first move, then the computer plays both sides for $2 s.
moves() {
    read -r sx sy dx dy < <(first_move "$1")
    printf 'wait 1\ncell %s %s\ncell %s %s\nwait %s\nquit\n' "$sx" "$sy" "$dx" "$dy" "$2"
}

# Starts a program in the background and leaves its pid in $pid.
launch() {
    "$@" 2>>"$work/log" &
    pid=$!
}

# Samples the running $pid: after `settle` seconds, then CPU over `span` seconds; prints
# "cpu% rssMB threads".
measure() {
    local settle=$1 span=$2
    sleep "$settle"
    local before
    before=$(cpu_ticks "$pid")
    sleep "$span"
    local after
    after=$(cpu_ticks "$pid")
    echo "$(awk -v a="$after" -v b="$before" -v t="$ticks" -v s="$span" \
        'BEGIN { printf "%.1f", (a - b) / t / s * 100 }') $(rss_mb "$pid") $(threads "$pid")"
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

first_picture() {
    HEXAFLIP_LAUNCHED_NS=$(date +%s%N) "$@" 2>&1 | sed -n 's/^first picture: \([0-9.]*\) ms$/\1/p'
}

# An older game without --renderer draws the one way it knows.
renderers=(software gpu auto)
"$game" --help | grep -q -- --renderer || renderers=(auto)
renderer_option() { [ ${#renderers[@]} -eq 1 ] || echo "--renderer $1"; }

IFS=, read -ra size_list <<<"$sizes"
size=${size_list[0]}
echo "== first picture at $size, $rounds rounds (ms)"
: >"$work/bare.first"
: >"$work/baregpu.first"
: >"$work/game.first"
: >"$work/before.first"
: >"$work/gamesoftware.first"
for _ in $(seq "$rounds"); do
    first_picture "$bare" --window "$size" >>"$work/bare.first"
    first_picture "$bare" --window "$size" --renderer gpu >>"$work/baregpu.first"
    moves "$level" 0 | sed '/cell/d' >"$work/quit.txt"
    first_picture "$game" --window "$size" --data-dir "$(mktemp -d -p "$work")" \
        --script "$work/quit.txt" >>"$work/game.first"
    if [ ${#renderers[@]} -gt 1 ]; then
        first_picture "$game" --window "$size" --renderer software \
            --data-dir "$(mktemp -d -p "$work")" --script "$work/quit.txt" >>"$work/gamesoftware.first"
    fi
    if [ -n "$before" ]; then
        first_picture "$before" --window "$size" --data-dir "$(mktemp -d -p "$work")" \
            --script "$work/quit.txt" >>"$work/before.first"
    fi
done
bare_first=$(median <"$work/bare.first")
baregpu_first=$(median <"$work/baregpu.first")
game_first=$(median <"$work/game.first")
printf '  bare software  %s\n  bare gpu       %s\n  game (auto)    %s\n' \
    "$(summary <"$work/bare.first")" "$(summary <"$work/baregpu.first")" \
    "$(summary <"$work/game.first")"
printf '  ratio          %.2f x the bare software window, %.2f x the bare GPU window\n' \
    "$(awk -v g="$game_first" -v b="$bare_first" 'BEGIN { print g / b }')" \
    "$(awk -v g="$game_first" -v b="$baregpu_first" 'BEGIN { print g / b }')"
if [ -s "$work/before.first" ]; then
    printf '  before (auto)  %s, %.2f x the bare software window\n' "$(summary <"$work/before.first")" \
        "$(awk -v g="$(median <"$work/before.first")" -v b="$bare_first" 'BEGIN { print g / b }')"
fi
if [ -s "$work/gamesoftware.first" ]; then
    printf '  game software  %s, %.2f x the bare software window\n' \
        "$(summary <"$work/gamesoftware.first")" \
        "$(awk -v g="$(median <"$work/gamesoftware.first")" -v b="$bare_first" 'BEGIN { print g / b }')"
fi

[ "$first_only" = 0 ] || exit 0

moves "$level" $((seconds + 10)) >"$work/play.txt"
declare -A rss  # median resident MB by "bare:software", "game:auto", ...
for size in "${size_list[@]}"; do
    echo "== at $size, $rounds rounds: CPU % while pieces move, resident MB, threads"
    for who in bare:software bare:gpu "${renderers[@]/#/game:}"; do
        : >"$work/cpu" && : >"$work/rss" && : >"$work/threads"
        for _ in $(seq "$rounds"); do
            if [ "${who%%:*}" = bare ]; then
                launch "$bare" --window "$size" --renderer "${who#*:}" --seconds $((seconds + 10))
            else
                # shellcheck disable=SC2046
                launch "$game" --window "$size" $(renderer_option "${who#*:}") --level "$level" --auto-play \
                    --data-dir "$(mktemp -d -p "$work")" --script "$work/play.txt"
            fi
            read -r cpu rss count < <(measure 5 "$seconds")
            echo "$cpu" >>"$work/cpu"
            echo "$rss" >>"$work/rss"
            echo "$count" >>"$work/threads"
        done
        printf '  %-14s cpu %-22s rss %-24s threads %s\n' "${who/:/ }" "$(summary <"$work/cpu")" \
            "$(summary <"$work/rss")" "$(median <"$work/threads")"
        rss[$who]=$(median <"$work/rss")
    done
    # Each renderer beside the bare window that draws the same way; auto beside both.
    more() { awk -v g="${rss[game:$1]}" -v b="${rss[bare:$2]}" 'BEGIN { printf "%.1f", g - b }'; }
    for renderer in "${renderers[@]}"; do
        if [ "$renderer" = auto ]; then
            echo "  game auto     uses $(more auto software) MB more than the bare software window, $(more auto gpu) MB more than the bare gpu window"
        else
            echo "  game $renderer uses $(more "$renderer" "$renderer") MB more than the bare $renderer window"
        fi
    done
done

if [ "$long" -gt 0 ]; then
    echo "== memory of one auto-play run at ${size_list[0]}, every 30 s for $long minutes (MB)"
    # Games one after another: each restarted from its game-over dialog.
    {
        for _ in $(seq $((long * 60 / game_seconds + 1))); do
            moves "$long_level" "$game_seconds" | sed '/quit/d'
            echo "press RestartButton"
        done
        echo quit
    } >"$work/long.txt"
    launch "$game" --window "${size_list[0]}" --level "$long_level" --auto-play \
        --data-dir "$(mktemp -d -p "$work")" --script "$work/long.txt"
    for minute in $(seq 0 0.5 "$long"); do
        sleep 30
        kill -0 "$pid" 2>/dev/null || { echo "  the game stopped early: $(tail -n 1 "$work/log")" && break; }
        printf '  %5s min  %s\n' "$minute" "$(rss_mb "$pid")"
    done
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
fi
