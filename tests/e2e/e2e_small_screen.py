#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window under openbox on screens smaller than the window is at their
scale: where the window with its frame fits, it is centred on the work area;
where it does not, the frame's top-left corner lies inside the work area, so
the title bar can be reached. "Провери" and "Чисти" are then pressed with
the mouse, each where it is on the screen or, if it is not, after the window
has been dragged by its title bar until it is, and the framed box shows that
each did its work."""

from Xlib import X, Xatom

from varnolis_x import (BACKGROUND, BACKGROUND_PIXEL, CHECK_BUTTON, CLEAR_BUTTON, EMBLEM_OF,
                        FRAMED_BOX_PIXEL, RESTART, WRONG, Image, Varnolis, VirtualDisplay,
                        WindowManager, arguments, expect, run, wait_until)

# A school's projector, an old monitor and a netbook, each at the scale its
# user set so that text is large enough. The netbook's desktop has a panel
# along the top, as such desktops do: openbox's frame alone would just fit in
# its 600 rows, the panel's 32 leave too few.
SCREENS = [
    # name, screen size in pixels, Qt's scale factor, panel height
    ("800x600 at 150 %", (800, 600), "1.5", 0),
    ("640x480 at 150 %", (640, 480), "1.5", 0),
    ("1024x600 at 125 % with a top panel", (1024, 600), "1.25", 32),
]

# An emblem near the window's top-left corner, on every screen of the table,
# and a brand that is not its own: the list's first name.
EMBLEM = EMBLEM_OF["Mercedes-Benz"]
# From that emblem the Tab key reaches the brand list past the two buttons.
TABS_TO_BRAND_LIST = 3


class PartlyShown(Varnolis):
    """The program whose window may reach past the screen's edges."""

    def screenshot(self):
        """The client area in device pixels; what lies off the screen is black."""
        left, top, width, height = self.geometry()
        screen_width, screen_height = self.display.size
        right, bottom = min(left + width, screen_width), min(top + height, screen_height)
        rgb = bytearray(3 * width * height)
        if max(left, 0) < right and max(top, 0) < bottom:
            shown = self.display.screenshot(
                (max(left, 0), max(top, 0), right - max(left, 0), bottom - max(top, 0)))
            row = 3 * shown.width
            for y in range(shown.height):
                at = 3 * ((max(top, 0) - top + y) * width + max(left, 0) - left)
                rgb[at : at + row] = shown.rgb[y * row : (y + 1) * row]
        return Image(width, height, rgb)


class TopPanel:
    """A dock along the top of the screen, height pixels high, which the
    window manager keeps out of the work area as it does a desktop's panel."""

    def __init__(self, display, height):
        self.display = display
        self.height = height
        self.window = None

    def __enter__(self):
        if not self.height:
            return self
        x = self.display.x
        screen = x.screen()
        width = self.display.size[0]
        self.window = screen.root.create_window(
            0, 0, width, self.height, 0, screen.root_depth, X.InputOutput, X.CopyFromParent,
            background_pixel=screen.black_pixel)
        self.window.change_property(x.intern_atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32,
                                    [x.intern_atom("_NET_WM_WINDOW_TYPE_DOCK")])
        # left, right, top, bottom, then the start and end of each strut.
        self.window.change_property(x.intern_atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                                    [0, 0, self.height, 0, 0, 0, 0, 0, 0, width - 1, 0, 0])
        self.window.change_property(x.intern_atom("_NET_WM_STRUT"), Xatom.CARDINAL, 32,
                                    [0, 0, self.height, 0])

        def in_place():
            if self.window.get_attributes().map_state != X.IsViewable:
                # Openbox loses a map request that comes while it starts.
                self.window.map()
                x.sync()
                return False
            area = work_area(self.display)
            return area is not None and area[1] == self.height

        wait_until(in_place, "the panel to be shown and left out of the work area",
                   interval=0.5)
        print(f"a panel of {self.height} pixels along the top", flush=True)
        return self

    def __exit__(self, *exc):
        if self.window is not None:
            self.window.destroy()
            self.display.x.sync()
        return False


def work_area(display):
    """The screen's area for windows, once the window manager has told it."""
    x = display.x
    area = x.screen().root.get_full_property(x.intern_atom("_NET_WORKAREA"), 0)
    return tuple(area.value[:4]) if area else None


def scaled(point, scale):
    return tuple(round(float(scale) * value) for value in point)


def placement_faults(frame, area):
    """What is wrong with the frame's place in the work area, per axis: it
    must be centred where it fits, and begin inside the area in any case."""
    faults = []
    for axis, start, size, area_start, area_size in (
            ("left", frame[0], frame[2], area[0], area[2]),
            ("top", frame[1], frame[3], area[1], area[3])):
        if not area_start <= start < area_start + area_size:
            faults.append(f"the frame's {axis} edge {start} is off the work area")
        elif size <= area_size and abs(2 * start + size - (2 * area_start + area_size)) > 2:
            faults.append(f"the frame fits but is not centred: {axis} edge at {start}")
    return faults


def check_placement(app, display):
    area = wait_until(lambda: work_area(display), "the window manager to tell the work area")
    faults = []

    def placed():
        faults[:] = placement_faults(app.frame_geometry(), area)
        return not faults

    try:
        wait_until(placed, "the window to be placed")
    except AssertionError:
        raise AssertionError(f"frame {app.frame_geometry()} in the work area {area}: "
                             + "; ".join(faults)) from None
    frame = app.frame_geometry()
    fits = frame[2] <= area[2] and frame[3] <= area[3]
    print(f"frame {frame[2]}x{frame[3]} at ({frame[0]},{frame[1]}) in {area[2]}x{area[3]}: "
          + ("centred" if fits else "top-left corner inside the work area"))


def on_screen(display, point):
    return 0 <= point[0] < display.size[0] and 0 <= point[1] < display.size[1]


def screen_point(app, client_point, scale):
    left, top = app.geometry()[:2]
    x, y = scaled(client_point, scale)
    return (left + x, top + y)


def drag_title_bar(app, by):
    """Drags the window by its title bar, as the user does, by (dx, dy)
    device pixels, and waits until it has moved. The pointer stays on the
    screen and clear of the title bar's buttons at either end."""
    frame = app.frame_geometry()
    client = app.geometry()
    width = app.display.size[0]
    if by[0] < 0:
        x = min(frame[0] + frame[2] - 60, width - 10)
    else:
        x = max(frame[0] + 60, 10)
    start = (x, (max(frame[1], 0) + client[1]) // 2)
    end = (start[0] + by[0], start[1] + by[1])
    expect(on_screen(app.display, start) and on_screen(app.display, end),
           f"no room to drag the title bar by {by}: frame {frame}")
    before = client[:2]
    steps = 10
    commands = ["mousemove", *start, "mousedown", 1]
    for step in range(1, steps + 1):
        commands += ["mousemove", start[0] + by[0] * step // steps,
                     start[1] + by[1] * step // steps, "sleep", 0.05]
    commands += ["mouseup", 1]
    app.display.xdotool(*commands)
    wait_until(lambda: app.geometry()[:2] != before, "the window to follow the title bar")
    # Until the window manager has handled the release.
    app.expect_running("the drag")
    print(f"dragged by its title bar from ({before[0]},{before[1]}) to "
          f"({app.geometry()[0]},{app.geometry()[1]})")


def press_button(app, name, button, scale):
    """Clicks the button with the mouse where the screen shows it, dragging
    the window there first if needed; returns how far it was dragged."""
    display = app.display
    point = screen_point(app, button, scale)
    shift = (0, 0)
    if not on_screen(display, point):
        shift = (min(0, display.size[0] - 20 - point[0]), min(0, display.size[1] - 20 - point[1]))
        drag_title_bar(app, shift)
        point = screen_point(app, button, scale)
        expect(on_screen(display, point), f"{name} still off the screen at {point}")
    display.xdotool("mousemove", *point, "click", 1)
    print(f"{name} clicked at ({point[0]},{point[1]})")
    return shift


def framed_colour(app, scale):
    point = screen_point(app, FRAMED_BOX_PIXEL, scale)
    if not on_screen(app.display, point):
        return None
    return app.display.screenshot((*point, 1, 1)).pixel(0, 0)


def check_buttons(app, scale):
    # A wrong pair: the emblem clicked, the list's first name picked with the keyboard.
    app.display.xdotool("mousemove", *screen_point(app, EMBLEM.centre(), scale), "click", 1)
    app.keys(*["Tab"] * TABS_TO_BRAND_LIST, "Home")
    app.expect_running("picking a pair")
    press_button(app, "Провери", CHECK_BUTTON, scale)
    wait_until(lambda: framed_colour(app, scale) == WRONG, "Провери to turn the box red")
    print("Провери: the box red")

    shift = press_button(app, "Чисти", CLEAR_BUTTON, scale)
    app.expect_running("Чисти")
    if shift != (0, 0):
        drag_title_bar(app, (-shift[0], -shift[1]))
    wait_until(lambda: framed_colour(app, scale) == RESTART, "Чисти to turn the box blue")
    print("Чисти: the box blue")


def check_screen(program, name, size, scale, panel):
    print(f"--- {name}", flush=True)
    background = scaled(BACKGROUND_PIXEL, scale)

    def painted(shot):
        return shot.pixel(*background) == BACKGROUND

    with VirtualDisplay(size) as display, WindowManager(display), TopPanel(display, panel), \
            PartlyShown(program, display, extra_env={"QT_SCALE_FACTOR": scale},
                        painted=painted) as app:
        check_placement(app, display)
        check_buttons(app, scale)
        expect(app.close() == 0, "exit status")


def main():
    program = arguments(__doc__).parse_args().program
    failed = []
    for name, size, scale, panel in SCREENS:
        try:
            check_screen(program, name, size, scale, panel)
        except AssertionError as failure:
            print(f"{name}: FAIL: {failure}", flush=True)
            failed.append(name)
    expect(not failed, "failed on " + ", ".join(failed))


if __name__ == "__main__":
    run(main)
