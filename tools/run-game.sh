#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
mkdir -p build
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVO_BUILD_TESTS=OFF -DMORVO_BUILD_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target morvo
exec build/release/app/morvo "$@"
