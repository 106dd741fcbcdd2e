#!/usr/bin/env bash
# hexaflip-tool levels build and levels show, and the level resource of the build.
set -euo pipefail
tool=${HEXAFLIP_TOOL:?}
levels=${HEXAFLIP_TEST_DATA:?}/progress/levels
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

expect_failure() {
    local status=$1
    shift
    local actual=0
    "$tool" "$@" >"$work/out" 2>"$work/err" </dev/null || actual=$?
    [ "$actual" -eq "$status" ] || fail "$*: exit status $actual, expected $status"
    [ ! -s "$work/out" ] || fail "$*: printed a partial answer"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$*: expected one line on standard error"
}

# Only *.txt files are levels, in name order; folders and other files are left out.
cp -r "$levels" "$work/levels"
mkdir "$work/levels/folder.txt"
printf 'not a level\n' >"$work/levels/notes.text"
"$tool" levels build "$work/levels" "$work/built/Boards/Levels.txt"
resource=$work/built/Boards/Levels.txt
[ "$(wc -l <"$resource")" -eq 3 ] || fail "expected one line per level file"
grep -Eqvx '[A-Za-z0-9+/]+={0,2}' "$resource" && fail "every line must be Base64"

n=0
for file in level01.txt level02.txt level10.txt; do
    n=$((n + 1))
    "$tool" levels show "$resource" "$n" >"$work/shown"
    cmp -s "$work/shown" "$levels/$file" || fail "level $n is not $file exactly"
    # Each line is the build's cipher text of the file.
    sed -n "${n}p" "$resource" | "$tool" decrypt | cmp -s - "$levels/$file" ||
        fail "line $n does not decrypt to $file"
done

# Building twice gives the same resource.
"$tool" levels build "$work/levels" "$work/again.txt"
cmp -s "$resource" "$work/again.txt" || fail "levels build is not deterministic"

# Failures.
mkdir "$work/nolevels"
printf 'x' >"$work/nolevels/readme.md"
expect_failure 1 levels build "$work/nolevels" "$work/none.txt"
[ ! -e "$work/none.txt" ] || fail "a failed build wrote its output"
expect_failure 1 levels build "$work/missing" "$work/none.txt"
# The output may not be one of the level sources, under any spelling of its path.
expect_failure 1 levels build "$work/levels" "$work/levels/level01.txt"
expect_failure 1 levels build "$work/levels" "$work/levels/../levels/level02.txt"
cmp -s "$work/levels/level01.txt" "$levels/level01.txt" || fail "levels build overwrote a level source"
cmp -s "$work/levels/level02.txt" "$levels/level02.txt" || fail "levels build overwrote a level source"
# A level the game cannot read stops the build, naming the file.
cp -r "$levels" "$work/badlevels"
printf '#Board 5 7\n1 1 one\n' >"$work/badlevels/level05.txt"
expect_failure 1 levels build "$work/badlevels" "$work/bad.txt"
grep -q 'level05.txt' "$work/err" || fail "the refused level is not named: $(cat "$work/err")"
[ ! -e "$work/bad.txt" ] || fail "a build with an unreadable level wrote its output"
expect_failure 1 levels show "$work/levels" 1
grep -q 'is a folder' "$work/err" || fail "a folder as the resource: $(cat "$work/err")"
expect_failure 1 levels show /dev/zero 1
grep -q 'larger than 16 MiB' "$work/err" || fail "/dev/zero as the resource: $(cat "$work/err")"
expect_failure 1 levels show "$resource" 0
expect_failure 1 levels show "$resource" 4
expect_failure 1 levels show "$work/missing.txt" 1
expect_failure 2 levels show "$resource" one
expect_failure 2 levels show "$resource"
expect_failure 2 levels
expect_failure 2 levels rebuild "$work/levels" "$work/x.txt"
{
    head -n 1 "$resource"
    head -n 2 "$resource" | tail -n 1 | head -c 10
    echo
} >"$work/damaged.txt"
expect_failure 1 levels show "$work/damaged.txt" 1

# The resource the build made from assets/levels, once the campaign levels exist.
source_levels=${HEXAFLIP_SOURCE_DIR:?}/assets/levels
if compgen -G "$source_levels/*.txt" >/dev/null; then
    built=${HEXAFLIP_BINARY_DIR:?}/assets/Boards/Levels.txt
    [ -f "$built" ] || fail "the build did not make $built"
    count=$(find "$source_levels" -maxdepth 1 -name '*.txt' -type f | wc -l)
    [ "$(wc -l <"$built")" -eq "$count" ] || fail "$built: expected $count levels"
    n=0
    while IFS= read -r file; do
        n=$((n + 1))
        "$tool" levels show "$built" "$n" | cmp -s - "$file" || fail "$built: level $n is not $file"
    done < <(find "$source_levels" -maxdepth 1 -name '*.txt' -type f | LC_ALL=C sort)
else
    echo "levels_resource: no campaign levels in $source_levels yet; the built resource is not checked"
fi

echo "levels_resource: all checks passed"
