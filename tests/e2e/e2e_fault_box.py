#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A run-time error reaches the pupil in words: the program built with one
fault for the tests (varnolis-fault, never shipped) raises one when "Чисти"
is pressed. Its box, read from the accessibility tree as a screen reader
reads it, says in Bulgarian that a run-time error happened and which
operation failed; the box's OK, clicked with the real pointer, ends the
program with status 1."""

import os

from at_spi import on_private_bus

on_private_bus()

import pyatspi  # noqa: E402
from at_spi import application, enable_accessibility  # noqa: E402

from varnolis_x import (ERROR_HEADING, FAULT_MESSAGE, STEP_TIMEOUT, Varnolis,  # noqa: E402
                        VirtualDisplay, arguments, expect, run, wait_until)


def descendants(accessible):
    for child in accessible:
        if child is not None:
            yield child
            yield from descendants(child)


def error_box():
    """The program's window that says ERROR_HEADING, once it is there."""
    app = application()
    if app is None:
        return None
    for window in app:
        if window is not None and any(ERROR_HEADING in (n.name or "")
                                      for n in descendants(window)):
            return window
    return None


def centre(accessible):
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (extents.x + extents.width // 2, extents.y + extents.height // 2)


def main():
    parser = arguments(__doc__)
    parser.add_argument("--fault-program", required=True, help="the built varnolis-fault")
    program = parser.parse_args().fault_program
    with VirtualDisplay() as display:
        enable_accessibility()
        bus = {"DBUS_SESSION_BUS_ADDRESS": os.environ["DBUS_SESSION_BUS_ADDRESS"]}
        with Varnolis(program, display, extra_env=bus) as app:
            app.press_clear()
            box = wait_until(error_box, "the box of the run-time error in the tree")
            texts = [n.name for n in descendants(box) if n.name]
            expect(box.name == "Varnolis", f"the box is called {box.name!r}")
            expect(FAULT_MESSAGE in texts, f"the box says {texts}")
            buttons = [n for n in descendants(box) if n.getRoleName() == "push button"]
            expect(len(buttons) == 1, f"the box's buttons: {[b.name for b in buttons]}")
            print(f"the box: {box.name!r}, {texts}, button {buttons[0].name!r}")
            expect(app.process.poll() is None, "the program ended before the box was closed")

            display.xdotool("mousemove", *centre(buttons[0]), "click", 1)
            status = app.process.wait(STEP_TIMEOUT)
            expect(status == 1, f"closing the box ended the program with status {status}")
            print("its button closed it, and the program ended with status 1")


if __name__ == "__main__":
    run(main)
