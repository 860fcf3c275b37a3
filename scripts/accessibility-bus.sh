#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A private D-Bus session bus for the tests that reach the lab through its
# accessibility interface (AT-SPI), as a screen reader does: on a Wayland
# compositor without input devices it is the one way to press its buttons.
# The session bus starts the AT-SPI bus launcher on demand; all their
# sockets stay in DIR, so the user's own buses are never touched.
#
#   scripts/accessibility-bus.sh start DIR   starts it and prints
#                                            DBUS_SESSION_BUS_ADDRESS=unix:path=DIR/bus
#   scripts/accessibility-bus.sh stop DIR    stops it and the AT-SPI services it started
set -euo pipefail
# shellcheck source=service-process.sh
. "$(dirname "${BASH_SOURCE[0]}")/service-process.sh"

usage() { echo "usage: $0 start|stop DIR" >&2; exit 2; }
[ $# -eq 2 ] || usage
command=$1
dir=$(mkdir -p "$2" && cd "$2" && pwd)
address="unix:path=$dir/bus"
pidfile="$dir/pid"
startLimitSeconds=10
stopLimitSeconds=5

# The pid of the process that owns NAME on the bus at ADDRESS, if any.
owner_pid() {
  timeout 2 gdbus call --address "$1" --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.GetConnectionUnixProcessID "$2" 2>/dev/null | tr -dc '0-9'
}

start() {
  if [ -s "$pidfile" ] && kill -0 "$(cat "$pidfile")" 2>/dev/null; then
    echo "accessibility-bus: already running in $dir" >&2
    exit 1
  fi
  rm -f "$dir/bus" "$pidfile"
  mkdir -p "$dir/runtime"
  chmod 700 "$dir/runtime"
  # The AT-SPI launcher puts its bus under XDG_RUNTIME_DIR.
  env XDG_RUNTIME_DIR="$dir/runtime" HOME="$dir" \
    dbus-daemon --session --nofork --address="$address" </dev/null >"$dir/log" 2>&1 &
  echo $! >"$pidfile"
  local deadline=$((SECONDS + startLimitSeconds))
  until [ -n "$(owner_pid "$address" org.freedesktop.DBus)" ]; do
    if ! kill -0 "$(cat "$pidfile")" 2>/dev/null || [ $SECONDS -ge $deadline ]; then
      echo "accessibility-bus: the bus did not start; its log:" >&2
      cat "$dir/log" >&2
      stop
      exit 1
    fi
    sleep 0.05
  done
  echo "DBUS_SESSION_BUS_ADDRESS=$address"
}

stop() {
  [ -s "$pidfile" ] || return 0
  # The launcher, its bus and the registry, each by its pid, then the bus.
  local launcher accessibilityBus registry
  launcher=$(owner_pid "$address" org.a11y.Bus || true)
  if [ -S "$dir/runtime/at-spi/bus" ]; then
    accessibilityBus=$(owner_pid "unix:path=$dir/runtime/at-spi/bus" org.freedesktop.DBus || true)
    registry=$(owner_pid "unix:path=$dir/runtime/at-spi/bus" org.a11y.atspi.Registry || true)
  fi
  local pid
  for pid in "${registry:-}" "${launcher:-}" "${accessibilityBus:-}" "$(cat "$pidfile")"; do
    stop_process "$pid" "$stopLimitSeconds" accessibility-bus
  done
  rm -f "$pidfile" "$dir/bus"
}

case "$command" in
  start) start ;;
  stop) stop ;;
  *) usage ;;
esac
