#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes a pseudo-translation of every text lupdate finds in the sources:
each becomes itself in ⟦ ⟧, so that a text shown without the marks did not
pass through the translation. Writes OUT/interference_pseudo.qm.
Arguments: lrelease, OUT, then lupdate and its arguments as the
update_translations target runs it (without -ts)."""

import pathlib
import subprocess
import sys
import xml.etree.ElementTree as ET


def main():
    lrelease, out, lupdate = sys.argv[1], pathlib.Path(sys.argv[2]), sys.argv[3:]
    # lupdate takes the language from the name of a file it makes.
    fresh = out / "fresh" / "interference_en.ts"
    fresh.parent.mkdir(parents=True, exist_ok=True)
    fresh.unlink(missing_ok=True)
    subprocess.run(lupdate + ["-ts", str(fresh)], check=True)
    tree = ET.parse(fresh)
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
