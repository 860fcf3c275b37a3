#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the lab: a Release build of the program alone
# (no tests, no benchmarks), stripped and packed by CPack. Prints the path of
# the .deb. The build folder is build/deb unless given.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/deb}
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

scripts/setup.sh package
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DINTERFERENCE_BENCHMARKS=OFF >/dev/null
cmake --build "$build"
packed=$(cd "$build" && cpack -G DEB)
sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' <<<"$packed"
