#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The committed translations are up to date: lupdate over the sources
leaves them as they are, and every text in them is translated, none left
unfinished or kept after its source went. Run with the update script's path."""

import pathlib
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def main():
    script = pathlib.Path(sys.argv[1])
    committed = script.parent.parent / "translations"
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        subprocess.run([str(script), "--into", scratch], check=True)
        for ts in sorted(committed.glob("*.ts")):
            updated = pathlib.Path(scratch) / ts.name
            if updated.read_bytes() != ts.read_bytes():
                diff = subprocess.run(["diff", "-u", str(ts), str(updated)], capture_output=True, text=True)
                problems.append(f"{ts.name} is not what lupdate makes of the sources "
                                f"(run scripts/update-translations.sh):\n{diff.stdout}")
            for message in ET.parse(ts).iter("message"):
                kind = message.find("translation").get("type")
                if kind:
                    problems.append(f"{ts.name}: {kind}: {message.find('source').text!r}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
