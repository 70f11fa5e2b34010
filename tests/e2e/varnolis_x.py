# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the built Varnolis under a private Xvfb and plays it from outside.

Everything reaches the program as real X input (xdotool through XTEST) or as
the messages a window manager sends; what the program shows is read back from
the X server's framebuffer. The program itself has no test hooks.

    with VirtualDisplay() as display, Varnolis(program, display) as app:
        app.pick_brand(["Alfa-Romeo", ...], "BMW")
        ...
        assert app.close() == 0

Every program the tests start (Xvfb, the program, xdotool, xprop, strace)
runs in a scrubbed environment of the display's own: a fresh home and XDG
folders, a fixed locale, and nothing of the caller's environment but the
sanitizers' settings. Run as a command, the module runs a command that way:

    varnolis_x.py COMMAND [ARGUMENT...]
"""

import os
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib
from pathlib import Path

import Xlib.display
import Xlib.protocol.event
from Xlib import X

TITLE = "https://varnolis.example.org География - марка кола,  държава, фирма производител"
CLIENT_SIZE = (603, 454)
SCREEN_SIZE = (1024, 768)

BACKGROUND = (192, 192, 255)
CORRECT = (0, 255, 0)
WRONG = (255, 0, 0)
RESTART = (0, 0, 255)

# Client coordinates of what the tests click and read.
CHECK_BUTTON = (24 + 40, 12)
CLEAR_BUTTON = (480 + 40, 12)
BRAND_LIST = (8, 296, 249, 61)
BRAND_LIST_CLICK = (8 + 20, 296 + 8)
STATEMENT = (8, 360, 577, 89)
# A pixel inside the framed box whatever emblem it showed last.
FRAMED_BOX_PIXEL = (8 + 10, 48 + 10)
# A pixel of the window's own background, between the frame and the emblems.
BACKGROUND_PIXEL = (100, 148)
# A point of the window's own background well away from every control:
# where the pointer goes to touch nothing (and hover over nothing).
AWAY_POINT = (300, 290)

# The other controls: a part of an emblem box under one of them is not the
# emblem's alone.
_OTHER_CONTROLS = [
    (24, 0, 81, 25),
    (480, 0, 81, 25),
    (208, 0, 273, 25),
    (0, 32, 161, 113),
    BRAND_LIST,
    STATEMENT,
]


class Emblem:
    def __init__(self, index, name, left, top, width, height):
        self.index = index
        self.name = name
        # The box is the picture and a 2-pixel border on each side.
        self.box = (left, top, width + 4, height + 4)

    def centre(self):
        left, top, width, height = self.box
        return (left + width // 2, top + height // 2)


# Catalogue order: emblem index, brand name, box position, picture size.
EMBLEMS = [
    Emblem(*row)
    for row in [
        (0, "Audi", 496, 312, 90, 43),
        (1, "Alfa-Romeo", 80, 152, 78, 81),
        (2, "Aston Martin", 168, 80, 130, 37),
        (3, "Bentley", 168, 32, 140, 47),
        (4, "BMW", 344, 296, 61, 60),
        (5, "Bugatti", 80, 240, 78, 42),
        (6, "Buick", 408, 72, 90, 85),
        (7, "Chevrolet", 408, 32, 90, 37),
        (8, "Chrysler", 264, 296, 64, 60),
        (9, "Citroen", 320, 32, 85, 73),
        (10, "Dacia", 248, 120, 58, 80),
        (11, "Daewoo", 312, 104, 95, 52),
        (12, "Ferrari", 168, 192, 47, 80),
        (13, "ГАЗ", 312, 216, 81, 72),
        (14, "Honda", 168, 120, 75, 65),
        (15, "Mercedes-Benz", 224, 200, 80, 80),
        (16, "Volkswagen", 408, 160, 79, 83),
        (17, "Mazda", 408, 248, 70, 60),
        (18, "Opel", 504, 32, 96, 75),
        (19, "Toyota", 504, 112, 90, 59),
        (20, "Lexus", 504, 176, 75, 57),
        (21, "Renault", 504, 240, 47, 60),
        (22, "Hyundai", 312, 160, 90, 50),
        (23, "Mitsubishi", 0, 152, 70, 60),
        (24, "Seat", 8, 232, 56, 50),
        (25, "Infinity", 408, 312, 80, 48),
    ]
]
EMBLEM_OF = {emblem.name: emblem for emblem in EMBLEMS}

def emblem_name(emblem):
    """What screen readers call an emblem: "Емблема k" for the k-th in
    reading order (top to bottom, left to right) of the full board, which
    says nothing of the catalogue."""
    by_place = sorted(EMBLEMS, key=lambda e: (e.box[1], e.box[0]))
    return f"Емблема {by_place.index(emblem) + 1}"


# The brand list's order: letter case ignored, Latin before Cyrillic.
SORTED_BRANDS = sorted(
    (emblem.name for emblem in EMBLEMS),
    key=lambda name: (any("\u0400" <= c <= "\u04ff" for c in name), name.casefold()),
)

LSAN_SUPPRESSIONS = Path(__file__).resolve().parents[1] / "reliability" / "lsan.supp"


def _fault_error():
    """The run-time error the program with one fault raises, from the file
    it is built from (tests/fault/error.txt), as the box of a run-time
    error says it: "control.operation: problem"."""
    path = Path(__file__).resolve().parents[1] / "fault" / "error.txt"
    entries = dict(line.split(" = ", 1) for line in path.read_text(encoding="utf-8").splitlines()
                   if line and not line.startswith("#"))
    return f"{entries['control']}.{entries['operation']}: {entries['problem']}"


# The box of a run-time error: its heading, and what it says for the
# program with one fault.
ERROR_HEADING = "Грешка по време на изпълнение"
FAULT_MESSAGE = _fault_error()

# All that a started program takes from the caller's environment: the
# sanitizers' settings, which the sanitize test preset gives.
INHERITED = ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS")
# Unless a test is about locales, every program runs in this one.
LOCALE = "C.UTF-8"

# Time limits are generous: a loaded two-core machine running a sanitized
# build can be slow, and only a condition that never comes fails a test.
START_TIMEOUT = 120.0
STEP_TIMEOUT = 30.0


def stop(process, timeout=10):
    """Ends a started program: asks it to end, and kills it if it has not
    ended within timeout seconds."""
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def wait_until(condition, what, timeout=STEP_TIMEOUT, interval=0.05):
    """Polls condition until it gives a true value, which it returns."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


def _inside(point, rect):
    x, y = point
    left, top, width, height = rect
    return left <= x < left + width and top <= y < top + height


def _own_spans(emblem):
    """The pixels of an emblem's box inside the window that no other emblem
    or control covers, as runs (y, first x, last x + 1) along each row.

    Whatever the stacking order, they show this emblem while it is shown and
    the window's background once it is hidden. Opel's box reaches one column
    past the window's right edge; that column is not the window's."""
    others = [e.box for e in EMBLEMS if e is not emblem] + _OTHER_CONTROLS
    left, top, width, height = emblem.box
    right = min(left + width, CLIENT_SIZE[0])
    spans = []
    for y in range(top, min(top + height, CLIENT_SIZE[1])):
        start = None
        for x in range(left, right + 1):
            own = x < right and not any(_inside((x, y), rect) for rect in others)
            if own and start is None:
                start = x
            elif not own and start is not None:
                spans.append((y, start, x))
                start = None
    return spans


OWN_SPANS = {emblem.index: _own_spans(emblem) for emblem in EMBLEMS}
expect(not any(_inside(AWAY_POINT, rect) for rect in [e.box for e in EMBLEMS] + _OTHER_CONTROLS),
       f"{AWAY_POINT} lies on a control")


class Image:
    """An RGB picture read from the X server."""

    def __init__(self, width, height, rgb):
        self.width = width
        self.height = height
        self.rgb = bytes(rgb)

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.rgb[at : at + 3])

    def region(self, rect):
        left, top, width, height = rect
        stride = 3 * self.width
        return b"".join(
            self.rgb[y * stride + 3 * left : y * stride + 3 * (left + width)]
            for y in range(top, top + height)
        )

    def crop(self, rect):
        return Image(rect[2], rect[3], self.region(rect))

    def colours(self, rect):
        data = self.region(rect)
        return {tuple(data[i : i + 3]) for i in range(0, len(data), 3)}

    def save_png(self, path):
        """Writes a plain 8-bit RGB PNG with no time stamp or other metadata,
        so that the same picture always gives the same file."""

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        stride = 3 * self.width
        raw = b"".join(
            b"\x00" + self.rgb[y * stride : (y + 1) * stride] for y in range(self.height)
        )
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        Path(path).write_bytes(
            b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b"")
        )


def decoded_jpeg(path):
    """A JPEG file decoded by libjpeg-turbo's djpeg, as Qt's JPEG plugin
    decodes it (the same library, with its default settings)."""
    ppm = subprocess.run(["djpeg", "-pnm", str(path)], check=True, capture_output=True).stdout
    # P6, width, height, 255, one blank, then the pixels.
    fields = ppm.split(maxsplit=4)
    expect(fields[0] == b"P6" and fields[3] == b"255", f"djpeg gave no PPM for {path.name}")
    return Image(int(fields[1]), int(fields[2]), fields[4])


CATALOGUE = Path(__file__).resolve().parents[2] / "catalogue"


def _image_names():
    """Each brand's image name, from the catalogue's table."""
    rows = (CATALOGUE / "brands.tsv").read_text(encoding="utf-8").splitlines()
    header = rows[0].split("\t")
    brand, image = header.index("brand"), header.index("image")
    return {row.split("\t")[brand]: row.split("\t")[image] for row in rows[1:] if row}


IMAGE_OF = _image_names()
# The emblems compared with their double-resolution images at 200 %: a wide
# one, a square one and a tall one.
SHARP_CHECKED = ("Audi", "BMW", "Ferrari")


def expect_sharp_emblems(shot, origin=(0, 0)):
    """The window at 200 % in shot, its client area at origin (in shot's
    pixels): the window's background at the away point, and the emblems
    of SHARP_CHECKED, still at their places, drawn from their
    double-resolution images pixel for pixel, not enlarged."""
    left, top = origin
    expect(shot.pixel(left + 2 * AWAY_POINT[0], top + 2 * AWAY_POINT[1]) == BACKGROUND,
           "the window's background")
    for name in SHARP_CHECKED:
        box_left, box_top, _, _ = EMBLEM_OF[name].box
        image = f"{IMAGE_OF[name]}@2x.jpg"
        sharp = decoded_jpeg(CATALOGUE / "images" / "emblems" / image)
        # Inside the 2-pixel border.
        shown = shot.crop((left + 2 * (box_left + 2), top + 2 * (box_top + 2), sharp.width,
                           sharp.height))
        differing = sum(a != b for a, b in zip(shown.rgb, sharp.rgb))
        expect(differing == 0, f"{name}: {differing} colour values differ from {image}")


def scrubbed_environment(workdir):
    """The environment of a program a test starts, as on a fresh machine: a
    home of its own in workdir with empty XDG folders (no fonts, fontconfig
    or Qt settings of the developer's), a private runtime folder, a session
    bus address where there is none (so that nothing talks to a desktop's
    bus or starts one), the fixed locale, and of the caller's environment
    only INHERITED. Qt's, fontconfig's and the desktop's variables (QT_*,
    FONTCONFIG_*, XDG_CURRENT_DESKTOP, WAYLAND_DISPLAY...) are thus never
    seen."""
    home = workdir / "home"
    folders = {
        "XDG_CONFIG_HOME": home / ".config",
        "XDG_DATA_HOME": home / ".local" / "share",
        "XDG_STATE_HOME": home / ".local" / "state",
        "XDG_CACHE_HOME": home / ".cache",
    }
    for folder in folders.values():
        folder.mkdir(parents=True, exist_ok=True)
    runtime = workdir / "runtime"
    runtime.mkdir(exist_ok=True)
    runtime.chmod(0o700)
    env = {name: os.environ[name] for name in INHERITED if name in os.environ}
    env.update({name: str(folder) for name, folder in folders.items()})
    env.update(
        PATH="/usr/bin:/bin",
        HOME=str(home),
        XDG_RUNTIME_DIR=str(runtime),
        DBUS_SESSION_BUS_ADDRESS=f"unix:path={workdir}/no-session-bus",
        LANG=LOCALE,
        LC_ALL=LOCALE,
    )
    return env


class VirtualDisplay:
    """A private Xvfb with a 24-bit screen of 1024 x 768 pixels, or of size,
    and no window manager, on a display number the server picks itself
    (-displayfd), so that tests running side by side never share one. The server ends with the block,
    however the block ends. Everything started on it runs in the display's
    scrubbed environment, home at self.home."""

    def __init__(self, size=SCREEN_SIZE):
        self.size = size
        self.server = None
        self.name = None
        self.x = None
        self.workdir = Path(tempfile.mkdtemp(prefix="varnolis-x-"))
        self._env = scrubbed_environment(self.workdir)
        self.home = Path(self._env["HOME"])

    def __enter__(self):
        read_end, write_end = os.pipe()
        log = open(self.workdir / "xvfb.log", "wb")
        try:
            self.server = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                 f"{self.size[0]}x{self.size[1]}x24", "-nolisten", "tcp", "-noreset"],
                env=self._env, pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=log,
                stderr=log, start_new_session=True,
            )
        finally:
            os.close(write_end)
            log.close()
        try:
            # Xvfb writes its display number once it accepts connections.
            number = b""
            deadline = time.monotonic() + START_TIMEOUT
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
                expect(left > 0 and self.server.poll() is None,
                       "Xvfb did not start: " + self._log())
                if select.select([read_end], [], [], left)[0]:
                    piece = os.read(read_end, 16)
                    expect(piece, "Xvfb did not start: " + self._log())
                    number += piece
            self.name = ":" + number.decode().strip()
            self.x = Xlib.display.Display(self.name)
            # A request about a window that has gone (the program ended) is
            # answered by an error; what the test then sees tells more.
            self.x.set_error_handler(lambda *error: None)
        except BaseException:
            self._stop()
            raise
        finally:
            os.close(read_end)
        print(f"Xvfb on display {self.name}", file=sys.stderr, flush=True)
        return self

    def __exit__(self, *exc):
        self._stop()
        shutil.rmtree(self.workdir, ignore_errors=True)
        return False

    def _log(self):
        path = self.workdir / "xvfb.log"
        return path.read_text(errors="replace") if path.exists() else ""

    def _stop(self):
        if self.x is not None:
            try:
                self.x.close()
            except Exception:
                pass
            self.x = None
        stop(self.server)

    def environment(self):
        """The environment of a program shown on this display: the scrubbed
        one, with the display and Qt's X11 platform."""
        return dict(self._env, DISPLAY=self.name, QT_QPA_PLATFORM="xcb")

    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.environment(), check=True,
                       stdin=subprocess.DEVNULL, timeout=STEP_TIMEOUT)

    def screenshot(self, rect=None):
        """The screen's pixels, or those of rect = (left, top, width, height)."""
        rect = rect or (0, 0, *self.size)
        root = self.x.screen().root
        reply = root.get_image(*rect, X.ZPixmap, 0xFFFFFFFF)
        data = reply.data
        width, height = rect[2], rect[3]
        # A 24-bit screen keeps each pixel in 32 bits: blue, green, red, pad.
        expect(len(data) == 4 * width * height, "unexpected image format")
        rgb = bytearray(3 * width * height)
        rgb[0::3] = data[2::4]
        rgb[1::3] = data[1::4]
        rgb[2::3] = data[0::4]
        return Image(width, height, rgb)


class WindowManager:
    """Openbox on a display, as on a desktop: it puts a frame with a title
    bar around the window and reports the frame's extents. It reads and
    writes its settings in a home folder of its own."""

    def __init__(self, display):
        self.display = display
        self.process = None

    def __enter__(self):
        home = self.display.workdir / "window-manager-home"
        home.mkdir(exist_ok=True)
        env = self.display.environment()
        env.update(HOME=str(home), XDG_CONFIG_HOME=str(home / "config"),
                   XDG_CACHE_HOME=str(home / "cache"), XDG_DATA_HOME=str(home / "data"))
        self.process = subprocess.Popen(
            ["openbox", "--sm-disable"], env=env, stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        # Running once it has announced itself on the root window.
        x = self.display.x
        check = x.intern_atom("_NET_SUPPORTING_WM_CHECK")
        wait_until(lambda: self.process.poll() is None
                   and x.screen().root.get_full_property(check, X.AnyPropertyType),
                   "the window manager", START_TIMEOUT)
        print("openbox runs", flush=True)
        return self

    def __exit__(self, *exc):
        stop(self.process)
        return False


class Varnolis:
    """The program, started on a display and found by its window's title or
    process.

    command_prefix runs it under another program (strace); the window is
    still the program's. arguments are given to the program. The program is ended when the block ends if the
    test has not closed it."""

    def __init__(self, program, display, command_prefix=(), extra_env=None, arguments=(),
                 painted=None):
        self.display = display
        # When the window counts as painted: by default once the background
        # has reached the screen.
        self.painted = painted or (lambda shot: shot.pixel(*BACKGROUND_PIXEL) == BACKGROUND)
        self.program = str(program)
        self.command = [*command_prefix, self.program, *arguments]
        self.extra_env = extra_env or {}
        self.process = None
        self.window = None
        self.output_path = display.workdir / f"varnolis-{id(self)}.log"
        self._ping_stamp = 0

    def __enter__(self):
        env = self.display.environment()
        # In a build with AddressSanitizer, LeakSanitizer looks at the
        # program's end; what the system's libraries keep is not the program's.
        lsan = env.get("LSAN_OPTIONS", "")
        if "suppressions=" not in lsan:
            env["LSAN_OPTIONS"] = f"{lsan}:suppressions={LSAN_SUPPRESSIONS}".lstrip(":")
        env.update(self.extra_env)
        with open(self.output_path, "wb") as output:
            self.process = subprocess.Popen(
                self.command, env=env, stdin=subprocess.DEVNULL, stdout=output,
                stderr=subprocess.STDOUT, start_new_session=True,
            )
        try:
            self.window = wait_until(self._find_window, "the program's window", START_TIMEOUT)
            wait_until(lambda: self.painted(self.screenshot()), "the window to be painted",
                       START_TIMEOUT)
        except BaseException:
            self._end()
            raise
        return self

    def __exit__(self, *exc):
        self._end()
        return False

    def output(self):
        return self.output_path.read_text(errors="replace")

    def state(self):
        """"running", or how the program ended."""
        status = self.process.poll()
        if status is None:
            return "running"
        if status < 0:
            return f"killed by signal {-status} ({signal.Signals(-status).name})"
        return f"ended with status {status}"

    def expect_running(self, after):
        """The program runs and its event loop answers."""
        answered = self.ping()
        expect(answered and self.process.poll() is None,
               f"after {after} the program is {self.state()}"
               + ("" if answered else " and does not answer _NET_WM_PING"))

    def _end(self):
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        if self.process is not None and self.process.returncode != 0 and self.output():
            sys.stdout.write("--- the program's output ---\n" + self.output())
            sys.stdout.flush()

    def _find_window(self):
        expect(self.process.poll() is None,
               f"the program ended with status {self.process.returncode} before showing "
               f"its window:\n{self.output()}")
        net_wm_name = self.display.x.intern_atom("_NET_WM_NAME")
        net_wm_pid = self.display.x.intern_atom("_NET_WM_PID")
        # A window manager puts the window inside a frame of its own.
        windows = [self.display.x.screen().root]
        for _depth in range(3):
            children = []
            for window in windows:
                try:
                    children += window.query_tree().children
                except Exception:
                    continue  # the window went away meanwhile
            for child in children:
                try:
                    name = child.get_full_text_property(net_wm_name)
                    pid = child.get_full_property(net_wm_pid, X.AnyPropertyType)
                    viewable = child.get_attributes().map_state == X.IsViewable
                except Exception:
                    continue
                # By its title, or by its process where a test gives it
                # another title.
                ours = (name and "varnolis.example.org" in name) or (
                    pid and pid.value[0] == self.process.pid)
                if ours and viewable:
                    return child
            windows = children
        return None

    # What the window is.

    def geometry(self):
        """The window's place on the screen and its size."""
        geometry = self.window.get_geometry()
        origin = self.window.translate_coords(self.display.x.screen().root, 0, 0)
        return (-origin.x, -origin.y, geometry.width, geometry.height)

    def frame_geometry(self):
        """The place and size of the window with the frame that a window
        manager has put around it: the ancestor that is the root's child."""
        root = self.display.x.screen().root
        window = self.window
        while (parent := window.query_tree().parent).id != root.id:
            window = parent
        geometry = window.get_geometry()
        return (geometry.x, geometry.y, geometry.width, geometry.height)

    def net_wm_icon_name(self):
        return self.window.get_full_text_property(
            self.display.x.intern_atom("_NET_WM_ICON_NAME"))

    def has_input_focus(self):
        """Whether the X input focus is on the window or inside it."""
        focus = self.display.x.get_input_focus().focus
        if isinstance(focus, int):
            return False  # None or PointerRoot
        window = focus
        root = self.display.x.screen().root
        while window.id != root.id:
            if window.id == self.window.id:
                return True
            window = window.query_tree().parent
        return False

    def net_wm_name(self):
        return self.window.get_full_text_property(self.display.x.intern_atom("_NET_WM_NAME"))

    def wm_name(self):
        """WM_NAME as xprop decodes its compound text in a UTF-8 locale."""
        out = subprocess.run(
            ["xprop", "-id", str(self.window.id), "-notype", "WM_NAME"],
            env=self.display.environment(), check=True,
            capture_output=True, text=True, timeout=STEP_TIMEOUT,
        ).stdout
        # WM_NAME = "..."
        return out.split("=", 1)[1].strip()[1:-1]

    def normal_hints(self):
        return self.window.get_wm_normal_hints()

    def expect_fixed_window(self, size=CLIENT_SIZE):
        """The client area is size and the window cannot be resized from it,
        and the title is the design's. Returns the client area as (left,
        top, width, height)."""
        geometry = self.geometry()
        width, height = geometry[2:]
        expect((width, height) == size, f"client area {width}x{height}")
        hints = self.normal_hints()
        expect((hints.min_width, hints.min_height) == size,
               f"minimum size {hints.min_width}x{hints.min_height}")
        expect((hints.max_width, hints.max_height) == size,
               f"maximum size {hints.max_width}x{hints.max_height}")
        expect(self.net_wm_name() == TITLE, f"_NET_WM_NAME {self.net_wm_name()!r}")
        return geometry

    def screenshot(self):
        """The window's client area as it is on the screen now."""
        return self.display.screenshot(self.geometry())

    # Real input, in client coordinates.

    def click_commands(self, x, y, button=1, modifiers=(), repeat=1):
        """xdotool's commands for a click. Pressing and releasing the button
        is what xdotool's own click does, without the tenth of a second it
        waits after each."""
        args = ["mousemove", "--window", self.window.id, x, y]
        for modifier in modifiers:
            args += ["keydown", modifier]
        args += ["mousedown", button, "mouseup", button] * repeat
        for modifier in reversed(modifiers):
            args += ["keyup", modifier]
        return args

    def click(self, x, y, button=1, modifiers=(), repeat=1):
        self.display.xdotool(*self.click_commands(x, y, button, modifiers, repeat))

    def keys(self, *keys):
        if keys:
            self.display.xdotool("key", "--delay", 20, *keys)

    # The game, played as a pupil does.

    def pick_brand(self, entries, name):
        """Picks a brand with the keyboard: a click into the list (which
        itself selects an entry), then Home and Down to the name. entries:
        the list as it is now."""
        self.click(*BRAND_LIST_CLICK)
        self.keys("Home", *["Down"] * entries.index(name))

    def click_emblem(self, index):
        self.click(*EMBLEMS[index].centre())

    def press_check(self):
        self.click(*CHECK_BUTTON)

    def press_clear(self):
        self.click(*CLEAR_BUTTON)

    def match_pair(self, entries, emblem, reference):
        """Picks the emblem's brand, clicks the emblem and checks: the emblem
        hides and the box turns green. entries: the list as it is now, from
        which the brand is then taken out."""
        self.pick_brand(entries, emblem.name)
        self.click_emblem(emblem.index)
        self.press_check()
        self.wait_emblem(emblem.index, "hidden", reference)
        expect(self.framed_colour() == CORRECT, f"{emblem.name}: the box is not green")
        entries.remove(emblem.name)

    def framed_colour(self, shot=None):
        return (shot or self.screenshot()).pixel(*FRAMED_BOX_PIXEL)

    def wait_framed_colour(self, colour, what):
        return wait_until(lambda: self.framed_colour() == colour,
                          f"the framed box to turn {what} {colour}")

    # Sending what a window manager sends.

    def _client_message(self, atom_name, stamp):
        x = self.display.x
        protocols = x.intern_atom("WM_PROTOCOLS")
        message = Xlib.protocol.event.ClientMessage(
            window=self.window, client_type=protocols,
            data=(32, [x.intern_atom(atom_name), stamp, self.window.id, 0, 0]),
        )
        self.window.send_event(message, event_mask=X.NoEventMask)
        x.flush()

    def ping(self, timeout=STEP_TIMEOUT):
        """Sends _NET_WM_PING and waits for the answer, which the program's
        event loop sends back to the root window: a busy or hung loop does not
        answer. Returns True when it answered within the time. The answer is
        sent for StructureNotify on the root, which any client may select."""
        x = self.display.x
        root = x.screen().root
        root.change_attributes(event_mask=X.StructureNotifyMask)
        x.sync()
        self._ping_stamp += 1
        self._client_message("_NET_WM_PING", self._ping_stamp)
        ping_atom = x.intern_atom("_NET_WM_PING")
        deadline = time.monotonic() + timeout
        try:
            while time.monotonic() < deadline:
                while x.pending_events():
                    event = x.next_event()
                    if (event.type == X.ClientMessage and event.window.id == root.id
                            and event.data[1][0] == ping_atom
                            and event.data[1][1] == self._ping_stamp):
                        return True
                time.sleep(0.05)
            return False
        finally:
            root.change_attributes(event_mask=X.NoEventMask)
            x.sync()

    def close(self, timeout=START_TIMEOUT):
        """Asks the window to close as a window manager's close button does
        (WM_DELETE_WINDOW) and returns the program's exit status."""
        self._client_message("WM_DELETE_WINDOW", X.CurrentTime)
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the program did not end within {timeout:.0f} s of "
                                 "WM_DELETE_WINDOW") from None

    # The board, read from the screen.

    @staticmethod
    def emblem_state(shot, reference, index):
        """"shown" when the emblem's own pixels are as in reference (a
        screenshot of the window with every emblem shown), "hidden" when they
        are the window's background, "unclear" otherwise."""
        shown = hidden = True
        for y, first, last in OWN_SPANS[index]:
            at, end = 3 * (y * shot.width + first), 3 * (y * shot.width + last)
            now = shot.rgb[at:end]
            shown = shown and now == reference.rgb[at:end]
            hidden = hidden and now == bytes(BACKGROUND) * (last - first)
        return "shown" if shown else "hidden" if hidden else "unclear"

    def emblem_states(self, shot, reference):
        return {e.index: self.emblem_state(shot, reference, e.index) for e in EMBLEMS}

    def wait_emblem(self, index, state, reference):
        wait_until(lambda: self.emblem_state(self.screenshot(), reference, index) == state,
                   f"the {EMBLEMS[index].name} emblem to be {state}")

    def press_for_verdict(self, press, colour, what):
        """Presses a button (press_check, press_clear) and waits for the
        framed box to turn colour, named what."""
        press()
        self.wait_framed_colour(colour, what)

    def play_pairs(self, start, verdict=None):
        """A right pair (BMW with its emblem), a wrong pair (Audi with the
        Bugatti emblem) and "Чисти", each read back from the screen against
        start, the window as it was right after start-up. Returns the
        screenshot after "Чисти". verdict, where given, stands in for
        press_for_verdict at each of the three presses (the benchmarks time
        them so)."""
        verdict = verdict or self.press_for_verdict
        entries = list(SORTED_BRANDS)
        self.pick_brand(entries, "BMW")
        self.click_emblem(EMBLEM_OF["BMW"].index)
        verdict(self.press_check, CORRECT, "green")
        self.wait_emblem(EMBLEM_OF["BMW"].index, "hidden", start)
        entries.remove("BMW")
        print("BMW with the BMW emblem: green, emblem hidden")

        self.pick_brand(entries, "Audi")
        self.click_emblem(EMBLEM_OF["Bugatti"].index)
        verdict(self.press_check, WRONG, "red")
        states = self.emblem_states(self.screenshot(), start)
        expect(list(states.values()).count("shown") == 25
               and states[EMBLEM_OF["BMW"].index] == "hidden",
               f"a wrong pair changes no emblem: {states}")
        print("Audi with the Bugatti emblem: red")

        verdict(self.press_clear, RESTART, "blue")
        self.wait_emblem(EMBLEM_OF["BMW"].index, "shown", start)
        shot = self.screenshot()
        states = self.emblem_states(shot, start)
        expect(list(states.values()).count("shown") == 26, f"emblems after Чисти: {states}")
        print("Чисти: blue, every emblem back")
        return shot


def arguments(description):
    import argparse

    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--program", required=True, type=Path, help="the built varnolis")
    return parser


def run(main):
    """Runs a test's main: an AssertionError is a failure with its message.
    SIGTERM (ctest's time limit) ends it through the same clean-up."""
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    try:
        main()
    except AssertionError as failure:
        print(f"FAIL: {failure}", flush=True)
        sys.exit(1)
    print("PASS", flush=True)


def run_on_display(command):
    """Runs command on a private display in its scrubbed environment and
    returns its exit status, 128 + N when signal N ended it."""
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    with VirtualDisplay() as display:
        status = subprocess.run(command, env=display.environment()).returncode
    return 128 - status if status < 0 else status


if __name__ == "__main__":
    if len(sys.argv) < 2 or sys.argv[1].startswith("-"):
        sys.exit("usage: varnolis_x.py COMMAND [ARGUMENT...]")
    sys.exit(run_on_display(sys.argv[1:]))
