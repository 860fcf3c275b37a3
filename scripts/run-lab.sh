#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the lab and starts it. Installs only what building and running need
# (no test tools, no sound server). The first build shows its progress; later
# starts rebuild quietly and show the build's output only if it fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh run

build=build/release
program=$build/window/interference
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
configure=(cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DINTERFERENCE_BENCHMARKS=OFF)
compile=(cmake --build "$build" --target interference)

if [ ! -x "$program" ]; then
  echo "run-lab: building the lab for the first time; this takes a few minutes"
  "${configure[@]}" >/dev/null
  "${compile[@]}"
else
  log=$(mktemp /tmp/interference-build.XXXXXX)
  if ! { "${configure[@]}" && "${compile[@]}"; } >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    exit 1
  fi
  rm -f "$log"
fi
exec "$program" "$@"
