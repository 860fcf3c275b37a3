#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A private PulseAudio server for the sound tests: one null sink at the lab's
# format (44100 Hz, s16le, stereo) as the default sink, reached through a unix
# socket in DIR. Nothing of the user's own sound setup is touched.
#
#   scripts/pulse-server.sh start DIR   starts it and prints the variables to
#                                       export, e.g. PULSE_SERVER=unix:DIR/native
#   scripts/pulse-server.sh stop DIR    stops the server started in DIR
#
# With PULSE_SERVER exported, the lab's sound device reaches this server, and
# so does ALSA's "default" through Debian's pulse plugin configuration
# (pulseaudio's 99-pulse.conf makes "default" the pulse plugin whenever a
# server answers).
set -euo pipefail

usage() { echo "usage: $0 start|stop DIR" >&2; exit 2; }
[ $# -eq 2 ] || usage
command=$1
dir=$(mkdir -p "$2" && cd "$2" && pwd)
socket="$dir/native"
pidfile="$dir/pid"
startLimitSeconds=15
stopLimitSeconds=5

answers() { PULSE_SERVER="unix:$socket" timeout 2 pactl info >/dev/null 2>&1; }

start() {
  if [ -s "$pidfile" ] && kill -0 "$(cat "$pidfile")" 2>/dev/null; then
    echo "pulse-server: already running in $dir" >&2
    exit 1
  fi
  rm -f "$socket" "$pidfile"
  mkdir -p "$dir/runtime" "$dir/state"
  chmod 700 "$dir/runtime"
  # The server's own files stay in DIR; it loads only the modules named here.
  # Its CPU limiter would end it on a machine busy with the test builds, and
  # its shared-memory transport has a known fault that aborts the server when
  # many clients come and go (an assertion on imported memfd blocks), so
  # samples travel over the socket. It runs at the priority a desktop's
  # PulseAudio gets through rtkit (nice -11, its I/O thread SCHED_RR 5), as
  # Debian's own daemon.conf asks, so the tests hear what a pupil hears.
  env XDG_RUNTIME_DIR="$dir/runtime" PULSE_RUNTIME_PATH="$dir/runtime" \
      PULSE_STATE_PATH="$dir/state" HOME="$dir" \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --system=false \
      --use-pid-file=no --realtime=yes --high-priority=yes --no-cpu-limit --disable-shm=yes --log-target=stderr \
      -L "module-native-protocol-unix socket=$socket auth-anonymous=1" \
      -L "module-null-sink sink_name=lab_null rate=44100 format=s16le channels=2 sink_properties=device.description=lab_null" \
      </dev/null >"$dir/log" 2>&1 &
  echo $! >"$pidfile"

  local deadline=$((SECONDS + startLimitSeconds))
  until answers; do
    if ! kill -0 "$(cat "$pidfile")" 2>/dev/null; then
      echo "pulse-server: the server exited; its log:" >&2
      cat "$dir/log" >&2
      exit 1
    fi
    if [ $SECONDS -ge $deadline ]; then
      echo "pulse-server: no answer within ${startLimitSeconds}s; its log:" >&2
      cat "$dir/log" >&2
      stop
      exit 1
    fi
    sleep 0.1
  done
  # The null sink is the only sink, so it is the default already; say so
  # anyway for clients that ask for the default by name.
  PULSE_SERVER="unix:$socket" pactl set-default-sink lab_null || true
  echo "PULSE_SERVER=unix:$socket"
}

stop() {
  [ -s "$pidfile" ] || return 0
  local pid
  pid=$(cat "$pidfile")
  if kill "$pid" 2>/dev/null; then
    local deadline=$((SECONDS + stopLimitSeconds))
    while kill -0 "$pid" 2>/dev/null; do
      if [ $SECONDS -ge $deadline ]; then
        kill -KILL "$pid" 2>/dev/null || true
        break
      fi
      sleep 0.05
    done
  fi
  rm -f "$pidfile" "$socket"
}

case "$command" in
  start) start ;;
  stop) stop ;;
  *) usage ;;
esac
