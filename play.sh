#!/usr/bin/env bash
# Installs what is missing, builds the game and its data (nothing else: no tests, benchmarks or
# fuzz programs), and starts it.
set -euo pipefail
cd "$(dirname "$0")"
bash setup/deps.sh
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVASTE_BUILD_TESTS=OFF \
    -DKORVASTE_BUILD_BENCH=OFF >/dev/null
cmake --build build --target korvaste game_data
exec build/game/korvaste "$@"
