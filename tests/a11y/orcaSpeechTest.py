#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The whole exercise by ear: Orca itself, on the test's own AT-SPI bus and
X display, hears the lab while xdotool presses the keys.

Orca writes what it would say to its --debug-file as "SPEECH OUTPUT:" lines.
It writes that file through a block buffer unless the file is a terminal, so
the file given is the far end of a pseudo-terminal whose lines this test
reads, and timestamps, as they come. Speech goes to speech-dispatcher's dummy
module, started by Orca from a private configuration; no sound device is
needed for what Orca says. The lab itself plays to the private PulseAudio
server.

Each step is a key and what Orca must say within a second of it, once.
Without a server a local run skips (exit 77); under CI=true it fails.
Usage: orcaSpeechTest.py PROGRAM
"""

import fcntl
import os
import pty
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from screenReaderTest import (AccessibilityBus, Failure, Lab, Reader, check,  # noqa: E402
                              end, missing, prepared)

# How soon what a key causes must be said, and how long after that a second
# saying of it would still count as the same key's. Under a sanitizer the lab
# runs several times slower: there the test checks what is said, and once,
# within a longer wait, and not how soon.
SPEED_CHECKED = os.environ.get("INTERFERENCE_SPEED_CHECKED", "1") == "1"
SPOKEN_WITHIN_S = 1.0 if SPEED_CHECKED else 2.5
QUIET_AFTER_S = 0.8

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(?:voice=\S+)?\s*\{")


class Orca:
    """Orca with a private home, its debug log read line by line."""

    def __init__(self, env, log_path):
        # The whole log is kept for the reader of a failure.
        self.log = open(log_path, "wb")
        self.home = tempfile.mkdtemp(prefix="orca-home-")
        config = os.path.join(self.home, ".config")
        os.makedirs(os.path.join(config, "speech-dispatcher"))
        with open(os.path.join(config, "speech-dispatcher", "speechd.conf"), "w") as conf:
            conf.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n')
        runtime = os.path.join(self.home, "runtime")
        os.mkdir(runtime, 0o700)
        # speech-dispatcher's socket goes into the runtime folder.
        self.env = dict(env, HOME=self.home, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=runtime,
                        XDG_DATA_HOME=os.path.join(self.home, ".local", "share"), LANG="ru_RU.UTF-8")
        self.lines = []  # (monotonic time, text)
        self.lock = threading.Lock()
        # The near end stays open here too: with no one holding the far
        # end, as before Orca opens it, reading would fail at once.
        self.master, self.slave = pty.openpty()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        # Without --replace, which would kill every Orca of this user, a
        # blind user's own among them.
        self.process = subprocess.Popen(["orca", f"--debug-file={os.ttyname(self.slave)}"],
                                        env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            now = time.monotonic()
            self.log.write(chunk)
            self.log.flush()
            pending += chunk
            *complete, pending = pending.split(b"\n")
            with self.lock:
                for line in complete:
                    match = SPEECH.search(line.decode("utf-8", "replace"))
                    if match:
                        self.lines.append((now, match.group(1)))

    def said_since(self, since):
        """What Orca said since then, without its echo of the keys
        themselves, which ends in a space ("табуляция ")."""
        with self.lock:
            return [(t, text) for t, text in self.lines if t >= since and not text.endswith(" ")]

    def wait_ready(self):
        """Orca greets once its speech is up."""
        deadline = time.monotonic() + 30
        while not self.said_since(0):
            check(self.process.poll() is None, f"Orca ended with {self.process.returncode}")
            check(time.monotonic() < deadline, "Orca said nothing within 30 s of its start")
            time.sleep(0.1)

    def stop(self):
        end(self.process, 10)
        # speech-dispatcher, started by Orca for this home, ends with its
        # socket's folder gone and its idle timeout; its socket is ours.
        shutil.rmtree(self.home, ignore_errors=True)
        os.close(self.slave)
        os.close(self.master)
        self.reader.join(5)
        self.log.close()


def transcript(said):
    return " | ".join(text for _, text in said)


class Listener:
    """Keys to the lab, and what Orca says after each."""

    def __init__(self, orca, lab):
        self.orca = orca
        self.lab = lab
        self.spoken = []  # the whole transcript, key by key, for the log

    def press(self, keys, expected, hold=None):
        """Presses the keys (or holds one for `hold` seconds) and checks that
        Orca says each of the expected patterns within SPOKEN_WITHIN_S of the
        last key, and once. Returns what it said."""
        if hold is None:
            self.lab.keys(*keys)
        else:
            self.lab.hold(keys[0], hold)
        sent = time.monotonic()
        time.sleep(SPOKEN_WITHIN_S + QUIET_AFTER_S)
        said = self.orca.said_since(sent - 0.2 if hold is None else sent - hold)
        self.spoken.append((" ".join(keys), transcript(said)))
        for pattern in expected:
            hits = [(t, text) for t, text in said if re.search(pattern, text)]
            check(hits, f"after {' '.join(keys)} Orca did not say {pattern!r}; it said: {transcript(said)!r}")
            check(not SPEED_CHECKED or hits[0][0] - sent <= SPOKEN_WITHIN_S,
                  f"after {' '.join(keys)} Orca said {pattern!r} only {hits[0][0] - sent:.2f} s later")
            check(len(hits) == 1, f"after {' '.join(keys)} Orca said {pattern!r} {len(hits)} times: "
                  f"{transcript(said)!r}")
        return said

    def print_transcript(self):
        """What Orca said, key by key, for the test's log."""
        print("What Orca said, key by key:")
        for keys, said in self.spoken:
            print(f"  {keys[:60]:60} → {said}")

    def tab_to(self, name, key="Tab"):
        """Tabs on until Orca names the control; each stop is spoken."""
        for _ in range(30):
            said = self.press([key], [])
            check(said, f"{key} moved on in silence")
            if any(text.startswith(name) for _, text in said):
                return
        raise Failure(f"{key} did not reach {name!r}")


def field_text(reader, name):
    return reader.text_of(reader.find("text", name))


def exercise(listener, reader):
    """The exercise by keys alone, as a pupil does it by ear."""
    press = listener.press
    listener.lab.find_window()
    listener.tab_to("Эксперимент")
    press(["space"], [])
    listener.tab_to("Генератор: выключен")
    press(["space"], ["Генератор: включён"])
    listener.tab_to("Частота 1000 Гц")
    press(["space"], ["^выбрано"])
    # The arrows walk the row and choose: 800 Hz, and back to 1000 Hz.
    press(["Left"], ["^Частота 800 Гц", "^выбрано"])
    press(["Right"], ["^Частота 1000 Гц", "^выбрано"])
    press(["Down"], ["^Частота 400 Гц", "^выбрано"])
    press(["Up"], ["^Частота 1000 Гц", "^выбрано"])

    listener.tab_to("Микрофон, смещение 0 см")
    for keys, place in ((["Right"], 1), (["Right"], 2), (["shift+Right"], 12), (["End"], 709),
                        (["Home"], 0), (["shift+Left"], None), (["Right"], 1)):
        press(keys, [f"^{place}$"] if place is not None else [])
    # A quick run of keys is told once, at its end; one more step stops at a
    # maximum, told with the order the lab gives there.
    press(["Left"] + ["shift+Right"] * 38 + ["Right"] * 6, ["^386$"])
    said = press(["Right"], ["^387$", r"Максимум, номер \d+"])
    order = field_text(reader, "Номер максимума")
    check(any(f"Максимум, номер {order}" in text for _, text in said),
          f"Orca said {transcript(said)!r}, while the order field holds {order!r}")
    # Held, the key moves on with the repeat and is told once, at its release.
    said = press(["Right"], [r"^\d+$"], hold=1.5)
    check(int(said[-1][1]) > 390, f"holding → moved the microphone only to {said[-1][1]}")

    left = field_text(reader, "Длина хода левой волны, см")
    right = field_text(reader, "Длина хода правой волны, см")
    check(left and right, "the path lengths are empty")
    listener.tab_to("Проверить")
    press(["Tab"], ["^Сброс"])
    press(["Tab"], ["^Длина хода левой волны, см", rf"\b{left}\b"])
    press(["Tab"], ["^Длина хода правой волны, см", rf"\b{right}\b"])
    press(["Tab"], ["^Номер максимума"])
    press(["Tab"], ["^Длина волны, см"])
    listener.lab.type("33")
    listener.tab_to("Проверить", "shift+Tab")
    press(["space"], [r"Ваш ответ: 33 см\. Ожидаемая длина волны: 33[,.]00 см"])

    # The place goes into the journal, and the journal's page reads it back.
    press(["ctrl+r"], [r"Записано: 1000 Гц, смещение \d+ см, разность хода \d+ см, (не максимум|максимум, номер \d+)"])
    listener.tab_to("Журнал")
    press(["space"], [])
    listener.tab_to("Записи журнала")


def orca_turn(limit=240):
    """Waits until no other run of this test holds the user's Orca. The lock
    is held until this process ends."""
    folder = os.environ.get("XDG_RUNTIME_DIR") or tempfile.gettempdir()
    lock = os.open(os.path.join(folder, f"interference-orca-test-{os.getuid()}.lock"),
                   os.O_RDWR | os.O_CREAT | os.O_NOFOLLOW | os.O_CLOEXEC, 0o600)
    deadline = time.monotonic() + limit
    while True:
        try:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            return
        except BlockingIOError:
            if time.monotonic() > deadline:
                raise Failure(f"another run of this test held Orca for over {limit} s")
            time.sleep(0.5)


def main():
    setting = prepared(__doc__, ("orca", "xdotool", "xrandr", "dbus-send"))
    if not setting:
        return 2
    program, env, server = setting
    if not os.path.exists("/usr/lib/speech-dispatcher-modules/sd_dummy"):
        missing("speech-dispatcher's dummy module is not installed")
    # Orca runs once per user. A second test run on the machine takes its turn;
    # any other Orca, a user's own, is left alone.
    try:
        orca_turn()
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    others = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True).stdout
    if others.strip():
        missing(f"another Orca runs for this user (pid {' '.join(others.split())})")

    bus = AccessibilityBus()
    orca = lab = None
    listener = None
    try:
        reader = Reader()
        orca = Orca(env, os.path.abspath("orca-debug.log"))
        orca.wait_ready()
        lab = Lab(program, dict(env, PULSE_SERVER=server))
        reader.find_app(lab.process.pid)
        listener = Listener(orca, lab)
        exercise(listener, reader)
        print("ok: the exercise by ear")
        return 0
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    finally:
        if listener:
            listener.print_transcript()
        if lab:
            lab.stop()
        if orca:
            orca.stop()
        bus.stop()


if __name__ == "__main__":
    sys.exit(main())
