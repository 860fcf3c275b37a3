#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A private Samba server with one share, the class folder of the hand-in
# tests, and that share mounted through FUSE (smbnetfs), as a pupil's PC
# mounts the school's server.
#
#   scripts/samba-server.sh start DIR   starts both; prints the variables to
#       export: INTERFERENCE_TEST_SHARE (the mounted class folder) and
#       INTERFERENCE_TEST_SHARE_FOLDER (the folder the server shares)
#   scripts/samba-server.sh stop DIR    unmounts and stops them by their pids
#
# Everything the server keeps (configuration, state, locks, passwords, logs)
# is in DIR; it listens on a free loopback port only, for one test user with
# a password made at start. smbd needs root, as on a school's server.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=service-process.sh
. "$here/service-process.sh"
start_timeout_s=20
stop_timeout_s=10
share_name=class

usage() { echo "usage: $0 start|stop DIR" >&2; exit 2; }

# True when PID is alive and was started with FILE among its arguments.
started_with() {
  local pid="$1" file="$2"
  [ -r "/proc/$pid/cmdline" ] || return 1
  tr '\0' '\n' <"/proc/$pid/cmdline" | grep -qF "$file"
}
is_our_server() { started_with "$1" "$2/smb.conf"; }
is_our_mount() { started_with "$1" "$2/mnt"; }

free_port() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

listening() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
lists() { ls "$1" >/dev/null 2>&1; }

# wait_for SECONDS PID WHAT COMMAND...: until COMMAND succeeds; fails when
# PID ends or SECONDS pass.
wait_for() {
  local deadline=$((SECONDS + $1)) pid="$2" what="$3"
  shift 3
  until "$@"; do
    if ! kill -0 "$pid" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
      echo "samba-server: $what did not start" >&2
      return 1
    fi
    sleep 0.1
  done
}

write_config() {
  local dir="$1" port="$2"
  cat >"$dir/smb.conf" <<EOF
[global]
  server role = standalone server
  smb ports = $port
  interfaces = 127.0.0.1
  bind interfaces only = yes
  disable netbios = yes
  server min protocol = SMB2
  lock directory = $dir/lock
  state directory = $dir/state
  cache directory = $dir/cache
  private dir = $dir/private
  pid directory = $dir/run
  ncalrpc dir = $dir/ncalrpc
  passdb backend = tdbsam:$dir/private/passdb.tdb
  log file = $dir/log/smbd.log
  log level = 1
  load printers = no
  printing = bsd
  printcap name = /dev/null
  disable spoolss = yes

[$share_name]
  path = $dir/share
  read only = no
EOF
  # The client's side: libsmbclient reads HOME/.smb/smb.conf.
  cat >"$dir/client/.smb/smb.conf" <<EOF
[global]
  client min protocol = SMB2
EOF
}

start_server() {
  local dir
  dir="$(mkdir -p "$1" && cd "$1" && pwd)"
  if [ -f "$dir/pid" ] && is_our_server "$(cat "$dir/pid")" "$dir"; then
    echo "samba-server: a server from $dir is already running" >&2
    exit 1
  fi
  rm -rf "$dir/share" "$dir/state" "$dir/lock" "$dir/private" "$dir/cache" "$dir/run" "$dir/ncalrpc" "$dir/client"
  mkdir -p "$dir"/{share,state,lock,private,cache,run,ncalrpc,log,mnt,client/.smb}
  chmod 700 "$dir/private" "$dir/client"
  local port user password
  port="$(free_port)"
  user="$(id -un)"
  password="$(head -c 12 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')"
  write_config "$dir" "$port"
  printf '%s\n%s\n' "$password" "$password" |
    pdbedit -s "$dir/smb.conf" -a -u "$user" -t >"$dir/log/pdbedit.log" 2>&1 || {
    echo "samba-server: the test user could not be added:" >&2
    tail -n 5 "$dir/log/pdbedit.log" >&2
    exit 1
  }

  # smbd leads a process group of its own: its parent ends the whole group
  # when it stops, which must not be the caller's.
  smbd --foreground --debug-stdout -s "$dir/smb.conf" \
    </dev/null >"$dir/log/smbd.out" 2>&1 &
  echo $! >"$dir/pid"
  if ! wait_for "$start_timeout_s" "$(cat "$dir/pid")" "smbd" listening "$port"; then
    tail -n 20 "$dir/log/smbd.out" >&2 || true
    stop_server "$dir"
    exit 1
  fi

  # FUSE: the module may need loading on a machine that has not used it yet.
  [ -e /dev/fuse ] || modprobe fuse 2>/dev/null || true
  if [ ! -e /dev/fuse ]; then
    echo "samba-server: there is no /dev/fuse to mount the share with" >&2
    stop_server "$dir"
    exit 1
  fi
  # smbnetfs shows each server as a folder, here with its port.
  cat >"$dir/client/.smb/smbnetfs.conf" <<EOF
auth "127.0.0.1" "$user" "$password"
EOF
  chmod 600 "$dir/client/.smb/smbnetfs.conf"
  HOME="$dir/client" smbnetfs -f -o "config=$dir/client/.smb/smbnetfs.conf" "$dir/mnt" \
    </dev/null >"$dir/log/smbnetfs.out" 2>&1 &
  echo $! >"$dir/mount.pid"
  local folder="$dir/mnt/127.0.0.1:$port/$share_name"
  if ! wait_for "$start_timeout_s" "$(cat "$dir/mount.pid")" "the smbnetfs mount" lists "$folder"; then
    tail -n 20 "$dir/log/smbnetfs.out" >&2 || true
    stop_server "$dir"
    exit 1
  fi
  echo "INTERFERENCE_TEST_SHARE=$folder"
  echo "INTERFERENCE_TEST_SHARE_FOLDER=$dir/share"
}

stop_server() {
  local dir
  dir="$(cd "$1" && pwd)"
  # Listed as mounted, also when its process is gone and the mount answers
  # nothing (mountpoint then fails): lazily, so a dead mount goes too.
  if grep -qsF " $dir/mnt fuse" /proc/mounts; then
    fusermount -u -z "$dir/mnt" 2>/dev/null || umount -l "$dir/mnt" 2>/dev/null || true
  fi
  if [ -f "$dir/mount.pid" ]; then
    local pid
    pid="$(cat "$dir/mount.pid")"
    if is_our_mount "$pid" "$dir"; then
      stop_process "$pid" "$stop_timeout_s" samba-server
    fi
    rm -f "$dir/mount.pid"
  fi
  stop_recorded "$dir" "$stop_timeout_s" samba-server is_our_server
}

[ $# -eq 2 ] || usage
case "$1" in
  start) start_server "$2" ;;
  stop) stop_server "$2" ;;
  *) usage ;;
esac
