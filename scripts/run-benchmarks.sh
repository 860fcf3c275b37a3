#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the benchmarks of a build and prints their figures. The ones that need
# the sound server or the test display say so and measure nothing without it.
set -euo pipefail
build=${1:?usage: run-benchmarks.sh BUILD-DIRECTORY}

echo "== filling one stereo block"
"$build/bench/toneBlockBench" --benchmark_min_time=0.2
echo "== through the sound server"
"$build/bench/soundServerBench"
echo "== one microphone move on the bench"
QT_QPA_PLATFORM=offscreen "$build/bench/window/window_bench" --benchmark_min_time=0.2
echo "== the journal: a record with 1,000 kept, the PDF of 100 records"
QT_QPA_PLATFORM=offscreen "$build/bench/window/journal_bench" --benchmark_min_time=0.5
echo "== the whole program on the test display"
"$build/bench/program/programBench"
