# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that start the private test services: ending a
# service's process by its pid.

# wait_until_gone PID SECONDS: true once PID has ended, false after SECONDS.
wait_until_gone() {
  local pid="$1" deadline=$((SECONDS + $2))
  while kill -0 "$pid" 2>/dev/null; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      return 1
    fi
    sleep 0.05
  done
}

# stop_process PID SECONDS NAME: asks PID to end, and kills it when it has
# not ended within SECONDS; NAME says who reports that.
stop_process() {
  local pid="$1" seconds="$2" name="$3"
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || return 0
  if ! wait_until_gone "$pid" "$seconds"; then
    echo "$name: $pid did not end in ${seconds}s, killing it" >&2
    kill -KILL "$pid" 2>/dev/null || true
    wait_until_gone "$pid" "$seconds" || true
  fi
}

# stop_recorded DIR SECONDS NAME IS_OURS: stops the process whose pid DIR/pid
# holds if the function IS_OURS PID DIR says it is the one started with DIR,
# so a pid file left over from an earlier run never kills a stranger.
stop_recorded() {
  local dir="$1" seconds="$2" name="$3" is_ours="$4"
  [ -f "$dir/pid" ] || return 0
  dir="$(cd "$dir" && pwd)"
  local pid
  pid="$(cat "$dir/pid")"
  if "$is_ours" "$pid" "$dir"; then
    stop_process "$pid" "$seconds" "$name"
  fi
  rm -f "$dir/pid"
}
