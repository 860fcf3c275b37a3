#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The committed translations are up to date: lupdate over the sources
leaves them as they are, and every text in them is translated, none left
unfinished or kept after its source went.
Arguments: the committed translations' folder, then lupdate and its
arguments as the update_translations target runs it (without -ts)."""

import pathlib
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def main():
    committed, lupdate = pathlib.Path(sys.argv[1]), sys.argv[2:]
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        for ts in sorted(committed.glob("*.ts")):
            updated = pathlib.Path(scratch) / ts.name
            shutil.copyfile(ts, updated)
            subprocess.run(lupdate + ["-ts", str(updated)], check=True)
            if updated.read_bytes() != ts.read_bytes():
                diff = subprocess.run(["diff", "-u", str(ts), str(updated)], capture_output=True, text=True)
                problems.append(f"{ts.name} is not what lupdate makes of the sources "
                                f"(build the update_translations target):\n{diff.stdout}")
            for message in ET.parse(ts).iter("message"):
                kind = message.find("translation").get("type")
                if kind:
                    problems.append(f"{ts.name}: {kind}: {message.find('source').text!r}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
