#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A private Weston compositor with the headless backend for the Wayland tests.
#
#   scripts/weston-server.sh start DIR   start it; prints
#                                        INTERFERENCE_TEST_WAYLAND_DISPLAY=DIR/runtime/wayland-lab
#   scripts/weston-server.sh stop DIR    stop the compositor started with DIR
#
# DIR holds the compositor's runtime folder (its socket), log and pid. It
# draws into memory only, has no input devices and a 1280x1024 output, and
# reads no weston.ini. The printed value is the socket's full path, which
# Wayland clients take as WAYLAND_DISPLAY; export the line for the tests.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=service-process.sh
. "$here/service-process.sh"
start_timeout_s=20
stop_timeout_s=10
socket_name=wayland-lab

usage() {
  echo "usage: $0 start|stop DIR" >&2
  exit 2
}

# True when PID is alive and is the weston started with DIR's runtime folder,
# so a pid file left over from an earlier run never kills a stranger.
is_our_server() {
  local pid="$1" dir="$2"
  [ -r "/proc/$pid/environ" ] || return 1
  tr '\0' '\n' <"/proc/$pid/environ" | grep -qxF "XDG_RUNTIME_DIR=$dir/runtime"
}

# A client's first round trip: the compositor accepts clients and answers.
answers() {
  env -u XDG_RUNTIME_DIR WAYLAND_DISPLAY="$1" timeout 2 weston-info >/dev/null 2>&1
}

start_server() {
  local dir="$1"
  mkdir -p "$dir/runtime"
  dir="$(cd "$dir" && pwd)"
  chmod 700 "$dir/runtime"
  if [ -f "$dir/pid" ] && is_our_server "$(cat "$dir/pid")" "$dir"; then
    echo "weston-server: a compositor from $dir is already running" >&2
    exit 1
  fi
  rm -f "$dir/pid" "$dir/runtime/$socket_name" "$dir/runtime/$socket_name.lock"

  XDG_RUNTIME_DIR="$dir/runtime" weston --backend=headless-backend.so \
    --socket="$socket_name" --width=1280 --height=1024 --idle-time=0 --no-config \
    --log="$dir/weston.log" </dev/null >"$dir/weston.out" 2>&1 &
  local pid=$!
  echo "$pid" >"$dir/pid"

  local deadline=$((SECONDS + start_timeout_s)) socket="$dir/runtime/$socket_name"
  until [ -S "$socket" ] && answers "$socket"; do
    if ! kill -0 "$pid" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
      echo "weston-server: the compositor did not start; the end of $dir/weston.log:" >&2
      tail -n 20 "$dir/weston.log" >&2 2>/dev/null || true
      stop_process "$pid" "$stop_timeout_s" weston-server
      rm -f "$dir/pid"
      exit 1
    fi
    sleep 0.1
  done
  echo "INTERFERENCE_TEST_WAYLAND_DISPLAY=$socket"
}

stop_server() {
  stop_recorded "$1" "$stop_timeout_s" weston-server is_our_server
}

[ $# -eq 2 ] || usage
case "$1" in
  start) start_server "$2" ;;
  stop) stop_server "$2" ;;
  *) usage ;;
esac
