#!/usr/bin/env bash
# The game's own terminal texts speak the player's language: --help and a usage error follow
# --language, else the system's language; the manual page made from --help stays English.
set -euo pipefail
source "$(dirname "$0")/lib/harness.bash"
: "${HEXAFLIP_BIN:?}" "${HEXAFLIP_BINARY_DIR:?}"

# case: environment (as env arguments) | arguments | expected status | text wanted in the output
cases=(
    "LANG=C.UTF-8 LANGUAGE=|--help|0|show this help and exit"
    "LANG=C.UTF-8 LANGUAGE=|--language de --help|0|diese Hilfe zeigen und beenden"
    "LANG=de_DE.UTF-8 LANGUAGE=|--help|0|Optionen:"
    "LANG=ru_RU.UTF-8 LANGUAGE=|--help|0|показать эту справку и выйти"
    "LANG=fr_FR.UTF-8 LANGUAGE=|--language pl --help|0|pokazuje tę pomoc i kończy"
    "LANG=ru_RU.UTF-8 LANGUAGE=|--language xx|2|--language ожидает"
    "LANG=es_ES.UTF-8 LANGUAGE=|--level 1 --two-player|2|--level y --two-player se excluyen"
    "LANG=pt_BR.UTF-8 LANGUAGE=|--windowz|2|Tente “hexaflip --help”."
    "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER LANG=de_DE.UTF-8 LANGUAGE=|--data-dir $work/nodisplay|1|keine Anzeige, auf der sich ein Fenster öffnen lässt"
)
for case in "${cases[@]}"; do
    IFS='|' read -r environment arguments expected wanted <<<"$case"
    # shellcheck disable=SC2086
    status=0
    timeout 60 env $environment "$HEXAFLIP_BIN" $arguments >"$work/out" 2>&1 || status=$?
    [ "$status" -eq "$expected" ] || fail "$environment $arguments: status $status, not $expected"
    grep -qF -- "$wanted" "$work/out" ||
        fail "$environment $arguments: no '$wanted' in: $(head -5 "$work/out")"
done

# English help has no untranslated leftovers in another language: every option's help changes.
env LANG=C.UTF-8 LANGUAGE= "$HEXAFLIP_BIN" --help >"$work/en"
env LANG=C.UTF-8 LANGUAGE= "$HEXAFLIP_BIN" --language it --help >"$work/it"
same=$(grep -cxFf "$work/en" "$work/it" || true)
# Only blank lines and the lines of the options with no words of their own may repeat.
[ "$same" -le 2 ] || fail "Italian --help repeats $same English lines: $(grep -xFf "$work/en" "$work/it")"

man=$HEXAFLIP_BINARY_DIR/desktop/hexaflip.6.gz
if [ -f "$man" ]; then
    zcat "$man" | grep -q "show this help and exit" || fail "the manual page is not English"
else
    fail "no manual page at $man"
fi
finish "terminal language: --help and usage errors follow the language; the manual is English"
