#!/usr/bin/env bash
# Builds Pastewren and starts the strip. Its Templates and Snippets folders are made beside the
# program, in build/release.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh run
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release \
    -DPASTEWREN_BUILD_TESTS=OFF -DPASTEWREN_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/release --parallel "$(nproc)"
exec build/release/pastewren
