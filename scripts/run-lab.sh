#!/usr/bin/env bash
# Builds the lab and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DINTERFERENCE_BENCHMARKS=OFF >/dev/null
cmake --build build/release --target interference -j "$(nproc)"
exec build/release/window/interference "$@"
