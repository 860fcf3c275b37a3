#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the benchmarks of a build and prints their figures, with the private
# test servers started for them as CTest's fixtures would start them. The
# ones whose server did not start say so and measure nothing.
set -euo pipefail
build=${1:?usage: run-benchmarks.sh BUILD-DIRECTORY}
scripts=$(cd "$(dirname "$0")" && pwd)
export INTERFERENCE_TEST_SERVICES
INTERFERENCE_TEST_SERVICES=$(cd "$build" && pwd)/bench-services
services="pulse pipewire xorg samba"
stop_services() {
  for service in $services; do
    "$scripts/test-service.sh" stop "$service" "$INTERFERENCE_TEST_SERVICES" >/dev/null || true
  done
}
trap stop_services EXIT
for service in $services; do
  "$scripts/test-service.sh" start "$service" "$INTERFERENCE_TEST_SERVICES" >/dev/null || true
done

echo "== filling one stereo block"
"$build/bench/toneBlockBench" --benchmark_min_time=0.2
echo "== through the sound server"
"$build/bench/soundServerBench"
echo "== one microphone move on the bench"
QT_QPA_PLATFORM=offscreen "$build/bench/window/window_bench" --benchmark_min_time=0.2
echo "== the journal: a record with 1,000 kept, the PDF of 100 records, load, start and typing with 10,000 and 100,000"
QT_QPA_PLATFORM=offscreen "$build/bench/window/journal_bench" --benchmark_min_time=0.5
echo "== the class folder: 1,000 hand-ins, locally and on the Samba share"
QT_QPA_PLATFORM=offscreen "$build/bench/window/class_bench"
echo "== the whole program on the test display, beside a bare Qt window"
# With a HOME and settings of its own, as the tests run it.
"$scripts/../tests/support/sealedTest.sh" "$build/bench/program/programBench"
