#!/usr/bin/env bash
# hexaflip-tool bench: the node count over the fixed positions is the search's signature. It
# changes only when the search changes, and such a change must be meant: update it here then.
set -euo pipefail
tool=${HEXAFLIP_TOOL:?}
out=$("$tool" bench)

signature=$(sed -n 's/^nodes \([0-9]*\)$/\1/p' <<<"$out")
[ "$signature" = 921663 ] || {
    echo "FAIL: bench node signature is '$signature', pinned 921663: $out" >&2
    exit 1
}
speed=$(sed -n 's/^nodes_per_second \([0-9]*\)$/\1/p' <<<"$out")
[ -n "$speed" ] && [ "$speed" -gt 0 ] || {
    echo "FAIL: bench printed no nodes per second: $out" >&2
    exit 1
}
echo "bench: signature 921663"
