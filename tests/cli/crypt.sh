#!/usr/bin/env bash
# hexaflip-tool encrypt and decrypt: exact bytes both ways, and clean failures.
set -euo pipefail
tool=${HEXAFLIP_TOOL:?}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs the tool on an input file; expects exit status $1, nothing on standard output and one
# line on standard error.
expect_failure() {
    local status=$1 input=$2
    shift 2
    local actual=0
    "$tool" "$@" <"$input" >"$work/out" 2>"$work/err" || actual=$?
    [ "$actual" -eq "$status" ] || fail "$* < $input: exit status $actual, expected $status"
    [ ! -s "$work/out" ] || fail "$* < $input: printed a partial answer"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$* < $input: expected one line on standard error"
}

# Every byte survives, line breaks of both kinds included; decrypt adds nothing.
printf 'line one\r\nline two\n\000\377\376 end\n\n' >"$work/plain"
"$tool" encrypt <"$work/plain" >"$work/cipher"
[ "$(wc -l <"$work/cipher")" -eq 1 ] || fail "encrypt must print one line"
grep -Eqx '[A-Za-z0-9+/]+={0,2}' "$work/cipher" || fail "encrypt must print Base64 only"
"$tool" decrypt <"$work/cipher" >"$work/back"
cmp -s "$work/plain" "$work/back" || fail "decrypt does not give back the exact bytes"

# The same text always gives the same cipher text.
"$tool" encrypt <"$work/plain" | cmp -s - "$work/cipher" || fail "encrypt is not deterministic"

# An empty text is a whole block of padding.
: >"$work/empty"
"$tool" encrypt <"$work/empty" >"$work/empty.cipher"
[ "$(tr -d '\n' <"$work/empty.cipher" | wc -c)" -eq 24 ] || fail "empty text: expected 24 characters"
"$tool" decrypt <"$work/empty.cipher" >"$work/empty.back"
[ ! -s "$work/empty.back" ] || fail "empty text does not decrypt to nothing"

# White space around the cipher text is ignored.
{
    printf ' \n\t'
    tr -d '\n' <"$work/cipher"
    printf '\r\n\n'
} >"$work/spaced"
"$tool" decrypt <"$work/spaced" | cmp -s - "$work/plain" || fail "white space around is not ignored"

# Texts that are not cipher texts of this build.
printf 'not base64 at all!' >"$work/bad1"
expect_failure 1 "$work/bad1" decrypt
head -c 20 "$work/cipher" >"$work/bad2"
expect_failure 1 "$work/bad2" decrypt
printf 'AAAAAAAAAAAAAAAAAAAAAA==' >"$work/bad3"   # one block under some other key
expect_failure 1 "$work/bad3" decrypt
tr -d '\n' <"$work/cipher" | sed 's/^\(.\{8\}\)/\1 /' >"$work/bad4"   # white space inside
expect_failure 1 "$work/bad4" decrypt
expect_failure 1 "$work/empty" decrypt

# Standard input without end (a device file) is refused at the tool's bound, not read whole.
for command in encrypt decrypt; do
    expect_failure 1 /dev/zero "$command"
    grep -q 'standard input: larger than 16 MiB' "$work/err" || fail "$command < /dev/zero: $(cat "$work/err")"
done

# A wrong command line.
expect_failure 2 "$work/plain" encrypt extra
expect_failure 2 "$work/cipher" decrypt --key x

echo "crypt: all checks passed"
