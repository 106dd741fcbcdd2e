# check_catalogue PO TEMPLATE NAME: PO exists, holds every text of TEMPLATE and translates them
# all, none fuzzy; each problem is a fail naming NAME. Status 1 when PO is missing.
check_catalogue() {
    local po=$1 template=$2 name=$3
    if [ ! -f "$po" ]; then
        fail "po/LINGUAS names $name, but $po is missing"
        return 1
    fi
    msgcmp "$po" "$template" >"$work/cmp" 2>&1 || {
        cat "$work/cmp"
        fail "$name: texts of $(basename "$template") are untranslated or missing"
    }
    local stats
    stats=$(msgfmt --check --statistics -o /dev/null "$po" 2>&1)
    case $stats in
    *untranslated* | *fuzzy*) fail "$name: $stats" ;;
    esac
    return 0
}
