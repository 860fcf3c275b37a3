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

# The suites run on this machine made into a school's, with a class file in
# /etc/xdg and a calculator installed, which no test may notice
# (scripts/school-machine.sh); that takes root, which CI has.
school=()
if [ "$(id -u)" -eq 0 ]; then
  school=(scripts/school-machine.sh)
elif [ "${CI:-}" = true ]; then
  echo "run-tests: CI runs the suites on a school's machine, which takes root" >&2
  exit 1
fi

# timed STAGE COMMAND...: runs a stage and says how long it took; CI has 90
# minutes on two cores for them all.
timed() {
  local stage=$1 started=$SECONDS
  shift
  "$@"
  echo "run-tests: $stage took $((SECONDS - started)) s"
}

# The build trees are CMakePresets.json's: plain, asan, tsan and fuzz, each
# configured and built by its preset, and tested by the test preset of the
# same name (quick: the plain build's suites that need no server).
# build PRESET TARGETS: configures and builds the targets (all when empty).
build() {
  local preset=$1 targets=$2
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs" ${targets:+--target $targets}
}

# run_tests PRESET CTEST-ARGS...
run_tests() {
  local preset=$1
  shift
  "${school[@]}" ctest --preset "$preset" -j "$jobs" "$@"
}

if $quick; then
  timed "the plain build" build plain ""
  timed "the quick suites" run_tests quick
  exit 0
fi

# The programs that run the tests the test preset PRESET chooses, as the
# built plain tree lists them: each test's command after the sealing
# wrapper, by the name of its target. The service fixtures the tests pull in
# run a script, not a program of the build.
test_programs() {
  local labels
  labels=$(python3 -c '
import json, sys
presets = {p["name"]: p for p in json.load(open("CMakePresets.json"))["testPresets"]}
print(presets[sys.argv[1]]["filter"]["include"]["label"])' "$1")
  ctest --test-dir build/plain -L "$labels" --show-only=json-v1 | python3 -c '
import json, os, sys
commands = [test["command"] for test in json.load(sys.stdin)["tests"] if test.get("command")]
commands = [c[1:] if c[0].endswith("/sealedTest.sh") else c for c in commands]
print(" ".join(sorted({os.path.basename(c[0]) for c in commands if c and not c[0].endswith(".sh")})))'
}

timed "the plain build" build plain ""
timed "the plain suite" run_tests plain

# A short fuzzing run over the model's rules, seeded with the kept corpus;
# what it finds goes to a scratch folder, never into the repository.
timed "the fuzzer's build" build fuzz ""
findings=$(mktemp -d /tmp/interference-fuzz.XXXXXX)
trap 'rm -rf "$findings"' EXIT
timed "fuzzing" build/fuzz/tests/fuzz/lab_fuzzer -max_total_time=30 -print_final_stats=1 "$findings" tests/fuzz/corpus

timed "the benchmarks" scripts/run-benchmarks.sh build/plain

timed "the AddressSanitizer build" build asan ""
timed "the AddressSanitizer suite" run_tests asan

# Under ThreadSanitizer the model and sound tests, those through the real
# sound servers included, and the test support's own, which start programs
# as those do; only the programs they run: the plain tree, built and listed
# above, names them.
tsan_targets=$(test_programs tsan)
timed "the ThreadSanitizer build" build tsan "$tsan_targets"
timed "the ThreadSanitizer suites" run_tests tsan
