#!/usr/bin/env bash
# Makes po/levels/hexaflip-levels.pot from the campaign's level texts (each #Title and #Hint
# line of assets/levels/level*.txt) and merges it into every catalogue of po/LINGUAS, in
# po/levels/. After adding or renaming a level, run it and translate what shows up empty;
# tests/cli/level_translations.sh fails until every catalogue is complete again.
# Usage: scripts/update-level-translations.sh [--template-only OUT]   (the check writes OUT alone)
set -euo pipefail
cd "$(dirname "$0")/.."

out=po/levels/hexaflip-levels.pot
template_only=false
if [ "${1:-}" = "--template-only" ]; then
  out=$2
  template_only=true
fi

bugs=$(sed -n 's/^set(HEXAFLIP_BUGTRACKER "\([^"]*\)".*/\1/p' desktop/CMakeLists.txt)
raw=$(mktemp)
trap 'rm -f "$raw"' EXIT
{
  printf '# The level titles and hints of Hexaflip.\n'
  printf '# Copyright (C) 2027 Hexaflip developers\n'
  printf '# This file is distributed under the same license as the hexaflip package.\n'
  printf 'msgid ""\nmsgstr ""\n'
  printf '"Project-Id-Version: hexaflip\\n"\n'
  printf '"Report-Msgid-Bugs-To: %s\\n"\n' "$bugs"
  printf '"Language: \\n"\n"MIME-Version: 1.0\\n"\n'
  printf '"Content-Type: text/plain; charset=UTF-8\\n"\n"Content-Transfer-Encoding: 8bit\\n"\n\n'
  # A title or hint is plain printable ASCII (levels check refuses anything else), but a
  # backslash or a quote still needs its escape in the catalogue.
  for file in $(find assets/levels -maxdepth 1 -name 'level*.txt' | LC_ALL=C sort); do
    number=$(basename "$file" .txt)
    number=$((10#${number#level}))
    awk -v file="$file" -v number="$number" '
      /^#(Title|Hint)( |$)/ {
        keyword = substr($1, 2)
        text = substr($0, length($1) + 2)
        sub(/[ \t\r]+$/, "", text)
        if (text == "") next
        gsub(/\\/, "\\\\", text)
        gsub(/"/, "\\\"", text)
        if (keyword == "Title")
          printf "#. The title of level %d: a short name on its card and over its board.\n", number
        else
          printf "#. The hint of level %d, over the board until the first move: two short lines at most.\n", number
        printf "#: %s:%d\nmsgid \"%s\"\nmsgstr \"\"\n\n", file, NR, text
      }' "$file"
  done
} >"$raw"
# The same text in two levels is one entry, with both places.
msguniq --no-wrap --use-first "$raw" --output-file="$out"
$template_only && exit 0

while read -r language; do
  [ -n "$language" ] || continue
  if [ -f "po/levels/$language.po" ]; then
    msgmerge --quiet --update --backup=none --no-fuzzy-matching --no-wrap \
      "po/levels/$language.po" "$out"
  else
    msginit --no-translator --no-wrap --locale="$language.UTF-8" --input="$out" \
      --output-file="po/levels/$language.po"
  fi
done <po/LINGUAS
