#!/usr/bin/env bash
# Sets up, builds and runs every test: the full build (with the desktop tests
# on Qt's offscreen platform), then everything but the benchmarks again under
# AddressSanitizer and UndefinedBehaviorSanitizer, the desktop tests included.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"

# DESKTOP=ON explicitly: an older build-asan folder has it switched off in its cache.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DSCORVIX_DESKTOP=ON -DSCORVIX_BENCH=OFF -DSCORVIX_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$(nproc)"
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
