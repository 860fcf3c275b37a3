#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one test sealed from the machine it runs on: every lab the test
# starts, in its own process or as a program, finds the user's and the
# class's folders of this test alone, never the machine's:
#   HOME             a fresh folder (its Documents too)
#   XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME, XDG_STATE_HOME  in it
#   XDG_CONFIG_DIRS  an empty folder, so that a class file in /etc/xdg is
#                    not read; a test about the class file plants its own
#   PATH             first a calculator of the test's own, which notes its
#                    start in $INTERFERENCE_TEST_CALCULATOR_LOG and ends at
#                    once, so that a calculator the machine has is not opened
# A test that needs a folder of its own elsewhere still sets it. When the
# test is over, a program it left running (a process still carrying this
# test's seal) is named and ended. CTest puts it before each test program
# (tests/CMakeLists.txt).
#
#   tests/support/sealedTest.sh PROGRAM ARGUMENTS...
set -uo pipefail

seal=$(mktemp -d "${TMPDIR:-/tmp}/interference-test.XXXXXX") || exit 1
mkdir -p "$seal/home/.config" "$seal/home/.local/share" "$seal/home/.cache" "$seal/home/.local/state" \
  "$seal/config-dirs" "$seal/bin"
cat > "$seal/bin/gnome-calculator" <<'EOF'
#!/bin/sh
echo "$$" >> "$INTERFERENCE_TEST_CALCULATOR_LOG"
EOF
chmod +x "$seal/bin/gnome-calculator"

export INTERFERENCE_TEST_SEAL=$seal
export INTERFERENCE_TEST_CALCULATOR_LOG=$seal/calculator-starts
export HOME=$seal/home
export XDG_CONFIG_HOME=$HOME/.config
export XDG_DATA_HOME=$HOME/.local/share
export XDG_CACHE_HOME=$HOME/.cache
export XDG_STATE_HOME=$HOME/.local/state
export XDG_CONFIG_DIRS=$seal/config-dirs
export PATH=$seal/bin:$PATH

"$@"
status=$?

# What the test left running: processes whose environment still names this
# seal (a program a test cleared the environment of is not seen).
left=()
for environ in $(grep -lzxF "INTERFERENCE_TEST_SEAL=$seal" /proc/[0-9]*/environ 2>/dev/null); do
  pid=${environ#/proc/}
  left+=("${pid%/environ}")
done
if [ ${#left[@]} -gt 0 ]; then
  for pid in "${left[@]}"; do
    echo "sealedTest: the test left $(tr '\0' ' ' 2>/dev/null < "/proc/$pid/cmdline") (pid $pid) running; ending it" >&2
  done
  kill -KILL "${left[@]}" 2>/dev/null
fi

rm -rf "$seal"
exit "$status"
