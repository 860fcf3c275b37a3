#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the lab and runs every test: the plain build first, then the same
# suite under AddressSanitizer with UndefinedBehaviorSanitizer, then the sound
# and model tests under ThreadSanitizer. A private PulseAudio server and a
# private PipeWire (with pipewire-pulse), each with a null sink, a private Xorg
# display and a headless Weston compositor are started for the tests that
# play real sound, change the display mode or run on Wayland, and stopped
# again at the end.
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
quick_labels='^(lab|tone|platform|window|assets|layout)$'
server_labels='^(realsound|realdisplay|e2e|packaging|fuzz)$'

if $quick; then
  build build/plain "" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  QT_QPA_PLATFORM=offscreen run_tests build/plain -L "$quick_labels" -LE "$server_labels"
  exit 0
fi

services=$(mktemp -d /tmp/interference-services.XXXXXX)

# A server that died under the tests leaves its log behind for the reader.
report_dead_server() {
  local dir=$1 name=$2 log=$3
  if [ -s "$dir/pid" ] && ! kill -0 "$(cat "$dir/pid")" 2>/dev/null; then
    echo "run-tests: the $name ended during the tests; the end of its log:" >&2
    tail -n 30 "$dir/$log" >&2 || true
  fi
}

stop_services() {
  report_dead_server "$services/pulse" "PulseAudio test server" log
  report_dead_server "$services/pipewire" "PipeWire test server" log
  report_dead_server "$services/xorg" "Xorg test display" xorg.log
  report_dead_server "$services/weston" "Weston test compositor" weston.log
  scripts/pulse-server.sh stop "$services/pulse" || true
  scripts/pipewire-server.sh stop "$services/pipewire" || true
  scripts/xorg-server.sh stop "$services/xorg" || true
  scripts/weston-server.sh stop "$services/weston" || true
  rm -rf "$services"
}
trap stop_services EXIT

# Each start script prints NAME=value lines for the tests to find the server.
export_service() {
  local line
  while IFS= read -r line; do
    case "$line" in
      *=*) export "${line?}"; echo "run-tests: $line" ;;
    esac
  done
}

if output=$(scripts/pulse-server.sh start "$services/pulse"); then
  export_service <<<"$output"
else
  echo "run-tests: the PulseAudio test server did not start; its tests will not pass under CI" >&2
fi
# PipeWire speaks the PulseAudio protocol too; the sound tests find it by
# a name of its own, and play through both servers.
if output=$(scripts/pipewire-server.sh start "$services/pipewire"); then
  export_service <<<"${output//PULSE_SERVER=/PIPEWIRE_PULSE_SERVER=}"
else
  echo "run-tests: the PipeWire test server did not start; its tests will not pass under CI" >&2
fi
if output=$(scripts/xorg-server.sh start "$services/xorg"); then
  export_service <<<"$output"
else
  echo "run-tests: the Xorg test display did not start; its tests will not pass under CI" >&2
fi
if output=$(scripts/weston-server.sh start "$services/weston"); then
  export_service <<<"$output"
else
  echo "run-tests: the Weston test compositor did not start; its tests will not pass under CI" >&2
fi

# The programs that run the tests with these labels in the built tree DIR:
# each test's command, by the name of its target.
test_programs() {
  local dir=$1 labels=$2
  ctest --test-dir "$dir" -L "$labels" --show-only=json-v1 | python3 -c '
import json, os, sys
tests = json.load(sys.stdin)["tests"]
print(" ".join(sorted({os.path.basename(test["command"][0]) for test in tests if test.get("command")})))'
}

build build/plain "" -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_tests build/plain

# A short fuzzing run over the model's rules, seeded with the kept corpus;
# what it finds goes to a scratch folder, never into the repository.
cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DINTERFERENCE_FUZZ=ON -DINTERFERENCE_BENCHMARKS=OFF >/dev/null
cmake --build build/fuzz --target lab_fuzzer -j "$jobs"
mkdir -p "$services/fuzz"
build/fuzz/tests/fuzz/lab_fuzzer -max_total_time=30 -print_final_stats=1 "$services/fuzz" tests/fuzz/corpus

scripts/run-benchmarks.sh build/plain

build build/asan "" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DINTERFERENCE_SANITIZER=address -DINTERFERENCE_BENCHMARKS=OFF
run_tests build/asan

# Under ThreadSanitizer the model and sound tests, those through the real
# sound servers included, and only the programs they run: the plain tree,
# built and listed above, names them.
tsan_labels='lab|tone'
tsan_targets=$(test_programs build/plain "$tsan_labels")
build build/tsan "$tsan_targets" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DINTERFERENCE_SANITIZER=thread -DINTERFERENCE_BENCHMARKS=OFF
run_tests build/tsan -L "$tsan_labels"
