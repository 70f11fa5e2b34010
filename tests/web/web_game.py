#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program for the browser (build/web) in Debian's headless Chromium,
served from 127.0.0.1 and played with real input: the page (its title, its
one origin, no console error), a right pair, a wrong pair and "Чисти" with
the mouse, a right pair with touch, each verdict read back from a screenshot;
then the same page at device pixel ratio 2, whose emblems must be their
double-resolution images pixel for pixel; and the box of a run-time error
of the program built with one fault for the tests, read from the screen.

Chromium runs from a temporary profile with the scrubbed environment the
desktop tests use (its own HOME and XDG folders, a fixed locale), without
any of its own network traffic; WebGL, which the browser platform of Qt
draws with, comes from its software renderer."""

import argparse
import base64
import functools
import http.server
import os
import shutil
import struct
import sys
import tempfile
import threading
import zlib
from pathlib import Path
from urllib.parse import urlsplit

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))

from screen_text import close_error_box  # noqa: E402
from varnolis_x import (BACKGROUND, BACKGROUND_PIXEL, CLIENT_SIZE, CORRECT,  # noqa: E402
                        EMBLEM_OF, SORTED_BRANDS, TITLE, Image, Varnolis,
                        decoded_jpeg, expect, run, scrubbed_environment, wait_until)

SOURCE = Path(__file__).resolve().parents[2]
EMBLEM_IMAGES = SOURCE / "catalogue" / "images" / "emblems"

# The browser's window: room for the page's margins around the canvas.
VIEWPORT = (800, 600)
# Loading and compiling the program under a software renderer on a loaded
# two-core machine.
LOAD_TIMEOUT = 180.0

# Chromium's keys for what the desktop tests type.
KEYS = {
    "Home": ("Home", "Home", 36),
    "Down": ("ArrowDown", "ArrowDown", 40),
    "Return": ("Enter", "Enter", 13),
}


class Site:
    """build/web served on 127.0.0.1 by a port of its own, as any static web
    server serves it: .wasm as application/wasm, nothing else special.
    Remembers every path asked for."""

    def __init__(self, folder):
        self.requests = []
        site = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".wasm": "application/wasm", ".js": "text/javascript"}

            def log_message(self, *args):
                site.requests.append(self.path)

        self.server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(Handler, directory=str(folder)))
        self.origin = f"http://127.0.0.1:{self.server.server_address[1]}"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.server.shutdown()
        self.server.server_close()


def decoded_png(data):
    """An 8-bit RGB or RGBA PNG, as Chromium's screenshots are, as RGB."""
    expect(data[:8] == b"\x89PNG\r\n\x1a\n", "the screenshot is no PNG")
    at, chunks = 8, {}
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at : at + 8])
        chunks.setdefault(kind, []).append(data[at + 8 : at + 8 + length])
        at += 12 + length
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"][0])
    expect(depth == 8 and colour in (2, 6) and not interlace, "an unexpected PNG layout")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(chunks[b"IDAT"]))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                estimate = left + up - corner
                distances = (abs(estimate - left), abs(estimate - up), abs(estimate - corner))
                nearest = (left, up, corner)[distances.index(min(distances))]
                line[i] = (line[i] + nearest) & 0xFF
        rows.append(bytes(line) if channels == 3 else
                    b"".join(bytes(line[i : i + 3]) for i in range(0, stride, 4)))
        previous = line
    return Image(width, height, b"".join(rows))


class Browser:
    """Debian's Chromium, headless, driven through chromedriver; input goes
    in through the DevTools protocol as the browser's own mouse, touch and
    key events. scale is the device pixel ratio of its screen."""

    def __init__(self, workdir, scale=1):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service

        self.scale = scale
        workdir.mkdir(parents=True, exist_ok=True)
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in (
            "--headless=new", "--no-sandbox", "--no-first-run", "--disable-sync",
            "--disable-background-networking", "--disable-component-update",
            "--disable-default-apps", "--disable-extensions", "--disable-quic",
            "--disable-features=Translate,MediaRouter,OptimizationHints",
            # WebGL from the software renderer: no GPU here.
            "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
            f"--window-size={VIEWPORT[0]},{VIEWPORT[1]}",
            f"--user-data-dir={workdir / 'profile'}",
            "--lang=bg",
        ):
            options.add_argument(argument)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        environment = scrubbed_environment(workdir)
        service = Service("/usr/bin/chromedriver", env=environment,
                          log_path=str(workdir / "chromedriver.log"))
        self.driver = webdriver.Chrome(service=service, options=options)
        self.console = []
        self.urls = []
        self.cdp("Network.enable")
        # A screen of this size and pixel ratio, whatever the headless
        # window's own.
        self.cdp("Emulation.setDeviceMetricsOverride", width=VIEWPORT[0], height=VIEWPORT[1],
                 deviceScaleFactor=scale, mobile=False)

    def close(self):
        self.driver.quit()

    def cdp(self, command, **parameters):
        return self.driver.execute_cdp_cmd(command, parameters)

    def open(self, url):
        self.driver.get(url)

    def collect_logs(self):
        import json

        for entry in self.driver.get_log("browser"):
            self.console.append(entry)
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message.get("method") == "Network.requestWillBeSent":
                self.urls.append(message["params"]["request"]["url"])

    def page_requests(self):
        """Every request a page made over the network or from the disk;
        not data: or blob: URLs, which stay inside the page, nor the
        browser's own chrome: pages (its new tab)."""
        self.collect_logs()
        return [url for url in self.urls
                if urlsplit(url).scheme in ("http", "https", "ws", "wss", "ftp", "file")]

    def errors(self):
        self.collect_logs()
        return [entry["message"] for entry in self.console if entry["level"] == "SEVERE"]

    def screenshot(self):
        """The whole viewport in device pixels."""
        shot = self.cdp("Page.captureScreenshot", format="png", fromSurface=True)
        return decoded_png(base64.b64decode(shot["data"]))

    def script(self, source):
        return self.driver.execute_script(source)

    def mouse_click(self, x, y):
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.cdp("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                     buttons=1 if kind == "mousePressed" else 0, clickCount=1)

    def tap(self, x, y):
        point = {"x": x, "y": y, "radiusX": 1, "radiusY": 1, "force": 1, "id": 1}
        self.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
        self.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def key(self, name):
        key, code, virtual = KEYS[name]
        for kind in ("rawKeyDown", "keyUp"):
            self.cdp("Input.dispatchKeyEvent", type=kind, key=key, code=code,
                     windowsVirtualKeyCode=virtual, nativeVirtualKeyCode=virtual)


class WebVarnolis(Varnolis):
    """The game on the page, played with the desktop driver's moves
    (Varnolis.play_pairs and the rest): only how input gets in and how the
    window is read back differ. Client coordinates are the window's own, in
    design pixels; screenshot() is the client area at one device pixel per
    design pixel, whatever the page's scale."""

    def __init__(self, browser, site, touch=False):
        self.browser = browser
        self.site = site
        self.touch = touch

    def load(self, url=None):
        """Opens the page (by default the site's index.html) and waits for
        the window's first frame: the window's background at its place."""
        self.browser.open(url or self.site.origin + "/index.html")
        wait_until(lambda: self.browser.script(
            "var c = document.getElementById('varnolis');"
            "return c && !c.hidden && c.width > 0;"), "the canvas", timeout=LOAD_TIMEOUT)
        rect = self.browser.script(
            "var r = document.getElementById('varnolis').getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height];")
        self.canvas = rect
        expect((rect[2], rect[3]) == CLIENT_SIZE, f"the canvas is {rect[2]} x {rect[3]} CSS pixels")
        self.origin = (rect[0], rect[1])
        background = lambda: self.screenshot().pixel(*BACKGROUND_PIXEL) == BACKGROUND
        wait_until(background, "the window's first frame", timeout=LOAD_TIMEOUT)

    def page_point(self, x, y):
        return (self.origin[0] + x + 0.5, self.origin[1] + y + 0.5)

    def click(self, x, y, button=1, modifiers=(), repeat=1):
        expect(button == 1 and not modifiers and repeat == 1, "the page takes plain clicks only")
        if self.touch:
            self.browser.tap(*self.page_point(x, y))
        else:
            self.browser.mouse_click(*self.page_point(x, y))

    def keys(self, *keys):
        for key in keys:
            self.browser.key(key)

    def screenshot(self):
        shot = self.browser.screenshot()
        scale = self.browser.scale
        left, top = (round(v * scale) for v in self.origin)
        width, height = CLIENT_SIZE
        if scale == 1:
            return shot.crop((left, top, width, height))
        # One device pixel per design pixel: the top-left one of each block.
        rgb = bytearray()
        for y in range(height):
            for x in range(width):
                rgb += bytes(shot.pixel(left + x * scale, top + y * scale))
        return Image(width, height, rgb)


def check_page(browser, site):
    # The title element's own text: document.title folds the caption's two
    # blanks into one, as HTML shows every run of blanks.
    title = browser.script("return document.querySelector('title').textContent")
    expect(title == TITLE, f"the page's title is {title!r}, not the window's caption")
    language = browser.script("return document.documentElement.lang")
    expect(language == "bg", f"the page's language is {language!r}")
    errors = browser.errors()
    expect(not errors, f"console errors: {errors}")
    requests = browser.page_requests()
    foreign = [url for url in requests
               if f"{urlsplit(url).scheme}://{urlsplit(url).netloc}" != site.origin]
    expect(not foreign, f"requests to other origins: {foreign}")
    expect(not browser.driver.get_cookies(), "the page set cookies")
    print(f"page: title is the caption, {len(requests)} requests, all to its own origin, "
          "no console error, no cookie")


def play(workdir, site, screenshot_path):
    browser = Browser(workdir / "dpr1")
    try:
        app = WebVarnolis(browser, site)
        app.load()
        start = app.screenshot()
        if screenshot_path:
            browser.screenshot().save_png(screenshot_path)
            print(f"wrote {screenshot_path}: the page right after start-up")
        check_page(browser, site)
        app.play_pairs(start)

        # A right pair with the finger: the first brand of the list, tapped,
        # its emblem and "Провери" tapped.
        browser.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
        app.touch = True
        first = SORTED_BRANDS[0]
        app.click(8 + 20, 296 + 8)
        app.click_emblem(EMBLEM_OF[first].index)
        app.press_check()
        app.wait_framed_colour(CORRECT, "green")
        app.wait_emblem(EMBLEM_OF[first].index, "hidden", start)
        print(f"touch: {first} with its emblem: green, emblem hidden")
        check_page(browser, site)
    finally:
        browser.close()


def play_scaled(workdir, site):
    """At device pixel ratio 2: the page at the same CSS size, and the
    emblems drawn from their double-resolution images, not enlarged."""
    browser = Browser(workdir / "dpr2", scale=2)
    try:
        app = WebVarnolis(browser, site)
        app.load()
        shot = browser.screenshot()
        left, top = (round(2 * v) for v in app.origin)
        expect(shot.pixel(left + 2 * 300, top + 2 * 290) == BACKGROUND, "the window's background")
        for name, image in (("BMW", "bmw"), ("Audi", "audi"), ("Ferrari", "ferrari")):
            box_left, box_top, _, _ = EMBLEM_OF[name].box
            sharp = decoded_jpeg(EMBLEM_IMAGES / f"{image}@2x.jpg")
            shown = shot.crop((left + 2 * (box_left + 2), top + 2 * (box_top + 2),
                               sharp.width, sharp.height))
            differing = sum(a != b for a, b in zip(shown.rgb, sharp.rgb))
            expect(differing == 0, f"{name}: {differing} colour values differ from {image}@2x.jpg")
        print("at device pixel ratio 2: the emblems are their double-resolution images")
        app.pick_brand(list(SORTED_BRANDS), "BMW")
        app.click_emblem(EMBLEM_OF["BMW"].index)
        app.press_check()
        app.wait_framed_colour(CORRECT, "green")
        print("at device pixel ratio 2: BMW with the BMW emblem: green")
        check_page(browser, site)
    finally:
        browser.close()


def check_phone(workdir, site):
    """On a phone's screen, narrower than the window, the page scales itself
    down so that the whole window is seen."""
    browser = Browser(workdir / "phone")
    try:
        browser.cdp("Emulation.setDeviceMetricsOverride", width=390, height=844,
                    deviceScaleFactor=2, mobile=True, screenWidth=390, screenHeight=844)
        browser.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
        browser.open(site.origin + "/index.html")
        wait_until(lambda: browser.script("return !document.getElementById('varnolis').hidden"),
                   "the canvas", timeout=LOAD_TIMEOUT)
        left, top, right, bottom, width, height, scale = browser.script(
            "var r = document.getElementById('varnolis').getBoundingClientRect();"
            "var v = window.visualViewport;"
            "return [r.left, r.top, r.right, r.bottom, v.width, v.height, v.scale];")
        expect(scale < 1 and left >= 0 and top >= 0 and right <= width and bottom <= height,
               f"on a 390 x 844 phone the window ({left}, {top}, {right}, {bottom}) is not all "
               f"within the screen's {width} x {height} at scale {scale}")
        print(f"phone, 390 x 844: the page scaled to {scale:.2f}, the whole window on screen")
    finally:
        browser.close()


def check_fault_box(workdir, site):
    """The program built with one fault for the tests (its own site folder,
    varnolis-fault/): "Чисти" raises a run-time error, and the pupil reads
    the same box as on the desktop, read here from the screen; Enter closes
    it, and the page says that the program stopped."""
    browser = Browser(workdir / "fault")
    try:
        app = WebVarnolis(browser, site)
        app.load(site.origin + "/varnolis-fault/index.html")
        app.press_clear()
        text = close_error_box(app)
        said = lambda: browser.script("return document.getElementById('message').textContent")
        wait_until(lambda: "Varnolis спря" in said(), "the page to say that the program stopped")
        print(f"run-time error: the box read {text!r}; closed, the page says {said()!r}")
    finally:
        browser.close()


def play_single_file(workdir, folder):
    """The program in one page, opened from the disk as a double click opens
    it: no server, no request beyond the file itself."""
    page = (folder / "varnolis.html").resolve()
    browser = Browser(workdir / "single")
    try:
        app = WebVarnolis(browser, site=None)
        app.load(page.as_uri())
        start = app.screenshot()
        app.pick_brand(list(SORTED_BRANDS), "BMW")
        app.click_emblem(EMBLEM_OF["BMW"].index)
        app.press_check()
        app.wait_framed_colour(CORRECT, "green")
        app.wait_emblem(EMBLEM_OF["BMW"].index, "hidden", start)
        errors = browser.errors()
        expect(not errors, f"console errors: {errors}")
        fetched = browser.page_requests()
        expect(fetched == [page.as_uri()], f"the single page fetched {fetched}")
        print(f"one page from the disk ({page.stat().st_size / 2**20:.1f} MiB): "
              "BMW with the BMW emblem: green; nothing fetched but the page")
    finally:
        browser.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", required=True, type=Path, help="the built folder, build/web")
    parser.add_argument("--screenshot", type=Path, help="write the page, as loaded, here (PNG)")
    options = parser.parse_args()
    expect((options.site / "index.html").is_file(), f"no index.html in {options.site}")
    workdir = Path(tempfile.mkdtemp(prefix="varnolis-web-"))
    try:
        with Site(options.site) as site:
            play(workdir, site, options.screenshot)
            if not options.screenshot:
                play_scaled(workdir, site)
                check_phone(workdir, site)
                check_fault_box(workdir, site)
        if not options.screenshot:
            play_single_file(workdir, options.site)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    os.environ.setdefault("PYTHONUNBUFFERED", "1")
    run(main)
