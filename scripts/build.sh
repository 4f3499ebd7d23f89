#!/usr/bin/env bash
# Configures and builds Scorvix into build/ ; the program lands in build/scorvix/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build -j"$(nproc)"
