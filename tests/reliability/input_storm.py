#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A storm of random real X input survived: a given number of actions (or,
in the soak, a given time) of clicks anywhere in the window, on the emblems,
the list and the buttons, double clicks, clicks with Ctrl, Shift and Alt,
right and middle clicks, the wheel, Tab and Shift+Tab, arrows, Home, End,
Space, Return, Escape and letters typed into whatever has the focus. The
seed is fixed unless --random-seed asks for a new one; it is printed, and
VARNOLIS_STORM_SEED with VARNOLIS_STORM_ACTIONS replays a storm.

Then the program must still run and answer (_NET_WM_PING) and its board must
be consistent, read from outside only: every emblem is either shown as at
start or hidden; then the game is played out from there with the keyboard,
taking the brand list to hold exactly the names of the shown emblems, in
order. A list with a name too many or too few makes a pick land on the wrong
name (red, the emblem stays) or leaves a name in the list at the end, so
the list's entries are counted against the shown emblems without any test
hook in the program. Finally "Чисти" restores the board and the window
closes with status 0."""

import os
import random
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))

from varnolis_x import (AWAY_POINT, BRAND_LIST, BRAND_LIST_CLICK, CHECK_BUTTON,  # noqa: E402
                        CLEAR_BUTTON, CLIENT_SIZE, EMBLEMS, RESTART, SORTED_BRANDS, STATEMENT,
                        Varnolis, VirtualDisplay, arguments, expect, run, wait_until)

ABOVE_STATEMENT = (0, 0, CLIENT_SIZE[0], STATEMENT[1])
LIST_INSIDE = (BRAND_LIST[0] + 3, BRAND_LIST[1] + 3, 200, BRAND_LIST[3] - 6)
KEYS = ["Tab", "shift+Tab", "Up", "Down", "Home", "End", "Prior", "Next", "space", "Return",
        "Escape", "Left", "Right", "BackSpace", "Delete", "ctrl+a", "ctrl+z", "shift+Down"]
MODIFIERS = ["ctrl", "shift", "alt"]
SEED = 20261213
# About a minute of storm on a busy two-core machine.
ACTIONS = 600


def _prefixes():
    """The shortest lower-case start of each Latin name that no other name
    shares: typed into the list, it selects that name."""
    names = [n for n in SORTED_BRANDS if n.isascii()]
    prefixes = {}
    for name in names:
        for length in range(1, len(name) + 1):
            start = name[:length].casefold()
            if sum(other.casefold().startswith(start) for other in SORTED_BRANDS) == 1:
                if start.isalpha():
                    prefixes[name] = start
                break
    return prefixes


PREFIX = _prefixes()


class Storm:
    def __init__(self, app, rng):
        self.app = app
        self.rng = rng
        self.actions = 0

    def anywhere(self):
        return (self.rng.randrange(CLIENT_SIZE[0]), self.rng.randrange(CLIENT_SIZE[1]))

    def target(self):
        """A point: often on something that does something."""
        r = self.rng.random()
        if r < 0.30:
            return self.anywhere()
        if r < 0.60:
            left, top, width, height = self.rng.choice(EMBLEMS).box
            return (left + self.rng.randrange(width), top + self.rng.randrange(height))
        if r < 0.80:
            left, top, width, height = BRAND_LIST
            return (left + self.rng.randrange(width), top + self.rng.randrange(height))
        if r < 0.99:
            return CHECK_BUTTON
        return CLEAR_BUTTON

    def action(self):
        """One action as xdotool commands, in one or more invocations."""
        rng = self.rng
        r = rng.random()
        x, y = self.target()
        click = self.app.click_commands
        if r < 0.40:
            return [click(x, y)]
        if r < 0.46:
            return [click(x, y, repeat=2)]
        if r < 0.52:
            return [click(x, y, modifiers=[rng.choice(MODIFIERS)])]
        if r < 0.55:
            return [click(x, y, button=rng.choice([2, 3]))]
        if r < 0.59:
            return [click(x, y, button=rng.choice([4, 5]))]
        if r < 0.81:
            return [["key", "--delay", "5", *rng.choices(KEYS, k=rng.randint(1, 3))]]
        if r < 0.90:
            letters = "".join(rng.choices("abcdfghilmnorstuvw", k=rng.randint(1, 3)))
            return [["type", "--delay", "5", letters]]
        # A likely pair, so that games progress between restarts: the name
        # typed into the list selects it, then its emblem and "Провери".
        # Escape closes a menu left open; the list takes letters typed within
        # 0.4 s of each other as one name, hence the pause before typing.
        emblem = rng.choice([e for e in EMBLEMS if e.name in PREFIX])
        return [["key", "Escape"] + click(*BRAND_LIST_CLICK)
                + ["sleep", "0.45", "type", "--delay", "5", PREFIX[emblem.name]],
                click(*emblem.centre()) + click(*CHECK_BUTTON)]

    def send(self, commands):
        try:
            self.app.display.xdotool(*commands)
        except subprocess.CalledProcessError:
            # xdotool fails once the window is gone: the next check tells why.
            self.app.expect_running(f"{self.actions} actions of the storm")
            raise

    def blow(self, actions, seconds=None):
        """Sends that many actions or, given seconds, as many as fit in them.
        The batches do not depend on the time: a storm of N actions replays
        the first N of a longer one with the same seed."""
        deadline = seconds and time.monotonic() + seconds

        def more():
            return time.monotonic() < deadline if deadline else self.actions < actions

        while more():
            batch = []
            # xdotool's type takes every word after it as text: it ends an
            # invocation.
            while len(batch) < 200 and "type" not in batch and more():
                for part in self.action():
                    if "type" in batch:
                        self.send(batch)
                        batch = []
                    batch += part
                self.actions += 1
            if batch:
                self.send(batch)
            # The program answers once it has read the batch: a storm as fast
            # as it can take, and a program that stops answering fails here.
            self.app.expect_running(f"{self.actions} actions of the storm")
        # Nothing held down, no menu left open.
        self.send(["keyup", "ctrl", "shift", "alt"])
        self.app.click(*AWAY_POINT)
        self.app.keys("Escape", "Escape", "Escape")


def settled_board(app, start):
    """The emblems' states once the window stops changing."""
    previous = None

    def same_twice():
        nonlocal previous
        time.sleep(0.3)
        shot = app.screenshot()
        states = app.emblem_states(shot, start)
        # All but the statement, where a caret may blink.
        above = shot.region(ABOVE_STATEMENT)
        stable = above == previous
        previous = above
        return states if stable else None

    return wait_until(same_twice, "the window to settle after the storm")


def main():
    parser = arguments(__doc__)
    parser.add_argument("--random-seed", action="store_true",
                        help=f"a new seed each run instead of {SEED}")
    parser.add_argument("--seconds", type=float,
                        help=f"a storm of this length instead of {ACTIONS} actions")
    options = parser.parse_args()
    seed = SEED
    if "VARNOLIS_STORM_SEED" in os.environ:
        seed = int(os.environ["VARNOLIS_STORM_SEED"])
    elif options.random_seed:
        seed = time.time_ns() % 2**32
    actions = int(os.environ.get("VARNOLIS_STORM_ACTIONS", ACTIONS))
    seconds = None if "VARNOLIS_STORM_ACTIONS" in os.environ else options.seconds
    print(f"storm seed {seed}, " + (f"{seconds:.0f} s" if seconds else f"{actions} actions"),
          flush=True)
    with VirtualDisplay() as display, Varnolis(options.program, display) as app:
        start = app.screenshot()
        storm = Storm(app, random.Random(seed))
        storm.blow(actions, seconds)
        print(f"{storm.actions} actions sent (replay: VARNOLIS_STORM_SEED={seed} "
              f"VARNOLIS_STORM_ACTIONS={storm.actions})", flush=True)

        app.expect_running("the storm")
        states = settled_board(app, start)
        unclear = [EMBLEMS[i].name for i, state in states.items() if state == "unclear"]
        expect(not unclear, f"emblems neither shown nor hidden: {unclear}")
        shown = [EMBLEMS[i] for i, state in states.items() if state == "shown"]
        print(f"after the storm {len(shown)} emblems shown: {[e.name for e in shown]}")

        # The list must hold exactly these names, sorted: play them out.
        entries = [name for name in SORTED_BRANDS if name in {e.name for e in shown}]
        for emblem in shown:
            app.match_pair(entries, emblem, start)
        expect(len(app.screenshot().colours(LIST_INSIDE)) == 1,
               "names are left in the list once every emblem is matched")
        print(f"the list held exactly the {len(shown)} names of the shown emblems")

        app.press_clear()
        app.wait_framed_colour(RESTART, "blue")
        expect(set(app.emblem_states(app.screenshot(), start).values()) == {"shown"},
               "Чисти did not bring every emblem back")
        status = app.close()
        expect(status == 0, f"exit status {status}")
        print("closed with status 0")


if __name__ == "__main__":
    run(main)
