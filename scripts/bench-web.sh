#!/usr/bin/env bash
# The web build's size and speed beside the native build's, from one run: the site's size
# compressed with gzip, the first frame after opening the page in headless Chromium, and the
# busiest frame at 1080 x 1920 and the slowest Hard move (bench/figures) in the browser and
# natively. Usage: scripts/bench-web.sh [NATIVE_BUILD]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
native=${1:-build}
jobs=$(nproc)
if [ "$jobs" -gt 8 ]; then
  jobs=8
fi
if [ ! -f "$native/CMakeCache.txt" ]; then
  cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$native" -j "$jobs" --target hexaflip-web-figures
./scripts/build-web.sh -DHEXAFLIP_WEB_FIGURES=ON
cmake --build --preset web -j "$jobs" --target hexaflip-web-figures
/usr/bin/python3 scripts/web/bench.py --site build-web/site --figures-page build-web/figures \
  --native-figures "$native/bench/hexaflip-web-figures"
