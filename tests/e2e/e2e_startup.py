#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program's start-up on a virtual X server, with a window manager
(--window-manager: openbox) or without one, as in a kiosk session: the
window, frame included, centred on the screen's work area; the keyboard
focus in the window, so that typing reaches the statement wherever the
pointer is; the caption as the icon name. Without a window manager also: Qt's
own command-line options change nothing."""

from contextlib import ExitStack
from pathlib import Path

from varnolis_x import (CLIENT_SIZE, SCREEN_SIZE, STATEMENT, TITLE, Varnolis, VirtualDisplay,
                        WindowManager, arguments, expect, run, wait_until)

# Where the caret blinks at start-up, before the statement's first letter.
CARET = (8, 360, 16, 28)


def work_area(display):
    """The screen's area for windows, as the window manager tells it."""
    x = display.x
    area = x.screen().root.get_full_property(x.intern_atom("_NET_WORKAREA"), 0)
    if area is None:
        return (0, 0, *SCREEN_SIZE)
    return tuple(area.value[:4])


def check_centred(app, display):
    left, top, width, height = work_area(display)

    def off_centre():
        frame_left, frame_top, frame_width, frame_height = app.frame_geometry()
        return (abs(2 * frame_left + frame_width - (2 * left + width)),
                abs(2 * frame_top + frame_height - (2 * top + height)))

    # Twice the distance of the centres: an odd difference cannot be halved.
    wait_until(lambda: max(off_centre()) <= 1,
               f"the window and its frame to be centred in {width}x{height} "
               f"(frame {app.frame_geometry()})")
    frame = app.frame_geometry()
    print(f"frame {frame[2]}x{frame[3]} at ({frame[0]},{frame[1]}), client "
          f"{app.geometry()}: centred")


def check_focus(app, start):
    wait_until(app.has_input_focus, "the window to take the X input focus")
    # Away from the window, as a pupil's hand may leave the mouse anywhere.
    app.display.xdotool("mousemove", 0, 0)
    app.keys("x")
    # The letter typed before the first, not only the caret's blink.
    wait_until(lambda: sum(a != b for a, b in zip(app.screenshot().region(STATEMENT),
                                                    start.region(STATEMENT))) > 60,
               "the letter typed with the pointer outside to reach the statement")
    print("input focus in the window; typing reaches the statement")


def check_icon_name(app):
    expect(app.net_wm_icon_name() == TITLE, f"_NET_WM_ICON_NAME {app.net_wm_icon_name()!r}")
    print("icon name: the caption")


def differing_outside_caret(first, second):
    left, top, width, height = CARET
    return sum(
        1
        for y in range(first.height)
        for x in range(first.width)
        if not (left <= x < left + width and top <= y < top + height)
        and first.pixel(x, y) != second.pixel(x, y)
    )


def drawn(shot):
    """Painted, whatever Qt's options made of the window: not in one colour."""
    return len(shot.colours((0, 0, *CLIENT_SIZE))) > 10


def check_command_line_ignored(program, display, plain):
    stylesheet = display.workdir / "red.qss"
    stylesheet.write_text("QWidget { background: red; }\n")
    options = ["-qwindowtitle", "Other", "-reverse", "-qwindowgeometry", "300x200+5+5",
               "-stylesheet", str(stylesheet), "-style", "Windows"]
    with Varnolis(program, display, arguments=options, painted=drawn) as app:
        expect(app.net_wm_name() == TITLE, f"title {app.net_wm_name()!r} with {options}")
        left, top, width, height = app.geometry()
        expect((width, height) == CLIENT_SIZE, f"size {width}x{height} with {options}")
        check_centred(app, display)
        differing = differing_outside_caret(app.screenshot(), plain)
        expect(differing == 0, f"{differing} pixels differ from a start without options")
        expect(app.close() == 0, "exit status with options")
    print(f"{' '.join(options)}: the same window as without")


def main():
    parser = arguments(__doc__)
    parser.add_argument("--window-manager", action="store_true",
                        help="run openbox on the display first")
    options = parser.parse_args()
    program = Path(options.program)
    with VirtualDisplay() as display, ExitStack() as stack:
        if options.window_manager:
            stack.enter_context(WindowManager(display))
        with Varnolis(program, display) as app:
            start = app.screenshot()
            check_centred(app, display)
            check_icon_name(app)
            check_focus(app, start)
            expect(app.close() == 0, "exit status")
        if not options.window_manager:
            check_command_line_ignored(program, display, start)

if __name__ == "__main__":
    run(main)
