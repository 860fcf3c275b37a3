#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the README's run command (scripts/run-lab.sh) would install on a bare
# Debian machine: apt-get -s against a package state that holds only the
# required packages. It must bring the compiler, Qt and the fonts, and none of
# the test tools or sound servers. Then the test set-up, on a machine whose
# sound server runs, must leave every sound server out.
# usage: checkRunSetup.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=$2
rm -rf "$work"
mkdir -p "$work/runtime/pulse"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A machine without them.
# shellcheck source=bareMachine.sh
. "$(dirname "$0")/bareMachine.sh"
bare_machine "$work"

# The packages apt-get -s would unpack, dependencies included.
simulated_installs() {
  "$source_dir/scripts/setup.sh" --simulate "$@" | sed -n 's/^Inst \([^ ]*\) .*/\1/p' | sort -u
}

# The run command's own call of the set-up, as run-lab.sh makes it.
purposes=$(sed -n 's|^scripts/setup\.sh \([a-z]*\)$|\1|p' "$source_dir/scripts/run-lab.sh")
[ "$(wc -w <<<"$purposes")" -eq 1 ] || fail "run-lab.sh should call scripts/setup.sh once, found: $purposes"
run_installs=$(simulated_installs "$purposes")

for needed in g++ cmake qt6-base-dev qt6-qpa-plugins qt6-wayland libasound2-dev libpulse-dev libxrandr-dev libx11-xcb-dev libxcb-randr0-dev fonts-liberation2; do
  grep -qx -- "$needed" <<<"$run_installs" || fail "the run command would not install $needed"
done

never_for_running='pulseaudio pulseaudio-utils pipewire pipewire-bin pipewire-pulse pipewire-alsa wireplumber
  jackd jackd2 googletest libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev
  xserver-xorg-core xserver-xorg-video-dummy xdotool weston python3-pyatspi lintian appstream
  desktop-file-utils dpkg-dev'
for tool in $never_for_running; do
  if grep -qx -- "$tool" <<<"$run_installs"; then
    fail "the run command would install the test package $tool"
  fi
done
echo "run command: $(wc -l <<<"$run_installs") packages on a bare machine, no test package"

# A sound server of the user's own, seen by its socket: the test set-up keeps
# to the tools and leaves the test servers out.
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$work/runtime/pulse/native"
test_installs=$(XDG_RUNTIME_DIR=$work/runtime simulated_installs test 2>"$work/test-setup.err")
grep -q 'leaves out' "$work/test-setup.err" || fail "the test set-up did not say it leaves the sound servers out"
for tool in googletest libgtest-dev xdotool weston lintian python3-pyatspi pulseaudio-utils; do
  grep -qx -- "$tool" <<<"$test_installs" || fail "the test set-up would not install $tool"
done
for server in pulseaudio pipewire pipewire-pulse wireplumber pipewire-alsa; do
  if grep -qx -- "$server" <<<"$test_installs"; then
    fail "the test set-up would install the sound server $server beside the running one"
  fi
done
echo "test set-up beside a running sound server: $(wc -l <<<"$test_installs") packages, no sound server"
