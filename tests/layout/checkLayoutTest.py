#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The layout check on small made-up trees: each forbidden use is caught,
whichever way it is written, and the uses the rules leave open pass."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).with_name("checkLayout.py")

# A tree where every folder keeps to itself and the window uses the rest.
CLEAN_TREE = {
    "lab/labState.h": "#pragma once\n",
    "lab/labState.cpp": '#include "labState.h"\n#include <cstdint>\n',
    "tone/serviceThread.h": "#pragma once\n#include <atomic>\n",
    "tone/detail/block.h": '#include "../serviceThread.h"\n',
    "platform/screenMode.h": "#pragma once\n#include <QGuiApplication>\n",
    "platform/calculator.cpp": '#include "screenMode.h"\n',
    "window/mainUnit.h": '#include "labState.h"\n#include "serviceThread.h"\n#include "screenMode.h"\n',
    "window/main.cpp": '#include "form/mainUnit.h"\n',
    "window/form/mainUnit.h": '#include "journal/journalPage.h"\n#include "labState.h"\n',
    "window/form/form1Window.cpp": '#include "form/mainUnit.h"\n#include "controls/groupBox.h"\n',
    "window/journal/journalPage.h": "#pragma once\n",
    "window/journal/journalPage.cpp": '#include "journal/journalPage.h"\n#include "controls/groupBox.h"\n',
    "window/settings/settingsDialog.cpp": '#include "controls/groupBox.h"\n',
    "window/controls/groupBox.h": "#pragma once\n",
    "assets/pictureResources.h": "#pragma once\n",
}
# Folder, target, everything it links, what it links for its users.
CLEAN_LINKS = [
    ("lab", "lab", "", ""),
    ("tone", "tone", "ALSA::ALSA", ""),
    ("platform", "platform", "Qt6::Core;$<LINK_ONLY:X11::X11>", "$<LINK_ONLY:X11::X11>"),
    ("window", "window", "lab;tone;platform;assets;Qt6::Widgets", "lab"),
    ("window", "interference", "window;form", ""),
    ("window/controls", "controls", "Qt6::Widgets", "Qt6::Widgets"),
    ("window/journal", "journal", "lab;controls", "lab;$<LINK_ONLY:controls>"),
    ("window/settings", "settings", "controls", "$<LINK_ONLY:controls>"),
    ("window/form", "form", "lab;journal;settings;controls", "lab;journal;$<LINK_ONLY:settings>;$<LINK_ONLY:controls>"),
    ("assets", "assets", "Qt6::Gui", ""),
]


def run_check(files=None, links=None):
    tree = dict(CLEAN_TREE, **(files or {}))
    with tempfile.TemporaryDirectory() as scratch:
        root = pathlib.Path(scratch)
        for name, text in tree.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)
        links_file = root / "links.txt"
        links_file.write_text("".join("\t".join(row) + "\n" for row in (links or CLEAN_LINKS)))
        arguments = [sys.executable, str(CHECK), str(root), str(links_file)]
        return subprocess.run(arguments, capture_output=True, text=True)


def with_links(**changed):
    """The clean links with some targets' changed: a string for both lists,
    or a pair (everything, for its users)."""
    rows = []
    for folder, target, linked, interface in CLEAN_LINKS:
        change = changed.get(target, (linked, interface))
        rows.append((folder, target, *((change, change) if isinstance(change, str) else change)))
    return rows


class LayoutCheck(unittest.TestCase):
    def test_a_clean_tree_passes(self):
        result = run_check()
        self.assertEqual((result.returncode, result.stdout), (0, ""))

    def test_each_forbidden_include_is_caught(self):
        cases = [
            ("lab/answers.cpp", '#include "mainUnit.h"\n', "lab/ must not use window/"),
            ("lab/answers.cpp", "#include <serviceThread.h>\n", "lab/ must not use tone/"),
            ("tone/toneSynthesis.cpp", '  #  include "labState.h"\n', "tone/ must not use lab/"),
            ("tone/toneSynthesis.cpp", '#include "pictureResources.h"\n', "tone/ must not use assets/"),
            ("platform/oneLab.cpp", '#include "../window/mainUnit.h"\n', "platform/ must not use window/"),
            ("platform/oneLab.cpp", '#include "tone/serviceThread.h"\n', "platform/ must not use tone/"),
            ("platform/oneLab.h", '#include "detail/block.h"\n', "platform/ must not use tone/"),
        ]
        for source, text, problem in cases:
            with self.subTest(source=source, text=text):
                result = run_check(files={source: text})
                self.assertEqual(result.returncode, 1)
                self.assertIn(problem, result.stdout)
                self.assertIn(f"{source}:1", result.stdout)

    def test_uses_the_rules_leave_open_pass(self):
        result = run_check(files={"platform/oneLab.cpp": '#include "labState.h"\n'})
        self.assertEqual((result.returncode, result.stdout), (0, ""))

    def test_each_forbidden_link_is_caught_also_through_another_target(self):
        cases = [
            (with_links(lab="tone"), "CMake: lab -> tone: lab/ must not use tone/"),
            (with_links(platform="Qt6::Gui;$<LINK_ONLY:window>"), "platform/ must not use window/"),
            (with_links(tone="assets", assets="lab"), "CMake: tone -> assets -> lab: tone/ must not use lab/"),
        ]
        for links, problem in cases:
            with self.subTest(problem=problem):
                result = run_check(links=links)
                self.assertEqual(result.returncode, 1)
                self.assertIn(problem, result.stdout)

    def test_the_journal_and_the_settings_never_use_the_form(self):
        cases = [
            ({"window/journal/journalPage.cpp": '#include "form/mainUnit.h"\n'},
             ["window/journal/journalPage.cpp:1", "window/journal/ must not use window/form/"]),
            ({"window/settings/settingsDialog.cpp": '#include "../form/form1Window.cpp"\n'},
             ["window/settings/settingsDialog.cpp:1", "window/settings/ must not use window/form/"]),
        ]
        for files, problems in cases:
            with self.subTest(files=files):
                result = run_check(files=files)
                self.assertEqual(result.returncode, 1)
                for problem in problems:
                    self.assertIn(problem, result.stdout)
        result = run_check(links=with_links(controls="Qt6::Widgets;form"))
        self.assertEqual(result.returncode, 1)
        self.assertIn("CMake: settings -> controls -> form: window/settings/ must not use window/form/", result.stdout)
        self.assertIn("CMake: journal -> controls -> form: window/journal/ must not use window/form/", result.stdout)

    def test_only_the_form_and_the_programs_main_include_the_forms_header(self):
        for source in ("window/controls/groupBox.h", "window/journal/journalPage.cpp", "window/mainUnit.h"):
            with self.subTest(source=source):
                result = run_check(files={source: '#include "form/mainUnit.h"\n'})
                self.assertEqual(result.returncode, 1)
                self.assertIn(f"{source}:1: includes form/mainUnit.h: only window/form/ includes", result.stdout)

    def test_only_the_form_finds_its_controls_among_children(self):
        result = run_check(files={"window/journal/journalPage.cpp": 'auto *e = form.findChild<QLineEdit *>("Ed_o");\n'})
        self.assertEqual(result.returncode, 1)
        self.assertIn("window/journal/journalPage.cpp:1: finds a child: only window/form/", result.stdout)
        result = run_check(files={"window/form/form1Window.cpp": 'auto *e = findChildren <QWidget *>();\n'})
        self.assertEqual((result.returncode, result.stdout), (0, ""))

    def test_a_room_links_another_for_its_users_exactly_when_its_headers_include_it(self):
        cases = [
            (with_links(journal=("lab;controls", "lab;controls")),
             "CMake: journal links window/controls/ PUBLIC, though no header of window/journal/ includes it"),
            (with_links(form=("lab;journal;settings;controls",
                              "lab;$<LINK_ONLY:journal>;$<LINK_ONLY:settings>;$<LINK_ONLY:controls>")),
             "window/form/mainUnit.h:1: a header of window/form/ includes window/journal/, which form links PRIVATE"),
        ]
        for links, problem in cases:
            with self.subTest(problem=problem):
                result = run_check(links=links)
                self.assertEqual(result.returncode, 1)
                self.assertIn(problem, result.stdout)


if __name__ == "__main__":
    unittest.main()
