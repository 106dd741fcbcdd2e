#!/usr/bin/env bash
# Builds the game for web browsers into build-web/site: the same as
#   cmake --preset web && cmake --build --preset web
# The first build also compiles the libraries for the browser from Debian's sources into a cache
# folder outside the clone (scripts/web/build-libs.sh); later builds reuse it. Arguments go to
# the configure step, for example -DHEXAFLIP_HOST_BUILD=build to make the assets with an
# existing native build.
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs
jobs=$(nproc)
if [ "$jobs" -gt 8 ]; then
  jobs=8
fi
cmake --preset web "$@"
cmake --build --preset web -j "$jobs"
echo "web: the site is in build-web/site; ./scripts/serve-web.sh serves it"
