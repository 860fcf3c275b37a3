#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the lab's journal page through its accessibility interface (AT-SPI),
as a screen reader would.

    accessibleJournal.py APPLICATION

Waits up to 20 s for APPLICATION's window, then prints one line per row of
the table "Записи журнала" ("row" and its cells, tab-separated), the
pupil's name ("pupil" and the field's text) and the results ("results" and
the label's accessible name). Exits with 1 when something is not found.
"""

import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from accessibleButtons import find, wait_for_window  # noqa: E402


def text_of(node):
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    window = wait_for_window(sys.argv[1])
    if window is None:
        print(f"no showing window of {sys.argv[1]}", file=sys.stderr)
        return 1

    table = find(window, lambda n: n.get_role() == Atspi.Role.TABLE and n.get_name() == "Записи журнала")
    pupil = find(window, lambda n: n.get_role() == Atspi.Role.TEXT and n.get_name() == "Фамилия и имя ученика")
    results = find(window, lambda n: (n.get_name() or "").startswith("Результаты:"))
    if table is None or pupil is None or results is None:
        print("the journal page's table, name field or results are missing", file=sys.stderr)
        return 1
    for row in range(Atspi.Table.get_n_rows(table)):
        cells = [Atspi.Table.get_accessible_at(table, row, column).get_name()
                 for column in range(Atspi.Table.get_n_columns(table))]
        print("\t".join(["row"] + cells))
    print(f"pupil\t{text_of(pupil)}")
    print(f"results\t{results.get_name()}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
