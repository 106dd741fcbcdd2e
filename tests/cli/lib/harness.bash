# Sourced by the command-line test scripts: a scratch directory that goes away on exit, and a
# count of failed checks that finish turns into the exit status.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# finish MESSAGE: exits 1 after naming the count of failed checks, or prints MESSAGE.
finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed"
        exit 1
    fi
    echo "$1"
}
