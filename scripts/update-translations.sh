#!/usr/bin/env bash
# Makes po/hexaflip.pot from the texts the sources mark (text::Tr, text::TrN, text::TrContext,
# text::Mark) and merges it into every catalogue of po/LINGUAS; a new text then shows in English in each until
# a translator fills it in (tests/cli/translations.sh fails until then).
# Usage: scripts/update-translations.sh [--template-only OUT]   (the check writes OUT alone)
set -euo pipefail
cd "$(dirname "$0")/.."

out=po/hexaflip.pot
template_only=false
if [ "${1:-}" = "--template-only" ]; then
  out=$2
  template_only=true
fi

# Where players report bugs, as the package says (desktop/CMakeLists.txt).
bugs=$(sed -n 's/^set(HEXAFLIP_BUGTRACKER "\([^"]*\)".*/\1/p' desktop/CMakeLists.txt)
# The folders whose texts a player sees.
folders=(core kit screens services session play scenes art audio app editor)
# shellcheck disable=SC2046
xgettext --language=C++ --from-code=UTF-8 --keyword= --keyword=Tr --keyword=TrN:1,2 \
  --keyword=TrContext:1c,2 --keyword=Mark --add-comments=TRANSLATORS: --sort-by-file --package-name=hexaflip \
  --copyright-holder="Hexaflip developers" --msgid-bugs-address="$bugs" --no-wrap \
  --output="$out" \
  $(find "${folders[@]}" \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort)
# Without the date, a template of the same texts is the same file.
sed -i -e '/^"POT-Creation-Date: /d' -e 's/charset=CHARSET/charset=UTF-8/' \
  -e '1s/.*/# The texts of Hexaflip that a player sees./' -e '2s/YEAR/2027/' "$out"
$template_only && exit 0

while read -r language; do
  [ -n "$language" ] || continue
  if [ -f "po/$language.po" ]; then
    msgmerge --quiet --update --backup=none --no-fuzzy-matching --no-wrap --sort-by-file \
      "po/$language.po" "$out"
  else
    msginit --no-translator --no-wrap --locale="$language.UTF-8" --input="$out" \
      --output-file="po/$language.po"
  fi
done <po/LINGUAS
