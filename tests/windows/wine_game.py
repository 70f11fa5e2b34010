#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows program (varnolis.exe) under Wine on a private Xvfb, played
with real X input: the program file (64-bit, windowed, its icon, no DLL
that Windows lacks); the window's title, size, place and icon; a right
pair, a wrong pair and a restart read back from the screen; closing it as a
window manager's close button does, with exit status 0; the box of a
run-time error, read from the screen, in the program built with one fault
for the tests (--fault-program). Then with Windows
set to 150 % and to 200 %: the window whole at the design's size times the
scale, and at 200 % the emblems drawn from their double-resolution images
pixel for pixel.

Wine runs in a prefix of its own in a temporary folder that goes with the
run, with the display's scrubbed environment (its own HOME and XDG
folders); the prefix is made once per run (wineboot), which takes a while."""

import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))

from screen_text import close_error_box  # noqa: E402
from varnolis_x import (BACKGROUND, BACKGROUND_PIXEL, CLIENT_SIZE, STEP_TIMEOUT,  # noqa: E402
                        Varnolis, VirtualDisplay, arguments, expect, expect_sharp_emblems, run)

SOURCE = Path(__file__).resolve().parents[2]
ICON_FILE = SOURCE / "catalogue" / "images" / "varnolis.ico"

# A screen large enough for the window at 200 % too (1206 x 908).
SCREEN_SIZE = (1280, 1024)

# Windows' display scales above 100 % that the program is played at.
SCALES = (150, 200)

# Making a prefix starts a dozen Windows services on a loaded machine.
PREFIX_TIMEOUT = 900


class WinePrefix:
    """A fresh Wine prefix for one run, made with wineboot on the given
    display. Wine's own noise is muted, and it offers to install neither
    Mono nor Gecko. The prefix's wineserver ends with the block."""

    def __init__(self, display):
        self.display = display
        self.root = Path(tempfile.mkdtemp(prefix="varnolis-wine-"))

    def environment(self):
        """The display's environment, with a home and XDG folders of the
        run's own, and Wine's settings."""
        env = self.display.environment()
        env.update(
            WINEPREFIX=str(self.root / "prefix"),
            WINEARCH="win64",
            WINEDEBUG="-all",
            # No .NET or Internet Explorer engine, hence no offer to fetch
            # them; no menu entries or file associations on the desktop.
            WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d",
            # Qt for Windows picks its Windows platform plugin; the xcb of
            # the display's environment would be read by the program too.
            QT_QPA_PLATFORM="windows",
        )
        return env

    def __enter__(self):
        try:
            self._run(["wineboot", "--init"], PREFIX_TIMEOUT)
            # wineboot returns before the prefix is written out.
            self._run(["wineserver", "--wait"], PREFIX_TIMEOUT)
        except BaseException:
            self.__exit__()
            raise
        print(f"Wine prefix in {self.root}", flush=True)
        return self

    def __exit__(self, *exc):
        try:
            self._run(["wineserver", "--kill"], 60, check=False)
        finally:
            shutil.rmtree(self.root, ignore_errors=True)
        return False

    def set_scale(self, percent):
        """Sets Windows' display scale for the programs started next, as
        its display settings do: the dots per inch of every screen."""
        self._run(["wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
                   "/t", "REG_DWORD", "/d", str(96 * percent // 100), "/f"], PREFIX_TIMEOUT)
        # Wine reads it when its session starts.
        self._run(["wineserver", "--kill"], 60, check=False)
        self._run(["wineserver", "--wait"], 60, check=False)

    def _run(self, command, timeout, check=True):
        try:
            done = subprocess.run(command, env=self.environment(), stdin=subprocess.DEVNULL,
                                  capture_output=True, text=True, errors="replace",
                                  timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"{' '.join(command)} took more than {timeout} s") from None
        if check:
            expect(done.returncode == 0,
                   f"{' '.join(command)} ended with status {done.returncode}:\n"
                   f"{done.stdout}{done.stderr}")
        return done


def check_program_file(program, wine):
    """A 64-bit Windows program with a graphical user interface (no console
    window), whose icon is the icon file's image byte for byte, and which
    needs no DLL that Windows itself lacks: each one it imports is among
    the system DLLs of the fresh Wine prefix, or an API set (api-ms-win-*),
    a name that Windows' loader maps onto its own DLLs."""
    data = program.read_bytes()
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    expect(data[pe:pe + 4] == b"PE\0\0", f"{program.name} is no PE file")
    machine = struct.unpack_from("<H", data, pe + 4)[0]
    magic, = struct.unpack_from("<H", data, pe + 24)
    subsystem, = struct.unpack_from("<H", data, pe + 24 + 68)
    expect((machine, magic) == (0x8664, 0x20B), f"not PE32+ for x86-64: {machine:#x} {magic:#x}")
    expect(subsystem == 2, f"subsystem {subsystem}, not the Windows GUI (2)")

    icon = ICON_FILE.read_bytes()
    _, _, _, _, _, _, size, offset = struct.unpack_from("<BBBBHHII", icon, 6)
    expect(icon[offset:offset + size] in data,
           f"{program.name} does not hold the image of {ICON_FILE.name}")

    dump = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", str(program)], check=True,
                          capture_output=True, text=True).stdout
    dlls = sorted({line.split(":", 1)[1].strip() for line in dump.splitlines()
                   if line.strip().startswith("DLL Name:")})
    system32 = wine.root / "prefix" / "drive_c" / "windows" / "system32"
    present = {path.name.lower() for path in system32.iterdir()}
    foreign = [dll for dll in dlls
               if dll.lower() not in present and not dll.lower().startswith("api-ms-win-")]
    expect(dlls and not foreign, f"DLLs that Windows lacks: {foreign}")
    print(f"{program.name}: PE32+, GUI subsystem, {len(data)} bytes, its icon the icon file's; "
          f"imports only system DLLs: {', '.join(dlls)}")


def icon_file_pixels():
    """The 32 x 32 image of the icon file as ARGB values, top row first:
    its palette colours, and 0 where its mask makes it transparent."""
    data = ICON_FILE.read_bytes()
    width, height, _, _, _, bits, size, offset = struct.unpack_from("<BBBBHHII", data, 6)
    expect((width, height, bits) == (32, 32, 8), "the icon file is not 32x32 at 8 bits")
    header_size, _, _, _, _, _, _, _, _, colours_used = struct.unpack_from("<IiiHHIIiiI", data,
                                                                           offset)
    palette_at = offset + header_size
    palette = [struct.unpack_from("<BBBx", data, palette_at + 4 * i)
               for i in range(colours_used or 256)]
    indexes_at = palette_at + 4 * len(palette)
    mask_at = indexes_at + 32 * 32
    pixels = []
    for row in range(32):
        source_row = 31 - row  # bitmaps are stored bottom up
        for x in range(32):
            transparent = data[mask_at + 4 * source_row + x // 8] >> (7 - x % 8) & 1
            blue, green, red = palette[data[indexes_at + 32 * source_row + x]]
            pixels.append(0 if transparent else 0xFF000000 | red << 16 | green << 8 | blue)
    return pixels


def window_icon_pixels(app):
    """The 32 x 32 image among the window's _NET_WM_ICON images, which Wine
    makes of the icons the program gives its window."""
    x = app.display.x
    reply = app.window.get_full_property(x.intern_atom("_NET_WM_ICON"), 0)
    expect(reply is not None, "the window has no _NET_WM_ICON")
    values = list(reply.value)
    sizes = []
    while len(values) >= 2:
        width, height = values[0], values[1]
        sizes.append((width, height))
        if (width, height) == (32, 32):
            return values[2:2 + 32 * 32]
        values = values[2 + width * height:]
    raise AssertionError(f"no 32x32 window icon, only {sizes}")


def check_window(app, scale=1):
    """The client area is the design's, times the scale, centred on the
    screen, and cannot be resized; the title is the design's."""
    size = (scaled(CLIENT_SIZE[0], scale), scaled(CLIENT_SIZE[1], scale))
    left, top, width, height = app.expect_fixed_window(size)
    # Centred as a window with its frame: across, give or take the rounding
    # of an odd difference in the design's own pixels; down, the title bar
    # above the client area moves that half a title bar (at 100 % Windows'
    # is 23 pixels high with its border) below the middle of the screen.
    expect(abs(left - (SCREEN_SIZE[0] - width) / 2) <= scale, f"left edge at {left}")
    below_middle = top - (SCREEN_SIZE[1] - height) / 2
    expect(5 * scale <= below_middle <= 20 * scale,
           f"top edge at {top}, {below_middle} below the middle")
    print(f"window {width}x{height} at ({left},{top}), fixed size, title as designed")

    # The icon Qt gives the window and the program file's icon, which
    # Windows shows on a window without one, come from the same file: this
    # holds whichever of the two the window shows.
    shown = window_icon_pixels(app)
    expected = icon_file_pixels()
    # Wine hands on the colours of transparent pixels as they come; only
    # their being transparent counts.
    differing = [i for i in range(32 * 32)
                 if (shown[i] if shown[i] >> 24 else 0) != expected[i]]
    if differing:
        raise AssertionError(f"the window icon differs from {ICON_FILE.name} in "
                             f"{len(differing)} pixels, the first at "
                             f"({differing[0] % 32},{differing[0] // 32})")
    print(f"window icon: the 32x32 image of {ICON_FILE.name}, pixel for pixel")


def main():
    parser = arguments(__doc__)
    parser.add_argument("--screenshot", type=Path,
                        help="also save the window right after start-up as this PNG")
    parser.add_argument("--fault-program", type=Path,
                        help="also read the run-time error of varnolis-fault.exe")
    options = parser.parse_args()
    program = options.program.resolve()
    expect(program.is_file(), f"no program at {program}")
    with VirtualDisplay(SCREEN_SIZE) as display, WinePrefix(display) as wine:
        check_program_file(program, wine)
        with Varnolis(program, display, command_prefix=["wine"],
                      extra_env=wine.environment()) as app:
            play(app, options)
        if options.fault_program:
            with Varnolis(options.fault_program.resolve(), display, command_prefix=["wine"],
                          extra_env=wine.environment()) as app:
                check_fault_box(app)
        for percent in SCALES:
            wine.set_scale(percent)
            with Varnolis(program, display, command_prefix=["wine"],
                          extra_env=wine.environment(),
                          painted=background_reached(scale=percent / 100)) as app:
                play_scaled(app, percent)


def play(app, options):
    """The game as a pupil plays it, from start-up to closing the window."""
    check_window(app)
    start = app.screenshot()
    if options.screenshot:
        options.screenshot.parent.mkdir(parents=True, exist_ok=True)
        start.save_png(options.screenshot)
        print(f"{options.screenshot}: {start.width}x{start.height}")

    app.play_pairs(start)

    status = app.close()
    expect(status == 0, f"exit status {status} after WM_DELETE_WINDOW")
    print("WM_DELETE_WINDOW: the program ended with status 0")


def check_fault_box(app):
    """The program built with one fault: "Чисти" raises a run-time error,
    whose box, read from the screen, says so in Bulgarian; Enter closes it
    and ends the program with status 1."""
    app.press_clear()
    text = close_error_box(app)
    status = app.process.wait(STEP_TIMEOUT)
    expect(status == 1, f"closing the box ended the program with status {status}")
    print(f"run-time error: the box read {text!r}; closed, the program ended with status 1")


def background_reached(scale):
    """When the window counts as painted at another scale: once the
    background has reached the point the driver waits for, which lies at
    the scale times its place in the design's pixels."""
    x, y = BACKGROUND_PIXEL
    return lambda shot: shot.pixel(scaled(x, scale), scaled(y, scale)) == BACKGROUND


def scaled(length, scale):
    """A length in the design's pixels in screen pixels at a scale, rounded
    as Qt rounds it: halves away from zero."""
    return math.floor(length * scale + 0.5)


def play_scaled(app, percent):
    """At a scale above 100 %: the window whole, at the design's size times
    the scale and painted to its far corner; at 200 % the emblems, still at
    their places, drawn from their double-resolution images, not enlarged."""
    scale = percent / 100
    check_window(app, scale)
    shot = app.screenshot()
    expect(shot.pixel(shot.width - 1, shot.height - 1) == BACKGROUND,
           f"at {percent} %: the window's far corner is not its background")
    if percent == 200:
        expect_sharp_emblems(shot)
        print("at 200 %: the emblems are their double-resolution images, pixel for pixel")
    status = app.close()
    expect(status == 0, f"exit status {status} after WM_DELETE_WINDOW")
    print(f"at {percent} %: WM_DELETE_WINDOW ended the program with status 0")


if __name__ == "__main__":
    # Unbuffered lines, so that a time limit shows how far the run came.
    os.environ.setdefault("PYTHONUNBUFFERED", "1")
    run(main)
