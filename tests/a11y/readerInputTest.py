#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader (or any AT-SPI client) may send the lab, and what the
lab makes of it: the microphone's Value interface and the answer field's
EditableText interface, over the real AT-SPI stack on the test display.

  value  out-of-range, huge and non-finite values put the microphone at the
         rail's nearer end, or leave it where it is (NaN);
  text   text set or inserted through EditableText meets the rule a typed
         key meets, and the field's length cap.

Without a server a local run skips (exit 77); under CI=true it fails.
Usage: readerInputTest.py PROGRAM
"""

import math
import re
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from screenReaderTest import (AccessibilityBus, Failure, Lab, Reader, check,  # noqa: E402
                              prepared)

# (value sent, place the microphone must take, its shift along the rail;
# None: where it was)
VALUES = [
    (387, 387),
    (math.inf, 709),
    (-math.inf, 0),
    (3e9, 709),
    (2147483647, 709),
    (-2147483648, 0),
    (math.nan, None),
    (400.4, 400),
]

# (operation on the answer field, its text after)
EDITS = [
    (lambda t: t.setTextContents("abc;rm -rf"), ""),
    (lambda t: t.setTextContents("33.5"), "33,5"),
    (lambda t: t.insertText(0, "x", 1), "33,5"),
    (lambda t: t.insertText(2, ",", 1), "33,5"),
    (lambda t: t.insertText(4, "7", 1), "33,57"),
    (lambda t: t.deleteText(2, 5), "33"),
    (lambda t: t.setTextContents("1" * 32767), "1" * 8),
    (lambda t: t.setTextContents(""), ""),
]


def expect_value_rule(reader):
    slider = reader.find("slider", re.compile("Микрофон.*"))
    value = slider.queryValue()
    for sent, place in VALUES:
        before = value.currentValue
        value.currentValue = sent
        if place is None:
            reader.pump(1.0)
            check(value.currentValue == before, f"{sent} moved the microphone from {before} to {value.currentValue}")
        else:
            reader.wait(lambda: value.currentValue == place,
                        f"{sent} did not put the microphone at {place} (it is at {value.currentValue})", 5)


def expect_text_rule(reader):
    field = reader.find("text", "Длина волны, см")
    editable = field.queryEditableText()
    for number, (edit, expected) in enumerate(EDITS):
        edit(editable)
        reader.pump(0.2)
        text = reader.text_of(field)
        check(text == expected, f"edit {number}: the field holds {text[:40]!r}, not {expected!r}")


def main():
    setting = prepared(__doc__, ())
    if not setting:
        return 2
    program, env, server = setting
    bus = AccessibilityBus()
    lab = None
    try:
        reader = Reader()
        lab = Lab(program, dict(env, PULSE_SERVER=server))
        reader.find_app(lab.process.pid)
        bench = reader.find("push button", "Эксперимент")
        reader.press(bench)
        reader.wait(lambda: reader.has(reader.find("frame", "Стенд для опыта"), reader.pyatspi.STATE_SHOWING),
                    "the bench page did not show")
        failures = []
        for name, check_rule in (("value", expect_value_rule), ("text", expect_text_rule)):
            try:
                check_rule(reader)
                print(f"ok: {name}")
            except Failure as failure:
                failures.append(name)
                print(f"FAILED: {name}: {failure}")
        check(lab.process.poll() is None, f"the lab ended with {lab.process.returncode}")
        return 1 if failures else 0
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    finally:
        if lab:
            lab.stop()
        bus.stop()


if __name__ == "__main__":
    sys.exit(main())
