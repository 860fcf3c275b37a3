#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Each translation of the build tree is made by one rule. Two rules for one
.qm file run in parallel in a parallel build, and whatever embeds the file
may read it half-written: the lab then starts without that language.
Reads the generated build files (Makefiles or Ninja) of the tree given."""

import collections
import pathlib
import re
import shlex
import sys

QM_OUTPUT = re.compile(r"\blrelease\b.*\s-qm\s+(\S+)")


def rule_files(tree):
    ninja = tree / "build.ninja"
    if ninja.exists():
        return [ninja]
    # The targets of the present configuration: a target since removed may
    # have left its folder behind.
    targets = (tree / "CMakeFiles" / "TargetDirectories.txt").read_text().split()
    return [pathlib.Path(target) / "build.make" for target in targets
            if (pathlib.Path(target) / "build.make").exists()]


def rules_by_output(tree):
    """Every .qm file, with the build file of each rule that makes it."""
    rules = collections.defaultdict(list)
    for path in rule_files(tree):
        for line in path.read_text(errors="replace").splitlines():
            match = QM_OUTPUT.search(line)
            if match:
                rules[shlex.split(match.group(1))[0]].append(str(path.relative_to(tree)))
    return rules


def main():
    tree = pathlib.Path(sys.argv[1]).resolve()
    rules = rules_by_output(tree)
    if not rules:
        print(f"no rule of {tree} makes a .qm file: the check reads the wrong files")
        return 1
    twice = {qm: where for qm, where in rules.items() if len(where) > 1}
    for qm, where in twice.items():
        print(f"{qm} is made by {len(where)} rules: {', '.join(where)}")
    return 1 if twice else 0


if __name__ == "__main__":
    sys.exit(main())
