#!/usr/bin/env bash
# Builds the lab and runs every test: the plain build first, then the same
# suite under AddressSanitizer with UndefinedBehaviorSanitizer, then the sound
# and model tests under ThreadSanitizer. A private PulseAudio server and a
# private PipeWire (with pipewire-pulse), each with a null sink, a private Xorg
# display and a headless Weston compositor are started for the tests that
# play real sound, change the display mode or run on Wayland, and stopped
# again at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test

jobs=$(nproc)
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

# build_and_test DIR LABEL-REGEX TARGETS CMAKE-ARGS...: builds the targets
# (all when empty) and runs the tests with those labels (all when empty).
build_and_test() {
  local dir=$1 labels=$2 targets=$3
  shift 3
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs" ${targets:+--target $targets}
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" ${labels:+-L "$labels"}
}

build_and_test build/plain "" "" -DCMAKE_BUILD_TYPE=RelWithDebInfo

# A short fuzzing run over the model's rules, seeded with the kept corpus;
# what it finds goes to a scratch folder, never into the repository.
cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DINTERFERENCE_FUZZ=ON -DINTERFERENCE_BENCHMARKS=OFF >/dev/null
cmake --build build/fuzz --target lab_fuzzer -j "$jobs"
mkdir -p "$services/fuzz"
build/fuzz/tests/fuzz/lab_fuzzer -max_total_time=30 -print_final_stats=1 "$services/fuzz" tests/fuzz/corpus

scripts/run-benchmarks.sh build/plain

build_and_test build/asan "" "" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DINTERFERENCE_SANITIZER=address -DINTERFERENCE_BENCHMARKS=OFF
build_and_test build/tsan "lab|tone" "lab_tests lab_fuzz_replay tone_tests tone_realsound_tests" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DINTERFERENCE_SANITIZER=thread -DINTERFERENCE_BENCHMARKS=OFF
