#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the lab and runs every test: the plain build first, then the same
# suite under AddressSanitizer with UndefinedBehaviorSanitizer, then the sound
# and model tests under ThreadSanitizer, one ctest per stage. Each ctest starts
# the private servers its tests need as fixtures (tests/CMakeLists.txt): a
# PulseAudio server and a PipeWire (with pipewire-pulse), each with a null
# sink, an Xorg display and a headless Weston compositor, and stops them
# again after the last test that needs them.
#
#   scripts/run-tests.sh           everything, as CI runs it
#   scripts/run-tests.sh --quick   the plain build and the tests that need no
#                                  server: the unit and window tests and the
#                                  layout check, for the edit-and-test loop
set -euo pipefail
cd "$(dirname "$0")/.."

quick=false
case "${1:-}" in
  "") ;;
  --quick) quick=true ;;
  *) echo "usage: scripts/run-tests.sh [--quick]" >&2; exit 2 ;;
esac

scripts/setup.sh test

jobs=$(nproc)

# build DIR TARGETS CMAKE-ARGS...: configures and builds the targets (all
# when empty).
build() {
  local dir=$1 targets=$2
  shift 2
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs" ${targets:+--target $targets}
}

# run_tests DIR CTEST-ARGS...
run_tests() {
  local dir=$1
  shift
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" "$@"
}

# The suites of the lab's own code, without a server, a sanitizer's long run
# or the package build.
quick_labels='^(lab|tone|support|platform|window|assets|layout)$'
server_labels='^(realsound|realdisplay|e2e|packaging|fuzz)$'

if $quick; then
  build build/plain "" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  QT_QPA_PLATFORM=offscreen run_tests build/plain -L "$quick_labels" -LE "$server_labels"
  exit 0
fi

# The programs that run the tests with these labels in the built tree DIR:
# each test's command, by the name of its target. The service fixtures the
# tests pull in run a script, not a program of the build.
test_programs() {
  local dir=$1 labels=$2
  ctest --test-dir "$dir" -L "$labels" --show-only=json-v1 | python3 -c '
import json, os, sys
tests = json.load(sys.stdin)["tests"]
print(" ".join(sorted({os.path.basename(test["command"][0]) for test in tests
                       if test.get("command") and not test["command"][0].endswith(".sh")})))'
}

build build/plain "" -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_tests build/plain

# A short fuzzing run over the model's rules, seeded with the kept corpus;
# what it finds goes to a scratch folder, never into the repository.
cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DINTERFERENCE_FUZZ=ON -DINTERFERENCE_BENCHMARKS=OFF >/dev/null
cmake --build build/fuzz --target lab_fuzzer -j "$jobs"
findings=$(mktemp -d /tmp/interference-fuzz.XXXXXX)
trap 'rm -rf "$findings"' EXIT
build/fuzz/tests/fuzz/lab_fuzzer -max_total_time=30 -print_final_stats=1 "$findings" tests/fuzz/corpus

scripts/run-benchmarks.sh build/plain

build build/asan "" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DINTERFERENCE_SANITIZER=address -DINTERFERENCE_BENCHMARKS=OFF
run_tests build/asan

# Under ThreadSanitizer the model and sound tests, those through the real
# sound servers included, and the test support's own, which start programs
# as those do; only the programs they run: the plain tree, built and listed
# above, names them.
tsan_labels='lab|tone|support'
tsan_targets=$(test_programs build/plain "$tsan_labels")
build build/tsan "$tsan_targets" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DINTERFERENCE_SANITIZER=thread -DINTERFERENCE_BENCHMARKS=OFF
run_tests build/tsan -L "$tsan_labels"
