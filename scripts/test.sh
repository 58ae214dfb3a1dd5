#!/usr/bin/env bash
# Install what is missing, build everything (game, baker, companion, baked data) and run the whole suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
(cd build && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ctest -j"$(nproc)" --output-on-failure --timeout 900)
