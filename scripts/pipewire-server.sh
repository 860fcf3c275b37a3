#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A private PipeWire for the sound tests, as current desktops run it: the
# pipewire daemon, WirePlumber as its session manager and pipewire-pulse as
# the PulseAudio-protocol server, on a session bus of their own
# (dbus-run-session; WirePlumber needs one) in a runtime folder in DIR. One
# null sink at the lab's format (44100 Hz, s16le, stereo) is the default
# sink, and the graph runs at 44100 Hz so that nothing is resampled.
#
#   scripts/pipewire-server.sh start DIR   starts it and prints the variables
#                                          to export, e.g. PULSE_SERVER=unix:DIR/native
#   scripts/pipewire-server.sh stop DIR    stops what was started in DIR
#
# DIR/pid holds the process id of pipewire-pulse, the server the lab talks
# to. When it ends, however it ends, the session ends the other two and the
# bus, so killing that one process takes the whole sound server away.
set -euo pipefail

usage() { echo "usage: $0 start|stop DIR" >&2; exit 2; }
[ $# -eq 2 ] || usage
command=$1
dir=$(mkdir -p "$2" && cd "$2" && pwd)
socket="$dir/native"
pidfile="$dir/pid"
sessionfile="$dir/session-pid"
startLimitSeconds=15
stopLimitSeconds=5

answers() { PULSE_SERVER="unix:$socket" timeout 2 pactl info >/dev/null 2>&1; }

alive() { [ -s "$1" ] && kill -0 "$(cat "$1")" 2>/dev/null; }

# Runs inside the private session bus: starts the three daemons, notes
# pipewire-pulse's id, and once any of them ends, ends the others.
session() {
  pipewire & local daemon=$!
  # Its clients give up at once on a daemon that is not listening yet, so
  # they start once its socket is there.
  local deadline=$((SECONDS + startLimitSeconds))
  until [ -S "$PIPEWIRE_RUNTIME_DIR/pipewire-0" ]; do
    kill -0 "$daemon" 2>/dev/null && [ $SECONDS -lt $deadline ] || { wait "$daemon"; return 1; }
    sleep 0.05
  done
  wireplumber & local manager=$!
  pipewire-pulse & local pulse=$!
  echo "$pulse" >"$pidfile.new" && mv "$pidfile.new" "$pidfile"
  trap 'kill $pulse $manager $daemon 2>/dev/null' TERM
  wait -n || true
  kill "$pulse" "$manager" "$daemon" 2>/dev/null || true
  wait || true
}

write_config() {
  mkdir -p "$dir/config/pipewire/pipewire.conf.d" "$dir/config/pipewire/pipewire-pulse.conf.d"
  cat >"$dir/config/pipewire/pipewire.conf.d/lab.conf" <<EOF
context.properties = {
    default.clock.rate = 44100
    default.clock.allowed-rates = [ 44100 ]
}
EOF
  cat >"$dir/config/pipewire/pipewire-pulse.conf.d/lab.conf" <<EOF
pulse.properties = {
    server.address = [ "unix:$socket" ]
}
EOF
}

start() {
  if alive "$sessionfile"; then
    echo "pipewire-server: already running in $dir" >&2
    exit 1
  fi
  rm -f "$socket" "$pidfile" "$sessionfile"
  mkdir -p "$dir/runtime" "$dir/state"
  chmod 700 "$dir/runtime"
  write_config
  # Its files stay in DIR; the user's own PipeWire, if any, is not touched.
  env XDG_RUNTIME_DIR="$dir/runtime" PIPEWIRE_RUNTIME_DIR="$dir/runtime" \
      XDG_CONFIG_HOME="$dir/config" XDG_STATE_HOME="$dir/state" HOME="$dir" \
      PULSE_RUNTIME_PATH="$dir/runtime/pulse" DISPLAY= WAYLAND_DISPLAY= \
    setsid dbus-run-session -- "$0" session "$dir" </dev/null >"$dir/log" 2>&1 &
  echo $! >"$sessionfile"

  local deadline=$((SECONDS + startLimitSeconds))
  until answers; do
    if ! alive "$sessionfile"; then
      echo "pipewire-server: the server exited; its log:" >&2
      cat "$dir/log" >&2
      exit 1
    fi
    if [ $SECONDS -ge $deadline ]; then
      echo "pipewire-server: no answer within ${startLimitSeconds}s; its log:" >&2
      cat "$dir/log" >&2
      stop
      exit 1
    fi
    sleep 0.1
  done
  PULSE_SERVER="unix:$socket" pactl load-module module-null-sink sink_name=lab_null \
    rate=44100 format=s16le channels=2 sink_properties=device.description=lab_null >/dev/null
  # The default sink lives in the session manager's "default" metadata:
  # until WirePlumber has made it, pipewire-pulse refuses the choice with
  # "Not supported", so the choice waits for the manager as the start did.
  until PULSE_SERVER="unix:$socket" pactl set-default-sink lab_null 2>"$dir/default-sink.err"; do
    if [ $SECONDS -ge $deadline ]; then
      echo "pipewire-server: the default sink could not be set within ${startLimitSeconds}s:" >&2
      cat "$dir/default-sink.err" >&2
      stop
      exit 1
    fi
    sleep 0.1
  done
  echo "PULSE_SERVER=unix:$socket"
}

stop() {
  alive "$sessionfile" || { rm -f "$pidfile" "$sessionfile" "$socket"; return 0; }
  local session
  session=$(cat "$sessionfile")
  # Ending pipewire-pulse ends the session (see above), and dbus-run-session
  # then ends its bus. Without pipewire-pulse the session's whole process
  # group is asked to end: a dbus-run-session stopped on its own would leave
  # its bus daemon behind.
  if alive "$pidfile"; then
    kill "$(cat "$pidfile")" 2>/dev/null || true
  else
    kill -- "-$session" 2>/dev/null || true
  fi
  local deadline=$((SECONDS + stopLimitSeconds))
  while kill -0 "$session" 2>/dev/null; do
    if [ $SECONDS -ge $deadline ]; then
      kill -KILL -- "-$session" 2>/dev/null || true
      break
    fi
    sleep 0.05
  done
  rm -f "$pidfile" "$sessionfile" "$socket"
}

case "$command" in
  start) start ;;
  stop) stop ;;
  session) session ;;
  *) usage ;;
esac
