#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program on a virtual X server, played with real X input: the
window's title, size and place, a middle click with nothing to paste, a
right pair, a wrong pair, a restart and closing through the window manager's
protocol."""

from varnolis_x import (AWAY_POINT, BACKGROUND, SCREEN_SIZE, TITLE, Varnolis, VirtualDisplay,
                        arguments, expect, run)

# The statement's text area, left of its scroll bar and inside its border.
STATEMENT_TEXT = (8 + 4, 360 + 4, 540, 89 - 8)
WHITE = (255, 255, 255)


def check_window(app):
    left, top, width, height = app.expect_fixed_window()
    expect(app.wm_name() == TITLE, f"WM_NAME {app.wm_name()!r}")
    # Centred; with no window manager there is no frame to allow for, only
    # the rounding of an odd difference.
    expect(abs(left - (SCREEN_SIZE[0] - width) / 2) <= 1, f"left edge at {left}")
    expect(abs(top - (SCREEN_SIZE[1] - height) / 2) <= 1, f"top edge at {top}")
    print(f"window {width}x{height} at ({left},{top}), fixed size, title as designed")


def main():
    program = arguments(__doc__).parse_args().program
    with VirtualDisplay() as display, Varnolis(program, display) as app:
        check_window(app)
        start = app.screenshot()
        expect(start.pixel(*AWAY_POINT) == BACKGROUND, "the window's background")
        expect(len(start.colours(STATEMENT_TEXT)) > 2, "the statement is not shown")

        # On X11 a middle click pastes the primary selection; with nothing
        # selected anywhere on the display there is nothing to paste.
        app.click(200, 400, button=2)
        app.expect_running("a middle click into the statement")
        print("middle click into the statement with no selection: still running")

        shot = app.play_pairs(start)
        expect(shot.colours(STATEMENT_TEXT) == {WHITE}, "the statement is not emptied")
        print("the statement emptied")

        app.expect_running("the game")
        status = app.close()
        expect(status == 0, f"exit status {status} after WM_DELETE_WINDOW")
        print("WM_DELETE_WINDOW: the program ended with status 0")


if __name__ == "__main__":
    run(main)
