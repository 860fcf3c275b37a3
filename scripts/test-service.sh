#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts and stops one private test service for CTest's fixtures, in a folder
# of the build tree, so that a plain `ctest` runs every test with its servers.
#
#   scripts/test-service.sh start NAME DIR   starts NAME (pulse, pipewire,
#       xorg, weston or samba) in DIR/NAME and writes the variables that reach it to
#       DIR/NAME.env (NAME=value lines), where the tests' serviceVariable()
#       and tests/support/realservice.py read them
#   scripts/test-service.sh stop NAME DIR    stops it by its process id
#
# A service that does not start leaves its reason in DIR/NAME.failed instead:
# outside CI the tests that need it then report themselves skipped with that
# reason; under CI=true the start fails, and so do they.
set -euo pipefail

usage() { echo "usage: $0 start|stop pulse|pipewire|xorg|weston|samba DIR" >&2; exit 2; }
[ $# -eq 3 ] || usage
command=$1 name=$2
scripts=$(cd "$(dirname "$0")" && pwd)
case "$name" in
  pulse) script=pulse-server.sh what="PulseAudio test server" log=log ;;
  pipewire) script=pipewire-server.sh what="PipeWire test server" log=log ;;
  xorg) script=xorg-server.sh what="Xorg test display" log=xorg.log ;;
  weston) script=weston-server.sh what="Weston test compositor" log=weston.log ;;
  samba) script=samba-server.sh what="Samba test server" log=log/smbd.out ;;
  *) usage ;;
esac
mkdir -p "$3"
dir=$(cd "$3" && pwd)
home="$dir/$name"

start() {
  rm -f "$dir/$name.env" "$dir/$name.failed"
  # A server left by an interrupted run goes first.
  "$scripts/$script" stop "$home" >/dev/null 2>&1 || true
  local output
  if ! output=$("$scripts/$script" start "$home" 2>"$dir/$name.start-errors"); then
    echo "the $what did not start: $(tail -n 5 "$dir/$name.start-errors" | tr '\n' ' ')" >"$dir/$name.failed"
    cat "$dir/$name.failed" >&2
    [ "${CI:-}" != true ]
    return
  fi
  # PipeWire speaks the PulseAudio protocol too; the tests find it by a name
  # of its own, and play through both servers.
  [ "$name" = pipewire ] && output=${output//PULSE_SERVER=/PIPEWIRE_PULSE_SERVER=}
  grep '=' <<<"$output" >"$dir/$name.env.new"
  mv "$dir/$name.env.new" "$dir/$name.env"
  cat "$dir/$name.env"
}

stop() {
  rm -f "$dir/$name.env"
  # A server that died under the tests leaves its log behind for the reader.
  local died=false
  if [ -s "$home/pid" ] && ! kill -0 "$(cat "$home/pid")" 2>/dev/null; then
    died=true
    echo "the $what ended during the tests; the end of its log:" >&2
    tail -n 30 "$home/$log" >&2 || true
  fi
  "$scripts/$script" stop "$home"
  ! $died
}

case "$command" in
  start) start ;;
  stop) stop ;;
  *) usage ;;
esac
