#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The teacher's view «Класс» by ear: Orca, on the test's own AT-SPI bus and
X display, reads a class folder's table while xdotool moves through it.

Two pupils hand in through the code «Сдать работу» runs (the program named by
INTERFERENCE_HAND_IN_PUPIL); the view, started with --class, is then read
cell by cell: Orca must say the pupil, the remark, the wavelength and v.
Without a server a local run skips (exit 77); under CI=true it fails.
Usage: orcaClassViewTest.py PROGRAM
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orcaSpeechTest import Listener, Orca, orca_turn  # noqa: E402
from screenReaderTest import AccessibilityBus, Failure, Lab, check, missing, prepared, run  # noqa: E402


class ClassView(Lab):
    """interference --class FOLDER on the test display."""

    def __init__(self, program, env, folder):
        self.data = tempfile.mkdtemp(prefix="interference-a11y-data-")
        self.env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_DATA_HOME=self.data)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.process = subprocess.Popen([program, "--class", folder], env=self.env)
        self.window = None

    def find_window(self):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            found = run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid), "--name", "Класс:"],
                        self.env)
            if found.returncode == 0 and found.stdout.split():
                self.window = found.stdout.split()[0]
                return
            time.sleep(0.2)
        raise Failure("the teacher's view did not show on the display")

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(10)
        shutil.rmtree(self.data, ignore_errors=True)


def main():
    setting = prepared(__doc__, ("orca", "xdotool", "dbus-send"))
    if not setting:
        return 2
    program, env, _ = setting
    hand_in = os.environ.get("INTERFERENCE_HAND_IN_PUPIL", "")
    if not os.path.exists("/usr/lib/speech-dispatcher-modules/sd_dummy"):
        missing("speech-dispatcher's dummy module is not installed")
    try:
        orca_turn()
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    others = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True).stdout
    if others.strip():
        missing(f"another Orca runs for this user (pid {' '.join(others.split())})")

    folder = tempfile.mkdtemp(prefix="interference-class-")
    bus = AccessibilityBus()
    orca = view = listener = None
    try:
        for pupil in ("1", "2"):
            handed = subprocess.run([hand_in, folder, pupil], capture_output=True, text=True, timeout=60)
            check(handed.returncode == 0, f"pupil {pupil} could not hand in: {handed.stdout}{handed.stderr}")
        orca = Orca(env, os.path.abspath("orca-class-debug.log"))
        orca.wait_ready()
        view = ClassView(program, env, folder)
        view.find_window()
        listener = Listener(orca, view)
        # Sorted by pupil: «Ученик 1» first. Down the first column and back,
        # then along the first row.
        listener.press(["Down"], [r"Ученик 2"])
        listener.press(["Up"], [r"Ученик 1"])
        listener.press(["Right"], [r"9 Б"])
        listener.press(["Right"], [r"в порядке"])
        for _ in range(3):
            listener.press(["Right"], [])
        listener.press(["Right"], [r"83,0 ± 0,0"])
        # A row read whole on the way down: pupil, remark, λ and v.
        listener.press(["Down"], [r"^Ученик 2", r"^в порядке", r"^83,0 ± 0,0", r"^332,0"])
        print("ok: the class table by ear")
        return 0
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    finally:
        if listener:
            listener.print_transcript()
        if view:
            view.stop()
        if orca:
            orca.stop()
        bus.stop()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
