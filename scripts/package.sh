#!/usr/bin/env bash
# Builds the Debian package (tavirna_VERSION_ARCH.deb) in the build tree, with the baked data and
# the sample replay inside it. Usage: scripts/package.sh [BUILD_DIR] (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bash scripts/deps.sh  # build-essential brings dpkg-dev, whose dpkg-shlibdeps finds the run-time dependencies
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVIRNA_BAKE=ON -DTAVIRNA_SAMPLE_REPLAY=ON
cmake --build "$build" -j"$(nproc)" --target tavirna tavirna-replay tavirna-render bake_assets sample_replay
rm -f "$build"/tavirna_*.deb
(cd "$build" && cpack -G DEB)
ls -l "$build"/tavirna_*.deb
