#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The lab as a screen reader meets it, over the real AT-SPI stack.

Runs inside its own session bus (CTest starts it under dbus-run-session) and
starts at-spi-bus-launcher there; the lab runs on the test X display
(INTERFERENCE_TEST_DISPLAY, scripts/xorg-server.sh) with the private
PulseAudio server (PULSE_SERVER, scripts/pulse-server.sh), whose null sink's
monitor is recorded. Checks:

  names     every object of the three pages has a Russian accessible name;
  atspi     the whole exercise through AT-SPI alone: the page button and the
            switch by their actions, 1000 Hz, the microphone's place through
            the Value interface, the read-outs, the recorded amplitude, the
            answer typed through EditableText and the check; the value, state
            and announcement events on the way;
  keyboard  the whole exercise from the keyboard alone (xdotool), AT-SPI only
            watching, and a held arrow key announced once, at its final place.

Without a server a local run skips (exit 77); under CI=true it fails.
Usage: screenReaderTest.py PROGRAM
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from realservice import service_variable  # noqa: E402

SKIPPED = 77
CYRILLIC = re.compile("[А-Яа-яЁё]")


class Failure(Exception):
    pass


def missing(what):
    if os.environ.get("CI") == "true":
        print(f"FAIL: {what}, and CI needs it")
        sys.exit(1)
    print(f"SKIP: {what}; ctest starts the servers for the tests that require them")
    sys.exit(SKIPPED)


def check(condition, message):
    if not condition:
        raise Failure(message)


def run(args, env=None, timeout=10):
    return subprocess.run(args, env=env, timeout=timeout, capture_output=True, text=True)


# --- the services -----------------------------------------------------------

def display_environment():
    display = service_variable("INTERFERENCE_TEST_DISPLAY")
    if not display:
        missing("The test X display (INTERFERENCE_TEST_DISPLAY) is not set")
    env = dict(os.environ, DISPLAY=display)
    if run(["xrandr", "--current"], env).returncode != 0:
        missing(f"The test X display {display} does not answer")
    return env


def sound_server():
    server = service_variable("PULSE_SERVER")
    if not server or run(["pactl", f"--server={server}", "info"]).returncode != 0:
        missing("The PulseAudio test server (PULSE_SERVER) is not running")
    return server


def bus_launcher():
    for path in ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"):
        if os.access(path, os.X_OK):
            return path
    missing("at-spi-bus-launcher (package at-spi2-core) is not installed")


def prepared(usage, tools):
    """The program named on the command line, the display's environment and
    the sound server, once every tool is there; None for a wrong command line."""
    if len(sys.argv) != 2:
        print(usage)
        return None
    env = display_environment()
    server = sound_server()
    for tool in tools:
        if not shutil.which(tool):
            missing(f"{tool} is not installed")
    return sys.argv[1], env, server


def end(process, within):
    """Ends a process of the test's: asked first, killed if it does not go."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(within)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class AccessibilityBus:
    """at-spi-bus-launcher on this test's session bus, stopped by its pid.

    The launcher puts its bus's socket under XDG_RUNTIME_DIR, or ~/.cache
    without one, named after the display: the same path for every test run of
    the user, whose launchers would then take each other's socket. So it gets
    a runtime folder of its own."""

    def __init__(self):
        if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
            missing("No session bus; run this under dbus-run-session")
        self.runtime = tempfile.mkdtemp(prefix="interference-a11y-")
        self.process = subprocess.Popen([bus_launcher(), "--launch-immediately"],
                                        env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime))
        deadline = time.monotonic() + 10
        while run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                   "org.a11y.Bus.GetAddress"]).returncode != 0:
            if self.process.poll() is not None or time.monotonic() > deadline:
                self.stop()
                missing("at-spi-bus-launcher did not start")
            time.sleep(0.1)

    def stop(self):
        end(self.process, 5)
        shutil.rmtree(self.runtime, ignore_errors=True)


class Recorder:
    """parec on the sink's monitor: 44100 Hz, 16-bit stereo, as the lab plays."""

    RATE = 44100

    def __init__(self, server):
        self.samples = bytearray()
        self.lock = threading.Lock()
        self.process = subprocess.Popen(
            ["parec", f"--server={server}", "-d", "@DEFAULT_MONITOR@", "--format=s16le", "--rate=44100",
             "--channels=2", "--raw", "--latency-msec=20"], stdout=subprocess.PIPE)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        while True:
            chunk = self.process.stdout.read1(65536)
            if not chunk:
                return
            with self.lock:
                self.samples += chunk

    def last_frames(self, count):
        with self.lock:
            data = bytes(self.samples[-4 * count:])
        values = memoryview(data).cast("h") if len(data) % 2 == 0 else memoryview(b"").cast("h")
        return list(values[0::2]), list(values[1::2])

    def steady_tone(self, freq, amp):
        """The last 0.2 s: every 10 ms slice peaks at exactly amp, both
        channels alike, at freq by the rising zero crossings."""
        left, right = self.last_frames(self.RATE // 5)
        if len(left) < self.RATE // 5 or left != right:
            return False
        slices = [left[i:i + 441] for i in range(0, len(left), 441)]
        if any(max(abs(v) for v in s) != amp for s in slices):
            return False
        rising = [i for i in range(1, len(left)) if left[i - 1] < 0 <= left[i]]
        if len(rising) < 2:
            return False
        measured = (len(rising) - 1) * self.RATE / (rising[-1] - rising[0])
        return abs(measured - freq) < 1.0

    def stop(self):
        self.process.terminate()
        self.process.wait(5)
        self.reader.join(5)


# --- AT-SPI -------------------------------------------------------------------

class Reader:
    """What a screen reader sees and hears of the lab."""

    EVENTS = ("object:property-change:accessible-value", "object:property-change:accessible-name",
              "object:state-changed:checked", "object:state-changed:showing", "object:text-changed")

    def __init__(self):
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.events = []
        pyatspi.Registry.registerEventListener(self._heard, *self.EVENTS)
        self.app = None

    def _heard(self, event):
        try:
            source = event.source
            source.clearCache()
            self.events.append((time.monotonic(), event.type, source.getRoleName(), source.name))
        except Exception as error:  # an object gone meanwhile
            self.events.append((time.monotonic(), event.type, "", f"<{error}>"))

    def pump(self, seconds=0.0):
        end = time.monotonic() + seconds
        while True:
            while self.context.pending():
                self.context.iteration(False)
            if time.monotonic() >= end:
                return
            time.sleep(0.01)

    def wait(self, condition, what, seconds=10):
        deadline = time.monotonic() + seconds
        while True:
            self.pump()
            result = condition()
            if result:
                return result
            if time.monotonic() > deadline:
                raise Failure(f"{what} within {seconds} s")
            time.sleep(0.05)

    def find_app(self, pid):
        def app():
            for each in self.pyatspi.Registry.getDesktop(0):
                try:
                    if each is not None and each.get_process_id() == pid:
                        return each
                except Exception:
                    pass
            return None
        self.app = self.wait(app, "the lab's application object did not appear", 30)
        self.wait(lambda: self.app.childCount > 0, "the lab's window did not appear", 30)

    def objects(self):
        found = []

        def walk(obj):
            for child in obj:
                if child is None:
                    continue
                child.clearCache()
                found.append(child)
                walk(child)
        walk(self.app)
        return found

    def find(self, role, name):
        """The one object of that role whose name is name (a string) or
        matches it (a compiled pattern)."""
        def matches(obj):
            if obj.getRoleName() != role:
                return False
            return name.fullmatch(obj.name) if isinstance(name, re.Pattern) else obj.name == name
        hits = [o for o in self.objects() if matches(o)]
        check(len(hits) == 1, f"{len(hits)} objects of role {role!r} named {name!r}")
        return hits[0]

    def press(self, obj):
        action = obj.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        check("Press" in names, f"{obj.name!r} has no Press action, only {names}")
        action.doAction(names.index("Press"))

    def has(self, obj, state):
        obj.clearCache()
        return obj.getState().contains(state)

    def name_of(self, obj):
        obj.clearCache()
        return obj.name

    def text_of(self, obj):
        return obj.queryText().getText(0, -1)

    def heard_since(self, since, kind=None, name=None):
        return [e for e in self.events if e[0] >= since and (kind is None or e[1].startswith(kind))
                and (name is None or e[3] == name)]

    def announcements_since(self, since):
        return [e[3] for e in self.heard_since(since, "object:state-changed:showing") if e[2] == "notification"]

    def focused_name(self):
        for obj in self.objects():
            if obj.getState().contains(self.pyatspi.STATE_FOCUSED):
                return obj.name
        return None


class Lab:
    """The lab program on the test display, with accessibility on."""

    def __init__(self, program, env):
        # A journal of its own, never the user's.
        self.data = tempfile.mkdtemp(prefix="interference-a11y-data-")
        self.env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_DATA_HOME=self.data)
        self.env.pop("QT_QPA_PLATFORM", None)
        run(["xrandr", "-s", "1280x1024"], self.env)
        self.process = subprocess.Popen([program], env=self.env)
        self.window = None

    def find_window(self):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            found = run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid), "--name",
                         "Интерференция"], self.env)
            if found.returncode == 0 and found.stdout.split():
                self.window = found.stdout.split()[0]
                return
            time.sleep(0.2)
        raise Failure("the lab's window did not show on the display")

    def keys(self, *keys):
        result = run(["xdotool", "windowfocus", "--sync", self.window, "key", "--delay", "40", "--", *keys],
                     self.env)
        check(result.returncode == 0, f"xdotool key {keys}: {result.stderr}")

    def hold(self, key, seconds):
        result = run(["xdotool", "windowfocus", "--sync", self.window, "keydown", key, "sleep", str(seconds),
                      "keyup", key], self.env, timeout=seconds + 10)
        check(result.returncode == 0, f"xdotool hold {key}: {result.stderr}")

    def type(self, text):
        result = run(["xdotool", "windowfocus", "--sync", self.window, "type", "--delay", "40", "--", text],
                     self.env)
        check(result.returncode == 0, f"xdotool type: {result.stderr}")

    def expect_clean_end(self):
        try:
            code = self.process.wait(10)
        except subprocess.TimeoutExpired:
            raise Failure("the lab did not end after «Закрыть»")
        check(code == 0, f"the lab ended with {code}")
        size = run(["xrandr", "--current"], self.env).stdout
        check("current 1280 x 1024" in size, "the display size was not restored")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        run(["xrandr", "-s", "1280x1024"], self.env)
        shutil.rmtree(self.data, ignore_errors=True)


# --- the checks ---------------------------------------------------------------

def unnamed_objects(reader):
    """Every object of the window without a Russian name, as role and path."""
    lacking = []

    def walk(obj, path):
        for index, child in enumerate(obj):
            if child is None:
                continue
            child.clearCache()
            here = f"{path}/{child.getRoleName()}[{index}]"
            # Qt gives every table a nameless corner cell, there even when
            # the row header is hidden, as on the journal page; no one sees
            # it or can focus it.
            corner = index == 0 and obj.getRoleName() == "table" and child.getRoleName() == "panel"
            if not corner and not CYRILLIC.search(child.name or ""):
                lacking.append(f"{here} {child.name!r}")
            walk(child, here)
    walk(reader.app, "")
    return lacking


def expect_all_named(reader):
    lacking = unnamed_objects(reader)
    check(not lacking, "objects without a Russian name:\n  " + "\n  ".join(lacking))


def expect_pages_named(reader):
    """The window as it opens; the bench and the journal come with their first showing."""
    expect_all_named(reader)
    for page in ("Титульная страница", "Теория и ход работы"):
        reader.find("frame", page)
    # The theory and the procedure read as text.
    theory = reader.find("label", "Теория")
    check(reader.text_of(theory).startswith("Интерференция, как и дифракция"), "the theory is not text")
    procedure = reader.find("label", "Ход работы")
    check("Занесите результат в поле и проверьте его." in reader.text_of(procedure), "the procedure is not text")


def expect_readouts(reader, place, a, b, order, level):
    """place: the microphone's shift along the rail, as the lab shows it."""
    slider = reader.find("slider", re.compile("Микрофон.*"))
    reader.wait(lambda: reader.name_of(slider) == f"Микрофон, смещение {place} см",
                f"the microphone was not named for {place} cm")
    check(slider.queryValue().currentValue == place, "the slider's value is not the microphone's place")
    for name, shown in (("Длина хода левой волны, см", a), ("Длина хода правой волны, см", b),
                        ("Номер максимума", order)):
        text = reader.text_of(reader.find("text", name))
        check(text == shown, f"{name} shows {text!r}, not {shown!r}")
    reader.find("label", f"Уровень сигнала: {level}")


def expect_tone(recorder, freq, amp):
    deadline = time.monotonic() + 5
    while not recorder.steady_tone(freq, amp):
        if time.monotonic() > deadline:
            left, _ = recorder.last_frames(4410)
            raise Failure(f"no steady {freq} Hz at peak {amp} was recorded; the last 0.1 s peaks at "
                          f"{max((abs(v) for v in left), default=0)}")
        time.sleep(0.05)


def expect_check_announced(reader, since):
    result = reader.find("label", re.compile("Результат проверки: ожидаемая длина волны 33[,.]00 см"))
    check(result is not None, "no check result")
    reader.wait(lambda: any(re.fullmatch("Ваш ответ: 33 см. Ожидаемая длина волны: 33[,.]00 см", m)
                            for m in reader.announcements_since(since)),
                "the check result was not announced")


def exercise_through_atspi(reader, lab, recorder):
    """Switch on, 1000 Hz, a maximum, the answer and its check, through AT-SPI alone."""
    expect_pages_named(reader)

    reader.press(reader.find("push button", "Эксперимент"))
    bench = reader.find("frame", "Стенд для опыта")
    reader.wait(lambda: reader.has(bench, reader.pyatspi.STATE_SHOWING), "the bench page did not show")
    # Every object of the bench and of the journal's page, built with it.
    expect_all_named(reader)

    since = time.monotonic()
    reader.press(reader.find("push button", "Генератор: выключен"))
    reader.wait(lambda: [o for o in reader.objects() if o.name == "Генератор: включён"],
                "the switch was not named «Генератор: включён»")
    expect_tone(recorder, 400, 1000)

    low, high = reader.find("radio button", "Частота 400 Гц"), reader.find("radio button", "Частота 1000 Гц")
    check(reader.has(low, reader.pyatspi.STATE_CHECKED), "400 Гц is not checked at start")
    reader.press(high)
    reader.wait(lambda: reader.has(high, reader.pyatspi.STATE_CHECKED), "1000 Гц was not checked")
    check(not reader.has(low, reader.pyatspi.STATE_CHECKED), "400 Гц stayed checked")
    reader.wait(lambda: reader.heard_since(since, "object:state-changed:checked", "Частота 1000 Гц"),
                "no checked event for 1000 Гц")
    reader.find("label", "Частота генератора: 1000 Гц")
    check(reader.has(reader.find("radio button", "Уровень 1000"), reader.pyatspi.STATE_CHECKED),
          "Уровень 1000 is not checked")
    expect_tone(recorder, 1000, 1000)

    # The bench centre: both paths 472 cm, a maximum of order 0, twice as loud.
    slider = reader.find("slider", "Микрофон, смещение 0 см")
    value = slider.queryValue()
    check((value.minimumValue, value.maximumValue) == (0, 709), "the slider does not span the rail")
    since = time.monotonic()
    value.currentValue = 387
    expect_readouts(reader, 387, "472", "472", "0", "2000")
    expect_tone(recorder, 1000, 2000)
    reader.wait(lambda: "Максимум, номер 0" in reader.announcements_since(since), "the maximum was not announced")
    check(reader.heard_since(since, "object:property-change:accessible-value"), "no value change event")

    # Off the maximum: no announcement, the plain level.
    since = time.monotonic()
    value.currentValue = 400
    expect_readouts(reader, 400, "484", "461", "", "1000")
    expect_tone(recorder, 1000, 1000)
    reader.pump(0.6)
    check(not reader.announcements_since(since), "a place off the maxima was announced")

    # Many places in a row are told once, at the last.
    since = time.monotonic()
    places = list(range(370, 388))
    for place in places:
        value.currentValue = place
    expect_readouts(reader, 387, "472", "472", "0", "2000")
    reader.pump(0.6)
    values = reader.heard_since(since, "object:property-change:accessible-value")
    check(0 < len(values) < len(places) / 2, f"{len(values)} value events for {len(places)} places in a row")
    heard = reader.announcements_since(since)
    check(heard and heard[-1] == "Максимум, номер 0" and len(heard) < len(places) / 2,
          f"announced {heard} for {len(places)} places in a row")

    # The place recorded in the journal, and the record told.
    since = time.monotonic()
    reader.press(reader.find("push button", "Записать"))
    told = "Записано: 1000 Гц, смещение 387 см, разность хода 0 см, максимум, номер 0"
    reader.wait(lambda: told in reader.announcements_since(since), "the record was not announced")
    # And it stands on the bench, on the status line under the answers.
    status = reader.find("label", "Стенд: " + told)
    check(reader.has(status, reader.pyatspi.STATE_SHOWING), "the status line of the record is not shown")

    since = time.monotonic()
    reader.find("text", "Длина волны, см").queryEditableText().setTextContents("33")
    reader.press(reader.find("push button", "Проверить"))
    expect_check_announced(reader, since)

    # The journal page: its table holds the record.
    reader.press(reader.find("push button", "Журнал"))
    journal = reader.find("frame", "Журнал")
    reader.wait(lambda: reader.has(journal, reader.pyatspi.STATE_SHOWING), "the journal page did not show")
    table = reader.find("table", "Записи журнала").queryTable()
    check(table.nRows == 1, f"the journal's table has {table.nRows} rows, not 1")
    cells = [table.getAccessibleAt(0, column).name for column in range(table.nColumns)]
    check(cells[2:9] == ["1000 Гц", "1000", "387", "472", "472", "0", "0"], f"the record reads {cells}")

    reader.press(reader.find("push button", "Закрыть"))
    lab.expect_clean_end()


def exercise_by_keyboard(reader, lab, recorder):
    """The same exercise with keys alone; AT-SPI only watches."""
    lab.find_window()

    def tab_to(name):
        for _ in range(30):
            before = reader.focused_name()
            if before == name:
                return
            lab.keys("Tab")
            reader.wait(lambda: reader.focused_name() != before, f"Tab did not move the focus from {before!r}")
        raise Failure(f"Tab did not reach {name!r}")

    tab_to("Эксперимент")
    lab.keys("space")
    bench = reader.find("frame", "Стенд для опыта")
    reader.wait(lambda: reader.has(bench, reader.pyatspi.STATE_SHOWING), "the bench page did not show")
    tab_to("Генератор: выключен")
    lab.keys("Return")
    expect_tone(recorder, 400, 1000)
    tab_to("Частота 1000 Гц")
    lab.keys("space")
    expect_tone(recorder, 1000, 1000)

    tab_to("Микрофон, смещение 0 см")
    since = time.monotonic()
    lab.keys(*["shift+Right"] * 38, *["Right"] * 7)
    expect_readouts(reader, 387, "472", "472", "0", "2000")
    expect_tone(recorder, 1000, 2000)
    reader.wait(lambda: reader.announcements_since(since)[-1:] == ["Максимум, номер 0"],
                "the maximum reached by keys was not announced")

    # A held key moves on with the key repeat and is told once, at its release.
    lab.keys("Home")
    expect_readouts(reader, 0, "246", "828", "", "1000")
    reader.pump(0.6)
    since = time.monotonic()
    lab.hold("Right", 1.5)
    reader.pump(0.6)
    slider = reader.find("slider", re.compile("Микрофон.*"))
    place = int(slider.queryValue().currentValue)
    check(place > 5, f"holding → moved the microphone only to {place}")
    values = reader.heard_since(since, "object:property-change:accessible-value")
    check(len(values) == 1, f"{len(values)} value events for one held key")
    heard = reader.announcements_since(since)
    check(len(heard) <= 1, f"announced {heard} for one held key")

    tab_to("Длина волны, см")
    field = reader.find("text", "Длина волны, см")

    def expect_answer(text, what):
        reader.wait(lambda: reader.text_of(field) == text, f"{what}: the answer reads {reader.text_of(field)!r}")

    # The standard editing keys: a new answer replaces the old one Ctrl+A
    # selects, and Ctrl+C, Ctrl+V and Ctrl+Z work.
    lab.type("42")
    expect_answer("42", "typed")
    lab.keys("ctrl+a")
    lab.type("3")
    expect_answer("3", "Ctrl+A and a new answer")
    lab.keys("ctrl+a", "ctrl+c", "End", "ctrl+v")
    expect_answer("33", "Ctrl+C and Ctrl+V")
    lab.keys("ctrl+z")
    expect_answer("3", "Ctrl+Z")
    lab.type("3")
    expect_answer("33", "typed after the undo")
    since = time.monotonic()
    lab.keys(*["shift+Tab"] * 5)
    reader.wait(lambda: reader.focused_name() == "Проверить", "shift+Tab did not reach «Проверить»")
    lab.keys("space")
    expect_check_announced(reader, since)

    tab_to("Закрыть")
    lab.keys("space")
    lab.expect_clean_end()


def main():
    setting = prepared(__doc__, ("xdotool", "xrandr", "parec", "dbus-send"))
    if not setting:
        return 2
    program, env, server = setting
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        missing("pyatspi (package python3-pyatspi) is not importable by /usr/bin/python3")

    bus = AccessibilityBus()
    failures = []
    try:
        reader = Reader()
        for name, exercise in (("atspi", exercise_through_atspi), ("keyboard", exercise_by_keyboard)):
            recorder = Recorder(server)
            lab = Lab(program, dict(env, PULSE_SERVER=server))
            try:
                reader.find_app(lab.process.pid)
                exercise(reader, lab, recorder)
                print(f"ok: {name}")
            except Failure as failure:
                failures.append(f"{name}: {failure}")
                print(f"FAILED: {name}: {failure}")
            finally:
                lab.stop()
                recorder.stop()
    finally:
        bus.stop()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
