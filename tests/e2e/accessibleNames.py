#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lists what a program's window shows through its accessibility interface
(AT-SPI), as a screen reader would read it.

    accessibleNames.py [--roles-and-texts] APPLICATION

Waits up to 20 s for APPLICATION's window to show, as accessibleButtons.py
does, then prints the accessible name of every showing object in it, one a
line. With --roles-and-texts each line is the object's role, name and text
(what an edit holds or a label shows), separated by tabs, and objects
without a name are listed too. Exits with 1 when the window is not found.
"""

import sys
import time

from accessibleButtons import WAIT_S, Atspi, find_application, showing_window


def text_of(node):
    if "Text" not in node.get_interfaces():
        return ""
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def described(node):
    parts = (node.get_role_name(), node.get_name() or "", text_of(node))
    return "\t".join(part.replace("\n", " ").replace("\t", " ") for part in parts)


def names(node, roles_and_texts):
    if not node.get_state_set().contains(Atspi.StateType.SHOWING):
        return
    if roles_and_texts:
        yield described(node)
    elif node.get_name():
        yield node.get_name()
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield from names(child, roles_and_texts)


def main():
    arguments = sys.argv[1:]
    roles_and_texts = arguments[:1] == ["--roles-and-texts"]
    if roles_and_texts:
        arguments = arguments[1:]
    if len(arguments) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    application_name = arguments[0]
    deadline = time.monotonic() + WAIT_S
    while True:
        application = find_application(application_name)
        window = showing_window(application) if application is not None else None
        if window is not None:
            break
        if time.monotonic() >= deadline:
            print(f"no showing window of {application_name}", file=sys.stderr)
            return 1
        time.sleep(0.1)
    for line in names(window, roles_and_texts):
        print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
