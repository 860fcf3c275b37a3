#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes a pseudo-translation of every text lupdate finds in the sources:
each becomes itself in ⟦ ⟧, so that a text shown without the marks did not
pass through the translation. Writes OUT/interference_pseudo.qm.
Arguments: the update script, lrelease, OUT."""

import pathlib
import subprocess
import sys
import xml.etree.ElementTree as ET


def main():
    script, lrelease, out = pathlib.Path(sys.argv[1]), sys.argv[2], pathlib.Path(sys.argv[3])
    fresh = out / "fresh"
    subprocess.run([str(script), "--into", str(fresh)], check=True)
    tree = ET.parse(fresh / "interference_en.ts")
    for message in tree.iter("message"):
        source = message.find("source").text or ""
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        forms = translation.findall("numerusform")
        for form in forms:
            form.text = f"⟦{source}⟧"
        if not forms:
            translation.text = f"⟦{source}⟧"
    pseudo = out / "interference_pseudo.ts"
    tree.write(pseudo, encoding="utf-8", xml_declaration=True)
    subprocess.run([lrelease, "-silent", str(pseudo), "-qm", str(out / "interference_pseudo.qm")], check=True)


if __name__ == "__main__":
    main()
