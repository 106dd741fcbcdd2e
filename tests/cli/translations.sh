#!/usr/bin/env bash
# The catalogues keep up with the sources: po/hexaflip.pot holds exactly the texts, with their
# contexts, that the sources mark (scripts/update-translations.sh makes it), and every catalogue
# of po/LINGUAS translates each of them, none fuzzy, keeping the numbered places ({1}, {2}) of
# its English.
set -euo pipefail
source "$(dirname "$0")/lib/harness.bash"
source "$(dirname "$0")/lib/catalogue.bash"
src=${HEXAFLIP_SOURCE_DIR:?}

"$src/scripts/update-translations.sh" --template-only "$work/current.pot" 2>/dev/null
# An entry is its context (where it has one) with its English.
msgids() {
    msgcat --no-location --no-wrap --sort-output "$1" | grep -E '^(msgctxt|msgid|msgid_plural) '
}
if ! diff <(msgids "$src/po/hexaflip.pot") <(msgids "$work/current.pot") >"$work/diff"; then
    cat "$work/diff"
    fail "po/hexaflip.pot is behind the sources: run scripts/update-translations.sh"
fi

# Prints each entry whose translation has other numbered places than its English.
places_differ() {
    msgcat --no-wrap --no-location "$1" | python3 -c '
import ast, re, sys
for entry in sys.stdin.read().split("\n\n"):
    fields = {}
    for key, value in re.findall(r"^(msgid|msgid_plural|msgstr(?:\[\d\])?) (\".*\")$", entry, re.M):
        fields[key] = ast.literal_eval(value)
    english = fields.get("msgid", "")
    if not english:
        continue
    wanted = set(re.findall(r"\{\d\}", english + fields.get("msgid_plural", "")))
    for key, value in fields.items():
        found = set(re.findall(r"\{\d\}", value))
        # A singular may leave its count unsaid ("every minute"); nothing may add a place.
        if key.startswith("msgstr") and (not found <= wanted or
                                         ("msgid_plural" not in fields and found != wanted)):
            print(english, "->", value)
'
}

while read -r language; do
    [ -n "$language" ] || continue
    po=$src/po/$language.po
    check_catalogue "$po" "$src/po/hexaflip.pot" "$language" || continue
    differ=$(places_differ "$po")
    [ -z "$differ" ] || fail "$language: numbered places changed: $differ"
done <"$src/po/LINGUAS"
finish "translations: every catalogue is complete"
