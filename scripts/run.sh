#!/usr/bin/env bash
# Sets up, builds and starts the game. Arguments go to the game: ./scripts/run.sh --level 3
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target hexaflip
exec ./build/app/hexaflip "$@"
