#!/usr/bin/env bash
# Sets up, checks the formatting and which layer includes which, builds (warnings, -Wshadow included, are errors) and runs every
# test; installs into a scratch folder and plays a game with the installed program and with the
# Debian package's; builds the game for web browsers and plays it in headless Chromium; runs
# each fuzz target briefly; then builds the tests again with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs them too.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
./scripts/check-format.sh
./scripts/check-layers.sh
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHEXAFLIP_WERROR=ON
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")
./scripts/check-install.sh build
# The web build, played in headless Chromium; the native build above makes its assets.
./scripts/test-web.sh build
# The fuzz targets (clang, libFuzzer): a short fixed number of runs each.
./scripts/fuzz.sh --runs 20000

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DHEXAFLIP_WERROR=ON \
  -DHEXAFLIP_SANITIZE=ON -DHEXAFLIP_BUILD_BENCHMARKS=OFF
cmake --build build-sanitize -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-sanitize && ctest --output-on-failure -j "$jobs")
echo "all tests passed"
