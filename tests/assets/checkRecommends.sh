#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What installing the package with apt pulls in on a bare Debian machine,
# simulated with apt-get -s. apt installs the first alternative of each
# Recommends, so the first calculator named must be the one that adds the
# fewest packages to the lab and its other recommendations, and no more than
# a handful; apt must install it and no other calculator.
# usage: checkRecommends.sh PACKAGE WORK_DIR
set -euo pipefail
package=$(realpath "$1")
work=$2
rm -rf "$work"
mkdir -p "$work"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# shellcheck source=bareMachine.sh
. "$(dirname "$0")/bareMachine.sh"
bare_machine "$work"

# The most packages the first calculator may add.
most_added=5

# The packages apt-get -s would unpack for these arguments.
installs() {
  apt-get install -s "$@" | sed -n 's/^Inst \([^ ]*\) .*/\1/p' | sort -u
}

# A relation field as names, one group of alternatives a line, versions dropped.
relation_groups() {
  dpkg-deb --field "$package" "$1" | tr ',' '\n' | sed -e 's/([^)]*)//g' -e 's/ //g' -e '/^$/d'
}

calculators=""
others=""
while read -r group; do
  if [[ $group == *"|"* ]]; then
    calculators=${group//|/ }
  else
    others+=" $group"
  fi
done < <(relation_groups Recommends)
[ -n "$calculators" ] || fail "the package recommends no calculator"
read -r first _ <<<"$calculators"

# The lab, its other recommendations, and each calculator on top of them.
depends=$(relation_groups Depends | sed 's/|.*//' | tr '\n' ' ')
# shellcheck disable=SC2086
installs $depends $others >"$work/without-calculator"
lightest=""
for calculator in $calculators; do
  # shellcheck disable=SC2086
  installs $depends $others "$calculator" >"$work/with-$calculator"
  added=$(comm -13 "$work/without-calculator" "$work/with-$calculator" | wc -l)
  echo "$calculator adds $added packages to the lab"
  if [ -z "$lightest" ] || [ "$added" -lt "$lightest_added" ]; then
    lightest=$calculator lightest_added=$added
  fi
  [ "$calculator" = "$first" ] && first_added=$added
done
[ "$lightest" = "$first" ] || fail "apt would install $first ($first_added packages), but $lightest adds only $lightest_added"
[ "$first_added" -le "$most_added" ] || fail "$first adds $first_added packages, more than $most_added"

# The package itself, as apt installs it.
installs "$package" >"$work/package"
echo "the package: $(wc -l <"$work/package") packages on a bare machine"
grep -qx "$first" "$work/package" || fail "apt would not install the calculator $first"
for calculator in $calculators; do
  if [ "$calculator" != "$first" ] && grep -qx "$calculator" "$work/package"; then
    fail "apt would install the calculator $calculator beside $first"
  fi
done
extra=$(comm -13 "$work/without-calculator" "$work/package" | grep -vx interference || true)
[ "$(grep -c . <<<"$extra")" -le "$most_added" ] ||
  fail "the package pulls in more than the lab, its recommendations and $first: ${extra//$'\n'/ }"
