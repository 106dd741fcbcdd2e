#!/usr/bin/env bash
# Builds the web site (scripts/build-web.sh) and plays it in headless Chromium
# (tests/web/browser_test.py). Usage: scripts/test-web.sh [NATIVE_BUILD]
#   NATIVE_BUILD   a native build folder whose tools make the assets (default: the web build's
#                  own, in build-web/host)
set -euo pipefail
cd "$(dirname "$0")/.."
host=${1:-}
started=$SECONDS
if [ -n "$host" ]; then
  ./scripts/build-web.sh -DHEXAFLIP_HOST_BUILD="$host"
  tool=$host/tools/hexaflip-tool
else
  ./scripts/build-web.sh -DHEXAFLIP_HOST_BUILD=
  tool=build-web/host/tools/hexaflip-tool
fi
built=$SECONDS
# Debian's python: selenium is Debian's package, whichever python comes first on PATH.
/usr/bin/python3 tests/web/browser_test.py --site build-web/site --tool "$tool"
echo "web: built in $((built - started)) s, tested in $((SECONDS - built)) s"
