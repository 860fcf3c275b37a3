#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Presses a program's buttons through its accessibility interface (AT-SPI),
as a screen reader would; on a compositor without input devices it is the one
way to reach them.

    accessibleButtons.py APPLICATION BUTTON...

Waits up to 20 s for APPLICATION (by its accessible name) on the AT-SPI bus
that the session bus of DBUS_SESSION_BUS_ADDRESS leads to, and for its window
to show, printing "showing"; then presses each BUTTON, the first one found by
that name, in the order given, printing "pressed NAME" after each. Exits with
1 when the application, its window or a button is not found.
"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

WAIT_S = 20


def find_application(name):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is not None and application.get_name() == name:
            return application
    return None


def showing_window(application):
    for index in range(application.get_child_count()):
        window = application.get_child_at_index(index)
        if window is not None and window.get_state_set().contains(Atspi.StateType.SHOWING):
            return window
    return None


def find(node, test):
    """The first object under node, node included, that passes test."""
    if test(node):
        return node
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        found = find(child, test) if child is not None else None
        if found is not None:
            return found
    return None


def find_button(node, name):
    return find(node, lambda n: n.get_role() == Atspi.Role.PUSH_BUTTON and n.get_name() == name)


def wait_for_window(application_name):
    """The application's showing window, once there within WAIT_S; or None."""
    deadline = time.monotonic() + WAIT_S
    while True:
        application = find_application(application_name)
        window = showing_window(application) if application is not None else None
        if window is not None or time.monotonic() >= deadline:
            return window
        time.sleep(0.1)


def press(button):
    # A button's first action is its press.
    return button.get_n_actions() > 0 and button.do_action(0)


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    application_name, buttons = sys.argv[1], sys.argv[2:]
    window = wait_for_window(application_name)
    if window is None:
        print(f"no showing window of {application_name}", file=sys.stderr)
        return 1
    print("showing", flush=True)
    for name in buttons:
        button = find_button(window, name)
        if button is None or not press(button):
            print(f"no button {name} to press", file=sys.stderr)
            return 1
        print(f"pressed {name}", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
