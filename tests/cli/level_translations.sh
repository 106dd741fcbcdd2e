#!/usr/bin/env bash
# The levels' catalogues keep up with the level texts: po/levels/hexaflip-levels.pot holds
# exactly the campaign's titles and hints (scripts/update-level-translations.sh makes it), each
# catalogue of po/LINGUAS translates all of them, none fuzzy; and the game
# shows a level's title in the language asked for, and every title whole on its level select
# card in the font the game draws with (no "…" where a title was too long for two lines).
set -euo pipefail
source "$(dirname "$0")/lib/harness.bash"
source "$(dirname "$0")/lib/catalogue.bash"
src=${HEXAFLIP_SOURCE_DIR:?}
: "${HEXAFLIP_BIN:?}"

"$src/scripts/update-level-translations.sh" --template-only "$work/current.pot"
msgids() { msgcat --no-location --no-wrap --sort-output "$1" | grep -E '^msgid '; }
if ! diff <(msgids "$src/po/levels/hexaflip-levels.pot") <(msgids "$work/current.pot") \
    >"$work/diff"; then
    cat "$work/diff"
    fail "po/levels/hexaflip-levels.pot is behind the levels: run scripts/update-level-translations.sh"
fi

languages=$(grep -E '^[A-Za-z_]+$' "$src/po/LINGUAS")
for language in $languages; do
    check_catalogue "$src/po/levels/$language.po" "$src/po/levels/hexaflip-levels.pot" "$language" || true
done

# Level 2's title over its board, in German and as written.
printf 'wait 1\ndump -\n' >"$work/look.txt"
for case in "de:Der Sprung" "en:The Leap"; do
    language=${case%%:*} title=${case#*:}
    mkdir -p "$work/data-$language"
    timeout 300 "$HEXAFLIP_BIN" --headless --window 480x800 --data-dir "$work/data-$language" \
        --language "$language" --level 2 --script "$work/look.txt" >"$work/dump-$language.txt"
    grep -q "label LevelTitle \"$title\"" "$work/dump-$language.txt" ||
        fail "$language: level 2 is not titled \"$title\": $(grep LevelTitle "$work/dump-$language.txt")"
done
# Every page of the level select, in each written language.
{
    printf 'wait 3\npress HelpClose\npress Levels\nwait 1\n'
    for _ in $(seq 14); do printf 'dump -\npress ArrowRight\nwait 1\n'; done
    printf 'dump -\n'
} >"$work/pages.txt"
for language in $languages; do
    mkdir -p "$work/pages-$language"
    timeout 300 "$HEXAFLIP_BIN" --headless --window 1920x1080 --data-dir "$work/pages-$language" \
        --language "$language" --script "$work/pages.txt" >"$work/pages-$language.txt"
    grep -E 'label LevelTitle(Line2)? ' "$work/pages-$language.txt" >"$work/titles-$language.txt" || true
    [ "$(grep -c 'label LevelTitle ' "$work/titles-$language.txt")" -ge 300 ] ||
        fail "$language: the level select showed fewer than 300 titles"
    ! grep '…' "$work/titles-$language.txt" || fail "$language: titles cut on their cards"
done
finish "level translations: the catalogues are complete and the game shows them"
