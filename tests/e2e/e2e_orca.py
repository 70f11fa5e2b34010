#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind pupil hears: the real program played with real X input while
Orca, a real screen reader, runs on the same private display and session bus
in Bulgarian, and what Orca spoke read back from its debug log. Each step's
news is spoken once wherever the focus is: the verdict after Провери (by a
click and by Space), the emblem now in the framed box after a click on it,
the cleared board after Чисти; an emblem and the framed box are voiced with
a role on Tab, the box's name once. Nothing spoken pairs a brand with its
emblem. The accessibility bus's registry has no display here, so Orca hears
no mouse button and speaks what the program tells of a click (the entry or
the control that took the focus). With the registry on the display, as in a
desktop session, Orca 43 says nothing of a control clicked with the mouse
that has the focus by the time it looks, in this program as in a GTK one: it
takes the control as its new place without a word (its default script's
handler of mouse buttons). tests/e2e/e2e_orca_keyboard.py plays with the
registry on the display, with the keyboard alone. Skipped where Orca,
speech-dispatcher or the Bulgarian locale's sources are missing, or Orca
does not start."""

import os
import re
import shutil
import subprocess
import sys
import time
from pathlib import Path

from at_spi import on_private_bus

on_private_bus()

from at_spi import enable_accessibility  # noqa: E402
from varnolis_x import (BRAND_LIST, CHECK_BUTTON, CLEAR_BUTTON, EMBLEM_OF, EMBLEMS,  # noqa: E402
                        SORTED_BRANDS, START_TIMEOUT, Varnolis, VirtualDisplay,
                        WindowManager, arguments, emblem_name, expect, run, stop,
                        wait_until)

SKIPPED = 77
LOCALE = "bg_BG.UTF-8"
# "SPEECH OUTPUT: 'text'" and the voice, "{...}" or " voice=...", if any.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?:\s*\{.*|\s*voice=.*)?$", re.MULTILINE)
BRANDS = {emblem.name.casefold() for emblem in EMBLEMS}
# The brand list's rows: 19 pixels each below a border of 2, three shown.
ROW_HEIGHT = 19
ROW_BORDER = 2
VISIBLE_ROWS = 3
FRAMED_BOX_NAME = "Избрана емблема и оценка"
BRAND_LIST_NAME = "Марки коли"
# Orca's Bulgarian role words: a status bar's, and a notification's.
STATUS_BAR = "лента за състояние"
NOTIFICATION = "известяване"
# Orca, its debug file written a line at a time: Orca opens it with Python's
# default buffer of several kilobytes, and what it spoke last might wait
# there until it had spoken much more.
LINE_BUFFERED_ORCA = """
import builtins, runpy, sys
orca, log = sys.argv[1:]
system_open = builtins.open
def line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    return system_open(file, mode, 1 if file == log else buffering, *args, **kwargs)
builtins.open = line_buffered
sys.argv = ["orca", "--debug-file", log]
runpy.run_path(orca, run_name="__main__")
"""


def skip(why):
    print(f"SKIPPED: {why}", flush=True)
    sys.exit(SKIPPED)


def bulgarian_locale(home):
    """The folder of a compiled bg_BG.UTF-8 for LOCPATH: the system's where
    it has one, else compiled by the test itself from the locales package's
    sources, which needs no root."""
    listed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if "bg_BG.utf8" in listed:
        return None
    if not (shutil.which("localedef") and Path("/usr/share/i18n/locales/bg_BG").exists()):
        skip("no bg_BG.UTF-8 locale and no sources to compile it (Debian package locales)")
    folder = home / "locale"
    folder.mkdir(exist_ok=True)
    made = subprocess.run(["localedef", "-i", "bg_BG", "-f", "UTF-8", str(folder / LOCALE)],
                          capture_output=True, text=True)
    if not (folder / LOCALE).exists():
        skip(f"could not compile {LOCALE}: {made.stderr.strip()}")
    return folder


def quiet_speech(home):
    """speech-dispatcher speaks through ALSA into a null device: with no
    sound server its default output stalls, and Orca with it, after a few
    utterances."""
    config = Path(os.environ["XDG_CONFIG_HOME"]) / "speech-dispatcher"
    config.mkdir(parents=True, exist_ok=True)
    (config / "speechd.conf").write_text(
        'AudioOutputMethod "alsa"\n'
        'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
        'DefaultModule espeak-ng\n'
        'DefaultLanguage "bg"\n')
    (home / ".asoundrc").write_text("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")


def ready_for_orca(*tools):
    """Skips the test where Orca, speech-dispatcher, openbox or one of the
    tools named is missing; else readies the test's home for Orca: the
    Bulgarian locale and a quiet speech server. Returns the locale's folder
    for LOCPATH, None where the system has the locale."""
    for tool in ("orca", "speech-dispatcher", "openbox", *tools):
        if not shutil.which(tool):
            skip(f"no {tool}")
    home = Path(os.environ["HOME"])
    locpath = bulgarian_locale(home)
    quiet_speech(home)
    return locpath


class Orca:
    """Orca on the display and the private session bus, logging what it
    speaks to its debug file."""

    def __init__(self, display, locpath):
        self.display = display
        self.log = Path(os.environ["HOME"]) / "orca.log"
        env = dict(display.environment(), LANG=LOCALE, LC_ALL=LOCALE, LANGUAGE="bg",
                   HOME=os.environ["HOME"], XDG_CONFIG_HOME=os.environ["XDG_CONFIG_HOME"],
                   XDG_DATA_HOME=os.environ["XDG_DATA_HOME"],
                   XDG_CACHE_HOME=os.environ["XDG_CACHE_HOME"],
                   XDG_RUNTIME_DIR=os.environ["XDG_RUNTIME_DIR"],
                   DBUS_SESSION_BUS_ADDRESS=os.environ["DBUS_SESSION_BUS_ADDRESS"],
                   GTK_MODULES="", NO_AT_BRIDGE="1")
        if locpath:
            env["LOCPATH"] = str(locpath)
        self.env = env
        self.process = None
        self.read = 0
        # The last step, checked again with what Orca spoke for it after
        # its time: (what, expected, forbidden, heard).
        self.last = None

    def __enter__(self):
        self.process = subprocess.Popen(
            [sys.executable, "-c", LINE_BUFFERED_ORCA, shutil.which("orca"), str(self.log)],
            env=self.env,
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        try:
            wait_until(lambda: self.process.poll() is None and self.log.exists()
                       and "Orca is ready" in self._text() or self._ready(),
                       "Orca to start", START_TIMEOUT)
        except AssertionError:
            self._end()
            skip("Orca did not start: " + self._text()[-2000:])
        return self

    def __exit__(self, kind, value, trace):
        self._end()
        if kind is not None:
            print("--- the end of Orca's debug log ---\n" + self._text()[-6000:], flush=True)
        return False

    def _ready(self):
        if self.process.poll() is not None:
            self._end()
            skip(f"Orca ended with status {self.process.returncode}: {self._text()[-2000:]}")
        return "SPEECH OUTPUT" in self._text()

    def _end(self):
        stop(self.process)

    def _text(self):
        return self.log.read_text(errors="replace") if self.log.exists() else ""

    def spoken(self):
        """The utterances since the last call."""
        text = self._text()
        new, self.read = text[self.read:], len(text)
        return [m.group(1) for m in SPOKEN.finditer(new)]

    def late(self):
        """What Orca spoke since the last call, all of it late for the last
        step: that step is checked again with it, as if it had come in
        time (a text twice, a text it must not say). Call before each new
        action, and once at the end."""
        late = self.spoken()
        if late and self.last is not None:
            what, expected, forbidden, heard = self.last
            heard.extend(late)
            print(f"{what}: Orca spoke late {late}", flush=True)
            self.check(what, expected, forbidden, heard)
        return late

    def step(self, what, action, expected, forbidden=(), settle=2.0):
        """Does the action and waits until Orca has spoken every text of
        expected, then a little for anything more; returns all it spoke.
        What it speaks for the step later still counts (late)."""
        self.late()
        action()
        heard = []

        def done():
            heard.extend(self.spoken())
            said = " | ".join(heard)
            return all(text in said for text in expected)

        try:
            wait_until(done, f"{what}: Orca to speak {expected}")
        except AssertionError as failure:
            raise AssertionError(f"{failure}; it spoke {heard}") from None
        time.sleep(settle)
        heard.extend(self.spoken())
        print(f"{what}: Orca spoke {heard}", flush=True)
        self.check(what, expected, forbidden, heard)
        self.last = (what, expected, forbidden, heard)
        return heard

    def check(self, what, expected, forbidden, heard):
        said = " | ".join(heard)
        for text in expected:
            expect(said.count(text) == 1, f"{what}: {text!r} spoken {said.count(text)} times")
        for text in forbidden:
            expect(text not in said, f"{what}: {text!r} spoken: {heard}")
        # News is said as the framed box's own, a status's, with no role
        # word ("известяване", a notification) before it.
        roled = [h for h in heard if h.startswith(NOTIFICATION)]
        expect(not roled, f"{what}: news spoken with a role: {roled}")
        named = [b for b in BRANDS if any(b in h.casefold() for h in heard
                                          if "Емблема" in h or h in ("вярно", "грешно"))]
        expect(not named, f"{what}: a brand spoken with an emblem or verdict: {heard}")


# The most presses of a key that moves to the next object before the one
# looked for must have come.
MOST_MOVES = 40


def until_spoken(orca, what, press, wanted, most=MOST_MOVES):
    """Presses a key (press()) until Orca speaks wanted, each time waiting
    for what it speaks; returns all it spoke."""
    heard = []
    for _ in range(most):
        orca.late()
        orca.last = None
        press()
        said = []
        wait_until(lambda: said.extend(orca.spoken()) or said, f"{what}: Orca to speak")
        time.sleep(0.5)
        said.extend(orca.spoken())
        heard.extend(said)
        if any(wanted in text for text in said):
            return heard
    raise AssertionError(f"{what}: Orca never spoke {wanted!r} in {most} moves: {heard}")


def pick_brand(orca, app, entries, name):
    """Scrolls the list to its top with the mouse wheel, clicks the brand's
    entry, which must then be among the rows shown, and waits for Orca to
    speak it: a click reaches the program at once, where a key waits on
    Orca, which may hold it for seconds. Removing an entry may scroll the
    list. Returns what Orca spoke."""
    row = entries.index(name)
    expect(row < VISIBLE_ROWS, f"{name} is not among the rows shown: {entries[:VISIBLE_ROWS]}")
    left, top = BRAND_LIST[0], BRAND_LIST[1]
    heard = []

    def spoken():
        heard.extend(orca.spoken())
        return any(h.rstrip(".") == name or h.startswith(name + " ") for h in heard)

    orca.late()
    orca.last = None
    app.click(left + 20, top + ROW_BORDER + ROW_HEIGHT, button=4, repeat=3)
    app.click(left + 20, top + ROW_BORDER + row * ROW_HEIGHT + ROW_HEIGHT // 2)
    try:
        wait_until(spoken, f"Orca to speak {name}")
    except AssertionError as failure:
        raise AssertionError(f"{failure}; it spoke {heard}") from None
    orca.last = (f"{name} clicked in the list", [], (), heard)
    return heard


def click_row(app, entries, name):
    """Clicks the brand's entry among the rows the list shows at its top."""
    row = entries.index(name)
    expect(row < VISIBLE_ROWS, f"{name} is not among the rows shown: {entries[:VISIBLE_ROWS]}")
    app.click(BRAND_LIST[0] + 20, BRAND_LIST[1] + ROW_BORDER + row * ROW_HEIGHT + ROW_HEIGHT // 2)


def focus_without_click(app, at):
    """Presses the left button on a control and lets it go outside: the
    control takes the focus, and is not clicked."""
    app.display.xdotool("mousemove", "--window", app.window.id, *at, "mousedown", 1,
                        "mousemove", "--window", app.window.id, at[0], at[1] + 200, "mouseup", 1)


def main():
    program = arguments(__doc__).parse_args().program
    locpath = ready_for_orca()
    with VirtualDisplay() as display, WindowManager(display):
        enable_accessibility()
        bus = {"DBUS_SESSION_BUS_ADDRESS": os.environ["DBUS_SESSION_BUS_ADDRESS"]}
        with Orca(display, locpath) as orca, Varnolis(program, display, extra_env=bus) as app:
            wait_until(lambda: app.has_input_focus(), "the window to take the focus")
            entries = list(SORTED_BRANDS)
            audi, alfa, bentley = EMBLEM_OF["Audi"], EMBLEM_OF["Alfa-Romeo"], EMBLEM_OF["Bentley"]

            print("Audi picked: Orca spoke", pick_brand(orca, app, entries, "Audi"), flush=True)
            # Another brand clicked in the list in focus, and back: each is
            # said as the mouse picks it.
            orca.step("Alfa-Romeo clicked in the list", lambda: click_row(app, entries, "Alfa-Romeo"),
                      ["Alfa-Romeo"], ["Audi"])
            orca.step("Audi clicked in the list", lambda: click_row(app, entries, "Audi"),
                      ["Audi"], ["Alfa-Romeo"])
            orca.step("Audi's emblem clicked", lambda: app.click_emblem(audi.index),
                      [f"Избрана е {emblem_name(audi)}"])
            orca.step("Провери clicked: a right pair", app.press_check, ["вярно"], ["грешно"])
            entries.remove("Audi")

            # Space on Провери, the keyboard's way: the focus is on the button.
            print("Alfa-Romeo picked: Orca spoke", pick_brand(orca, app, entries, "Alfa-Romeo"),
                  flush=True)
            orca.step("Alfa-Romeo's emblem clicked", lambda: app.click_emblem(alfa.index),
                      [f"Избрана е {emblem_name(alfa)}"])
            focus_without_click(app, CHECK_BUTTON)
            orca.step("Space on Провери: a right pair", lambda: app.keys("space"), ["вярно"],
                      ["грешно"])
            entries.remove("Alfa-Romeo")

            print("Aston Martin picked: Orca spoke",
                  pick_brand(orca, app, entries, "Aston Martin"), flush=True)
            orca.step("Bentley's emblem clicked", lambda: app.click_emblem(bentley.index),
                      [f"Избрана е {emblem_name(bentley)}"])
            orca.step("Провери clicked: a wrong pair", app.press_check, ["грешно"], ["вярно"])

            # From Чисти, not clicked, Tab twice: the brand list, then the box.
            focus_without_click(app, CLEAR_BUTTON)
            heard = orca.step("Tab onto the framed box", lambda: app.keys("Tab", "Tab"),
                              [FRAMED_BOX_NAME, "грешно"], ["вярно"])
            said = " | ".join(heard)
            expect(said.index(FRAMED_BOX_NAME) < said.rindex("грешно"),
                   f"the verdict is not spoken after the box's name: {heard}")
            expect(f"{FRAMED_BOX_NAME} {STATUS_BAR}" in said,
                   f"the framed box is not voiced as a status: {heard}")

            orca.step("Чисти clicked", app.press_clear, ["Дъската е изчистена"],
                      ["вярно", "грешно"])

            # Shift+Tab from Провери, not clicked, onto the emblem before it.
            focus_without_click(app, CHECK_BUTTON)
            heard = orca.step("Shift+Tab onto an emblem", lambda: app.keys("shift+Tab"),
                              ["Емблема"])
            expect(any("Емблема" in h and ("изображение" in h or "бутон" in h) for h in heard)
                   or any(h in ("изображение", "бутон") for h in heard),
                   f"an emblem's role is not spoken: {heard}")
            # What Orca says of the last step after its time.
            time.sleep(2)
            orca.late()
    print("done", flush=True)


if __name__ == "__main__":
    run(main)
