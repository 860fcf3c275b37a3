#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A private Xorg server with the dummy video driver for the display tests.
#
#   scripts/xorg-server.sh start DIR   start it; prints INTERFERENCE_TEST_DISPLAY=:N
#   scripts/xorg-server.sh start DIR N start it as display :N, as a server
#                                      restarted after a crash comes back
#   scripts/xorg-server.sh stop DIR    stop the server started with DIR
#
# DIR holds the server's configuration, log and pid. Unless told, the server
# picks a free display number itself, listens on no TCP port and starts at 1280x1024 with
# 1024x768 available, which is what the lab switches between. Export the
# printed line for the tests; they start their programs on that display.
#
# The servers of this machine start one at a time, under a lock on
# /tmp/interference-xorg-start.lock (tests/e2e/privateDisplay.cpp): a test
# that restarts a crashed server under its number holds that lock from the
# crash on, so that no other server takes the number meanwhile, and starts
# the new one with INTERFERENCE_XORG_START_LOCK_HELD=1.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=service-process.sh
. "$here/service-process.sh"
start_timeout_s=20
stop_timeout_s=10
start_lock=/tmp/interference-xorg-start.lock

usage() {
  echo "usage: $0 start DIR [NUMBER] | stop DIR" >&2
  exit 2
}

# True when PID is alive and is the Xorg started with DIR's configuration,
# so a pid file left over from an earlier run never kills a stranger.
is_our_server() {
  local pid="$1" dir="$2"
  [ -r "/proc/$pid/cmdline" ] || return 1
  tr '\0' '\n' <"/proc/$pid/cmdline" | grep -qxF "$dir/xorg.conf"
}

start_server() {
  local dir="$1" asked="${2:-}"
  mkdir -p "$dir/xorg.conf.d"
  dir="$(cd "$dir" && pwd)"
  if [ -f "$dir/pid" ] && is_our_server "$(cat "$dir/pid")" "$dir"; then
    echo "xorg-server: a server from $dir is already running" >&2
    exit 1
  fi
  cp "$here/xorg-dummy.conf" "$dir/xorg.conf"
  rm -f "$dir/pid"
  if [ -z "${INTERFERENCE_XORG_START_LOCK_HELD:-}" ]; then
    exec 9>>"$start_lock"
    if ! flock -w "$start_timeout_s" 9; then
      echo "xorg-server: another server kept $start_lock for ${start_timeout_s}s" >&2
      exit 1
    fi
  fi
  # Made here, not by the background start's redirection, so that the wait
  # below never reads it before it exists.
  : >"$dir/display"

  # -displayfd makes the server choose a free display and write its number
  # once it accepts connections. -sharevts keeps it off the console's VT.
  # With a number asked for, it is written there too once the server listens.
  Xorg ${asked:+":$asked"} -noreset -nolisten tcp -novtswitch -sharevts \
    -config "$dir/xorg.conf" -configdir "$dir/xorg.conf.d" \
    -logfile "$dir/xorg.log" -displayfd 3 \
    3>"$dir/display" 9>&- </dev/null >"$dir/xorg.out" 2>&1 &
  local pid=$!
  echo "$pid" >"$dir/pid"

  local deadline=$((SECONDS + start_timeout_s)) number=""
  while :; do
    number="$(tr -dc '0-9' <"$dir/display")"
    if [ -n "$number" ] && DISPLAY=":$number" xrandr --current >/dev/null 2>&1; then
      break
    fi
    if ! kill -0 "$pid" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
      echo "xorg-server: the server did not start; the end of $dir/xorg.log:" >&2
      tail -n 20 "$dir/xorg.log" >&2 2>/dev/null || true
      stop_process "$pid" "$stop_timeout_s" xorg-server
      rm -f "$dir/pid"
      exit 1
    fi
    sleep 0.1
  done
  # Listening now: the next server may choose.
  exec 9>&-
  echo "INTERFERENCE_TEST_DISPLAY=:$number"
}

stop_server() {
  stop_recorded "$1" "$stop_timeout_s" xorg-server is_our_server
}

case "$#:${1:-}" in
  2:start) start_server "$2" ;;
  3:start) [[ "$3" =~ ^[0-9]+$ ]] || usage; start_server "$2" "$3" ;;
  2:stop) stop_server "$2" ;;
  *) usage ;;
esac
