#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lists what a program's window shows through its accessibility interface
(AT-SPI), as a screen reader would read it.

    accessibleNames.py APPLICATION

Waits up to 20 s for APPLICATION's window to show, as accessibleButtons.py
does, then prints the accessible name of every showing object in it, one a
line. Exits with 1 when the window is not found.
"""

import sys
import time

from accessibleButtons import WAIT_S, Atspi, find_application, showing_window


def names(node):
    if not node.get_state_set().contains(Atspi.StateType.SHOWING):
        return
    if node.get_name():
        yield node.get_name()
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield from names(child)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    deadline = time.monotonic() + WAIT_S
    while True:
        application = find_application(sys.argv[1])
        window = showing_window(application) if application is not None else None
        if window is not None:
            break
        if time.monotonic() >= deadline:
            print(f"no showing window of {sys.argv[1]}", file=sys.stderr)
            return 1
        time.sleep(0.1)
    for name in names(window):
        print(name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
