#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on this machine made into a school's: a class file in
# /etc/xdg/interference/ that hides the frequency, grades the answers, picks
# the other sound model and phase, and locks it all; and a calculator on
# PATH that stays open, as galculator does. The tests keep to folders of
# their own and to a calculator of their own, so neither may change what
# they see: the command's status is the script's, and it fails when a test
# started the machine's calculator.
#
#   scripts/school-machine.sh ctest --preset plain
#
# The class file is planted in a mount namespace of the command's own, so the
# machine's /etc/xdg stays as it is; that takes root (CI runs as root).
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
  echo "school-machine: planting a class file in /etc/xdg takes root" >&2
  exit 1
fi

if [ "${1:-}" != --inside ]; then
  [ $# -gt 0 ] || { echo "usage: scripts/school-machine.sh COMMAND..." >&2; exit 2; }
  machine=$(mktemp -d /tmp/interference-school.XXXXXX)
  trap 'rm -rf "$machine"' EXIT
  status=0
  unshare --mount --propagation private "$0" --inside "$machine" "$@" || status=$?
  if [ -s "$machine/calculator-starts" ]; then
    echo "school-machine: a test started the machine's calculator ($(wc -l < "$machine/calculator-starts") times)" >&2
    xargs kill 2>/dev/null < "$machine/calculator-starts"
    [ "$status" -ne 0 ] || status=1
  fi
  exit "$status"
fi

machine=$2
shift 2

# /etc/xdg as it is, with the class's file in it. Its report folder is in
# the scratch folder, since a lab that did read the file would make it.
cp -a /etc/xdg/. "$machine/xdg/" 2>/dev/null || mkdir -p "$machine/xdg"
mkdir -p "$machine/xdg/interference"
cat > "$machine/xdg/interference/interference.conf" <<EOF
[teacher]
soundModel=physical
phase=antiphase
leftLevel=50
rightLevel=70
hiddenFrequency=true
gradeAnswer=true
tolerance=3
locked=true

[journal]
reportFolder=$machine/class-reports
EOF
mount --bind "$machine/xdg" /etc/xdg

# The first calculator the lab looks for, staying open as a real one does;
# each start is noted.
mkdir -p "$machine/bin"
cat > "$machine/bin/gnome-calculator" <<EOF
#!/bin/sh
echo \$\$ >> "$machine/calculator-starts"
exec sleep 300
EOF
chmod +x "$machine/bin/gnome-calculator"
export PATH="$machine/bin:$PATH"

exec "$@"
