#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a blind pupil hears in the browser: the page (the site folder,
build/web/varnolis, served on 127.0.0.1) in Firefox ESR or in Chromium, in
a window, while Orca, a real screen reader, runs on the same private
display and session bus in Bulgarian, and what Orca spoke read back from
its debug log, as the desktop test (tests/e2e/e2e_orca.py) reads it. Two
right pairs and a wrong one are played with the keyboard and Orca's own
commands alone: the brand picked with the program's keys (Orca in focus
mode), the emblem and "Провери" found with Orca's browse cursor (its key for
the next picture, for the next button) and pressed with each of Orca's ways
in turn: Enter, Space, and Orca's left-click command (KP_Divide), which
clicks where the screen reader shows the object. Each news is spoken
once: the emblem picked, the verdict; nothing spoken pairs a brand with its
emblem; Orca's browse cursor on "Чисти" does not take Orca back to the
program's focus, Space presses it, and Tab gives the keyboard back to the
program, its focus where it was.
Skipped where the browser, Orca, speech-dispatcher or the Bulgarian locale
cannot be had, or Orca does not start."""

import argparse
import os
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))

from at_spi import on_private_bus  # noqa: E402

on_private_bus()

from at_spi import clicks_on, enable_accessibility  # noqa: E402
from browsers import (CHROMIUM, CHROMIUM_QUIET_START, CHROMIUM_SANDBOX,  # noqa: E402
                      FIREFOX, write_firefox_profile)
from e2e_orca import BRAND_LIST_NAME, Orca, ready_for_orca, until_spoken  # noqa: E402
from varnolis_x import (EMBLEM_OF, SORTED_BRANDS, VirtualDisplay,  # noqa: E402
                        WindowManager, emblem_name, expect, run, stop, wait_until)
from web_game import LOAD_TIMEOUT, Site  # noqa: E402

# Orca's words for its two modes.
BROWSE_MODE = "Режим на разглеждане"
FOCUS_MODE = "Режим на фокус"


class Browser:
    """A browser on the display and session bus Orca reads, with its
    accessibility on and its interface in Bulgarian, showing url from a
    profile of its own that asks nothing at its first start."""

    name = program = ""

    def __init__(self, display, url, locpath):
        self.url = url
        self.home = Path(os.environ["HOME"])
        env = dict(display.environment(), HOME=str(self.home),
                   DBUS_SESSION_BUS_ADDRESS=os.environ["DBUS_SESSION_BUS_ADDRESS"],
                   XDG_RUNTIME_DIR=os.environ["XDG_RUNTIME_DIR"], GNOME_ACCESSIBILITY="1",
                   LANG="bg_BG.UTF-8", LC_ALL="bg_BG.UTF-8")
        env.pop("QT_QPA_PLATFORM", None)
        if locpath:
            env["LOCPATH"] = str(locpath)
        self.env = env
        self.log = self.home / f"{self.name.lower()}.log"
        self.process = None

    def command(self):
        raise NotImplementedError

    def __enter__(self):
        with open(self.log, "wb") as log:
            self.process = subprocess.Popen(
                self.command(), env=self.env, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                start_new_session=True)
        return self

    def __exit__(self, *exc):
        stop(self.process)
        return False


class Firefox(Browser):
    """Firefox ESR."""

    name, program = "Firefox", FIREFOX

    def command(self):
        profile = self.home / "firefox-profile"
        write_firefox_profile(profile)
        return [FIREFOX, "--profile", str(profile), "--no-remote", "--new-instance", self.url]


class Chromium(Browser):
    """Debian's Chromium, in a window: it tells assistive technologies of
    its pages once asked to (--force-renderer-accessibility)."""

    name, program = "Chromium", CHROMIUM

    def command(self):
        return [CHROMIUM, *CHROMIUM_SANDBOX, *CHROMIUM_QUIET_START, "--disable-gpu",
                "--force-renderer-accessibility", "--lang=bg",
                f"--user-data-dir={self.home / 'chromium-profile'}", self.url]


ENGINES = {"firefox": Firefox, "chromium": Chromium}


def window_mirrored():
    """Whether a browser's accessibility tree holds the window's brand list:
    the program has started and mirrored its window into the page."""
    import pyatspi

    brand_list = lambda node: (node is not None and node.name == BRAND_LIST_NAME
                               and node.getRole() == pyatspi.ROLE_LIST_BOX)
    for application in pyatspi.Registry.getDesktop(0):
        try:
            if application is not None and pyatspi.findDescendant(application, brand_list):
                return True
        except Exception:
            # An object that went while it was read: the next look sees.
            continue
    return False


def browse_mode(orca, key):
    """Orca in browse mode: Insert+A turns it from one mode to the other."""
    until_spoken(orca, "Orca to browse mode", key("Insert+a"), BROWSE_MODE, most=2)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", required=True, type=Path,
                        help="the site folder, build/web/varnolis")
    parser.add_argument("--engine", choices=sorted(ENGINES), default="firefox",
                        help="the browser (default: firefox)")
    options = parser.parse_args()
    site_folder, engine = options.site, ENGINES[options.engine]
    expect((site_folder / "index.html").is_file(), f"no index.html in {site_folder}")
    locpath = ready_for_orca(engine.program, "xdotool", "dbus-update-activation-environment")
    with Site(site_folder) as site, VirtualDisplay() as display, WindowManager(display):
        clicks_on(display)
        enable_accessibility()
        key = lambda *keys: lambda: display.xdotool("key", *keys)
        with Orca(display, locpath) as orca, \
                engine(display, site.origin + "/index.html", locpath):
            wait_until(window_mirrored, f"the program to start in {engine.name}", LOAD_TIMEOUT)
            time.sleep(2)
            print(f"the page loaded in {engine.name}: Orca spoke {orca.spoken()}", flush=True)
            entries = list(SORTED_BRANDS)
            # Each of Orca's ways to press what it reads, on the emblem and
            # on Провери: Enter and Space, as a page's button and image link
            # are pressed in browse mode, and Orca's left click, last, so
            # that the program's focus ends on Провери.
            for right, press in ((True, "Return"), (True, "space"), (False, "KP_Divide")):
                brand = entries[0]
                emblem = brand if right else next(b for b in entries if b != brand)
                name = emblem_name(EMBLEM_OF[emblem])
                # The brand, with the program's own keys: Tab to the list,
                # then Home, the list's first brand.
                print("Tab to the list: Orca spoke",
                      until_spoken(orca, "Tab", key("Tab"), BRAND_LIST_NAME), flush=True)
                orca.step(f"Home to {brand}", key("Home"), [brand])
                # The emblem, with Orca's browse cursor.
                browse_mode(orca, key)
                print("g to the emblem: Orca spoke",
                      until_spoken(orca, f"g to {name}", key("g"), name), flush=True)
                orca.step(f"{press} on {name}", key(press), [f"Избрана е {name}"])
                # Провери, the same way.
                browse_mode(orca, key)
                print("b to Провери: Orca spoke",
                      until_spoken(orca, "b to Провери", key("b"), "Провери"), flush=True)
                verdict, other = ("вярно", "грешно") if right else ("грешно", "вярно")
                orca.step(f"{press} on Провери", key(press), [verdict], [other])
                if right:
                    entries.remove(brand)
            # Orca's browse cursor onto Чисти: Orca reads the button, and
            # does not go back to the program's focus; Space presses it.
            browse_mode(orca, key)
            orca.step("b to Чисти", key("b"), ["Чисти"], ["Емблема", FOCUS_MODE])
            orca.step("Space on Чисти", key("space"), ["Дъската е изчистена"],
                      ["вярно", "грешно"])
            # Tab gives the keyboard back to the program, its focus where it
            # was: on Провери, which Orca's left click pressed last.
            orca.step("Tab back to the program", key("Tab"), ["Провери"], ["Емблема"])
            time.sleep(2)
            orca.late()
    print("done", flush=True)


if __name__ == "__main__":
    os.environ.setdefault("PYTHONUNBUFFERED", "1")
    run(main)
