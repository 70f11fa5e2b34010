#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program for the browser (its site folder, build/web/varnolis) in one
of the three engines a school has (Chromium, Firefox, WebKit:
tests/web/browsers.py), served from 127.0.0.1 with its precompressed files
and played with real input: the page (its title, its one origin,
no console error, no cookie), a right pair, a wrong pair and "Чисти" with
the mouse, a right pair with touch where the engine has touch input, each
verdict read back from a screenshot; then the same page at device pixel
ratio 2, whose emblems must be their double-resolution images pixel for
pixel; the page zoomed while it runs, pixel for pixel the page loaded at
the new ratio; in Chromium, how much of the program has arrived, said
while it downloads on a slow link, the page not offered for translation by
an English Chromium, what a screen reader reads (the accessibility tree)
and plays, the page installable and played offline, the page on a phone
held either way round and turned, played by touch, and the page embedded
in an <iframe> of another origin; and the box
of a run-time error of the program built with one fault for the tests,
read from the screen. With --no-webgl the browser gives the page no WebGL:
the program draws through the canvas's 2D context and needs none.

Each browser runs from a temporary profile with the scrubbed environment
the desktop tests use (its own HOME and XDG folders, a fixed locale),
without any of its own network traffic."""

import argparse
import functools
import http.server
import json
import os
import re
import shutil
import socket
import sys
import tempfile
import threading
import traceback
from pathlib import Path
from urllib.parse import urlsplit

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))

from accessibility_tree import AccessibilityTree, activate  # noqa: E402
from browsers import ENGINES, Chromium  # noqa: E402
from mirror_checks import (check_news_after_focus, check_own_actions,  # noqa: E402
                           check_places, check_pressed_by_keys, mirror_node)
from screen_text import close_error_box  # noqa: E402
from varnolis_x import (AWAY_POINT, BACKGROUND, BACKGROUND_PIXEL, BRAND_LIST_CLICK,  # noqa: E402
                        CLIENT_SIZE, CORRECT, EMBLEM_OF, EMBLEMS, SORTED_BRANDS, TITLE, WRONG,
                        Image, Varnolis, emblem_name, expect, expect_sharp_emblems, run,
                        wait_until)

# Loading and compiling the program under a software renderer on a loaded
# two-core machine.
LOAD_TIMEOUT = 180.0


def site_policy(folder):
    """The Content-Security-Policy the site's .htaccess has Apache send;
    None for a folder without one (a page of the tests' own)."""
    settings = Path(folder) / ".htaccess"
    if not settings.is_file():
        return None
    found = re.search(r'Header always set Content-Security-Policy "([^"]+)"',
                      settings.read_text(encoding="utf-8"))
    expect(found, f"{settings} sends no Content-Security-Policy")
    return found.group(1)


class Site:
    """A site folder served on 127.0.0.1 by a port of its own, as a web
    server set up as the teacher's read-me says serves it: .wasm as
    application/wasm, a file's precompressed copy beside it (FILE.br,
    FILE.gz) where the browser takes its encoding, with the encoding named,
    and the policy the site's .htaccess sends (or the one given), with a
    report-uri on this server that collects every violation (reports).
    Remembers every path asked for, and what was sent for each: the
    encoding and the bytes. A script given as inject runs first in the
    served index.html, as a file of the site's (the benchmarks' timing
    hooks, in every engine alike). With packed False it sends every file as
    it is, as a server that was not set up for the compressed copies does.
    A failing network: with trouble "drop" every download of varnolis.wasm
    breaks off halfway, with "drop once" only the first; with an HTTP
    status, the server answers it with that status."""

    ENCODINGS = {"br": ".br", "gzip": ".gz"}
    HOOK = "/varnolis-test-hook.js"
    REPORTS = "/varnolis-policy-reports"

    def __init__(self, folder, inject=None, packed=True, policy=None, trouble=None):
        self.folder = Path(folder)
        self.requests = []
        self.sent = {}
        self.reports = []
        self.trouble = trouble
        policy = policy or site_policy(folder)
        site = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".wasm": "application/wasm", ".js": "text/javascript"}

            def log_message(self, *args):
                site.requests.append(self.path)

            def end_headers(self):
                if policy:
                    self.send_header("Content-Security-Policy",
                                     f"{policy}; report-uri {Site.REPORTS}")
                super().end_headers()

            def send(self, body, kind, encoding=None):
                path = urlsplit(self.path).path
                self.send_response(200)
                self.send_header("Content-Type", kind)
                if encoding:
                    self.send_header("Content-Encoding", encoding)
                    self.send_header("Vary", "Accept-Encoding")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                if path == "/varnolis.wasm" and site.trouble in ("drop", "drop once"):
                    if site.trouble == "drop once":
                        site.trouble = None
                    # The connection breaks off halfway: the browser has
                    # been told of more bytes than it gets.
                    self.wfile.write(body[:len(body) // 2])
                    self.wfile.flush()
                    self.connection.shutdown(socket.SHUT_RDWR)
                    self.close_connection = True
                    return
                self.wfile.write(body)
                site.sent[path] = (encoding, len(body))

            def do_POST(self):
                if urlsplit(self.path).path != Site.REPORTS:
                    return self.send_error(405)
                length = int(self.headers.get("Content-Length", 0))
                site.reports.append(self.rfile.read(length).decode("utf-8", "replace"))
                self.send_response(204)
                self.end_headers()

            def do_GET(self):
                path = urlsplit(self.path).path
                file = Path(self.translate_path(self.path))
                if path == "/varnolis.wasm" and isinstance(site.trouble, int):
                    return self.send_error(site.trouble)
                if inject is not None and path == "/index.html":
                    page = file.read_bytes().replace(
                        b"<head>", f'<head><script src="{Site.HOOK}"></script>'.encode(), 1)
                    return self.send(page, "text/html; charset=utf-8")
                if inject is not None and path == Site.HOOK:
                    return self.send(inject.encode(), "text/javascript")
                if path == "/varnolis.wasm" and site.trouble and not packed:
                    return self.send(file.read_bytes(), "application/wasm")
                accepted = {part.split(";")[0].strip()
                            for part in self.headers.get("Accept-Encoding", "").split(",")}
                for encoding, suffix in Site.ENCODINGS.items() if packed else ():
                    copy = file.with_name(file.name + suffix)
                    if encoding in accepted and file.is_file() and copy.is_file():
                        return self.send(copy.read_bytes(), self.guess_type(str(file)),
                                         encoding)
                if file.is_file():
                    site.sent[path] = (None, file.stat().st_size)
                return super().do_GET()

        class Server(http.server.ThreadingHTTPServer):
            def handle_error(self, request, client_address):
                # A browser closed while a file was on its way to it (a
                # test that has seen enough of a slow download) is no
                # fault of the site's.
                if not isinstance(sys.exc_info()[1], ConnectionError):
                    super().handle_error(request, client_address)

        self.server = Server(("127.0.0.1", 0), functools.partial(Handler, directory=str(folder)))
        self.origin = f"http://127.0.0.1:{self.server.server_address[1]}"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.server.shutdown()
        self.server.server_close()


# The colour of the window's pixel (x, y) as the program last put it on its
# canvas (through the 2D context it draws with), at the canvas's own scale.
CANVAS_PIXEL_SCRIPT = """
var canvas = document.getElementById('varnolis');
var scale = canvas.width / canvas.getBoundingClientRect().width;
var context = canvas.getContext('2d');
if (!context) return null;
var pixel = context.getImageData(Math.floor((%d + 0.5) * scale),
                                 Math.floor((%d + 0.5) * scale), 1, 1).data;
return [pixel[0], pixel[1], pixel[2]];
"""


class WebVarnolis(Varnolis):
    """The game on the page, played with the desktop driver's moves
    (Varnolis.play_pairs and the rest): only how input gets in and how the
    window is read back differ. Client coordinates are the window's own, in
    design pixels; screenshot() is the client area at one device pixel per
    design pixel, whatever the page's scale. zoom is the page's own scale
    on the screen (a phone's page scaled to fit, 1 elsewhere), as place()
    last found it."""

    def __init__(self, browser, site, touch=False):
        self.browser = browser
        self.site = site
        self.touch = touch
        self.zoom = 1

    def load(self, url=None, inside=(0, 0)):
        """Opens the page (by default the site's index.html) and waits for
        the window's first frame: the window's background at its place.
        With url False the page is already open, in a frame whose content
        starts at inside in the browser's viewport; scripts run in it."""
        if url is not False:
            self.browser.open(url or self.site.origin + "/index.html")
        wait_until(lambda: self.browser.script(
            "var c = document.getElementById('varnolis');"
            "return c && !c.hidden && c.width > 0;"), "the canvas", timeout=LOAD_TIMEOUT)
        self.place(inside)
        # The first frame is first read from the canvas itself: WebKit's
        # driver may lose its session over a screenshot taken while the
        # page is still busy starting the program.
        # (A build that drew through WebGL, compared in the bench, has no
        # 2D context to read: there the screenshot alone decides.)
        drawn = lambda: self.browser.script(CANVAS_PIXEL_SCRIPT % BACKGROUND_PIXEL)
        wait_until(lambda: drawn() in (None, list(BACKGROUND)),
                   "the window's first frame on the canvas", timeout=LOAD_TIMEOUT)
        background = lambda: self.screenshot().pixel(*BACKGROUND_PIXEL) == BACKGROUND
        wait_until(background, "the window's first frame on the screen", timeout=LOAD_TIMEOUT)

    def wait_double_resolution(self):
        """On a screen above ratio 1: waits until the program has taken the
        double-resolution emblems the page fetched for it, and the window
        has settled (two screenshots alike)."""
        wait_until(lambda: self.browser.script(
            "return window.varnolisDoubleResolutionEmblems === null;"),
            "the program to take the double-resolution emblems", timeout=LOAD_TIMEOUT)
        shots = [self.screenshot().rgb]
        def settled():
            shots.append(self.screenshot().rgb)
            return shots[-1] == shots[-2]
        wait_until(settled, "the window to settle with the double-resolution emblems")

    def place(self, inside=(0, 0)):
        """Finds the window on the screen: its canvas's place in the view
        (the visual viewport, which a phone's page scales and a pinch moves)
        and the page's scale. inside: as for load."""
        rect = self.browser.script(
            "var r = document.getElementById('varnolis').getBoundingClientRect();"
            "var v = window === window.top && window.visualViewport;"
            "return [r.left, r.top, r.width, r.height,"
            "        v ? v.offsetLeft : 0, v ? v.offsetTop : 0, v ? v.scale : 1];")
        self.canvas = rect[:4]
        expect((rect[2], rect[3]) == CLIENT_SIZE, f"the canvas is {rect[2]} x {rect[3]} CSS pixels")
        self.origin = (inside[0] + rect[0] - rect[4], inside[1] + rect[1] - rect[5])
        # (A view at its own size is at scale 1 exactly, whatever the
        # engine's rounding: its screenshot is then cut out, not sampled.)
        self.zoom = 1 if abs(rect[6] - 1) < 1e-6 else rect[6]

    def page_point(self, x, y):
        return (self.origin[0] + x + 0.5, self.origin[1] + y + 0.5)

    def pointer_away(self):
        """The pointer onto the window's background, off every control, so
        that no hover tells two windows apart."""
        self.browser.mouse_move(*self.page_point(*AWAY_POINT))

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
        scale = self.browser.scale * self.zoom
        left, top = (round(v * scale) for v in self.origin)
        width, height = CLIENT_SIZE
        if scale == 1:
            return shot.crop((left, top, width, height))
        # One device pixel per design pixel: the one under its centre.
        rgb = bytearray()
        for y in range(height):
            for x in range(width):
                rgb += bytes(shot.pixel(left + int((x + 0.5) * scale),
                                        top + int((y + 0.5) * scale)))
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
    expect(not browser.cookies(), "the page set cookies")
    expect(not site.reports, f"the site's policy was violated: {site.reports}")
    # The program's files come compressed, as they lie beside it.
    encodings = []
    for name in ("index.html", "page.js", "page.css", "qtloader.js", "varnolis.js",
                 "varnolis.wasm"):
        encoding, sent = site.sent.get("/" + name, (None, None))
        expect(encoding is not None, f"{name} was sent uncompressed ({sent} bytes)")
        packed = site.folder / (name + Site.ENCODINGS[encoding])
        expect(sent == packed.stat().st_size,
               f"{name}: {sent} bytes sent, {packed.name} has {packed.stat().st_size}")
        encodings.append(encoding)
    print(f"{browser.name}: page: title is the caption, {len(requests)} requests, all to its own origin, "
          f"no console error, no cookie, no violation of the policy sent as a header; "
          f"the program's files sent as {'/'.join(set(encodings))}")


def play(engine, workdir, site, screenshot_path):
    browser = engine(workdir / "dpr1", webgl=WEBGL)
    try:
        app = WebVarnolis(browser, site)
        app.load()
        start = app.screenshot()
        if screenshot_path:
            browser.screenshot().save_png(screenshot_path)
            print(f"wrote {screenshot_path}: the page right after start-up")
        check_page(browser, site)
        app.play_pairs(start)
        asked = [path for path in site.requests if "@2x" in path]
        expect(not asked, f"at device pixel ratio 1 the page asked for {asked}")
        if not browser.has_touch:
            print(f"{browser.name}: no touch input through its WebDriver; no pair by touch")
            return

        # A right pair with the finger: the first brand of the list, tapped,
        # its emblem and "Провери" tapped.
        app.touch = True
        first = SORTED_BRANDS[0]
        app.click(8 + 20, 296 + 8)
        app.click_emblem(EMBLEM_OF[first].index)
        app.press_check()
        app.wait_framed_colour(CORRECT, "green")
        app.wait_emblem(EMBLEM_OF[first].index, "hidden", start)
        print(f"{browser.name}: touch: {first} with its emblem: green, emblem hidden")
        check_page(browser, site)
    finally:
        browser.close()


def play_scaled(engine, workdir, site):
    """At device pixel ratio 2: the page at the same CSS size, and the
    emblems drawn from their double-resolution images, not enlarged."""
    browser = engine(workdir / "dpr2", scale=2, webgl=WEBGL)
    try:
        app = WebVarnolis(browser, site)
        app.load()
        app.wait_double_resolution()
        expect_sharp_emblems(browser.screenshot(), tuple(round(2 * v) for v in app.origin))
        expect(site.sent.get("/emblems@2x.rcc"), "the double-resolution emblems were not sent")
        print(f"{browser.name}: at device pixel ratio 2: the emblems are their "
              "double-resolution images, fetched beside the program")
        app.pick_brand(list(SORTED_BRANDS), "BMW")
        app.click_emblem(EMBLEM_OF["BMW"].index)
        app.press_check()
        app.wait_framed_colour(CORRECT, "green")
        print(f"{browser.name}: at device pixel ratio 2: BMW with the BMW emblem: green")
        check_page(browser, site)
    finally:
        browser.close()


def window_pixels(browser, app):
    """The window's canvas as the screen shows it, in device pixels."""
    ratio = browser.scale
    left, top = (round(v * ratio) for v in app.origin)
    return browser.screenshot().crop((left, top, round(CLIENT_SIZE[0] * ratio),
                                      round(CLIENT_SIZE[1] * ratio)))


def play_zoomed(engine, workdir, site):
    """Zoomed while it runs (the device pixel ratio changed under the page,
    as Ctrl + or a pinch does), the window stays at its CSS size, whole and
    in its state: after each step, pixel for pixel the window loaded at that
    ratio after the same moves."""
    if not engine.zoom_steps:
        print(f"{engine.name}: its WebDriver cannot zoom a running page; no zoom")
        return

    def right_pair(app):
        app.match_pair(list(SORTED_BRANDS), EMBLEM_OF["BMW"], app.screenshot())
        app.pointer_away()

    browser = engine(workdir / "zoomed", webgl=WEBGL)
    try:
        app = WebVarnolis(browser, site)
        app.load()
        right_pair(app)
        for ratio in engine.zoom_steps:
            reference_browser = engine(workdir / f"at{ratio}", scale=ratio, webgl=WEBGL)
            try:
                reference = WebVarnolis(reference_browser, site)
                reference.load()
                reference.wait_double_resolution()
                right_pair(reference)
                expected = window_pixels(reference_browser, reference)
            finally:
                reference_browser.close()
            browser.set_ratio(ratio)
            shown = lambda: window_pixels(browser, app)
            try:
                wait_until(lambda: shown().rgb == expected.rgb,
                           f"the window zoomed to {ratio} to be the one loaded at {ratio}")
            except AssertionError:
                now = shown()
                differing = sum(now.pixel(x, y) != expected.pixel(x, y)
                                for y in range(now.height) for x in range(now.width))
                if os.environ.get("VARNOLIS_ZOOM_DUMP"):
                    now.save_png(f"{os.environ['VARNOLIS_ZOOM_DUMP']}-zoomed-{ratio}.png")
                    expected.save_png(f"{os.environ['VARNOLIS_ZOOM_DUMP']}-loaded-{ratio}.png")
                raise AssertionError(
                    f"zoomed to {ratio}, the window ({now.width} x {now.height}) has "
                    f"{differing} pixels other than the one loaded at {ratio} "
                    f"({expected.width} x {expected.height})")
            size = browser.script(
                "var r = document.getElementById('varnolis').getBoundingClientRect();"
                "return [r.width, r.height];")
            expect(tuple(size) == CLIENT_SIZE, f"zoomed to {ratio}, the canvas is {size}")
            print(f"{browser.name}: zoomed to {ratio} while playing: the window loaded at "
                  f"{ratio}, pixel for pixel, at {size[0]} x {size[1]} CSS pixels")
    finally:
        browser.close()


def play_pinched(workdir, site):
    """Pinched on a touch screen while it runs (Chromium): the browser
    magnifies the page, the window keeps its CSS size, and pinched back it
    is the window it was, pixel for pixel, in its state, and plays on. The
    fingers go down beside the window: on the window they are the game's
    touches, which the program takes."""
    browser = Chromium(workdir / "pinched", webgl=WEBGL)
    try:
        app = WebVarnolis(browser, site)
        app.load()
        start = app.screenshot()
        entries = list(SORTED_BRANDS)
        app.match_pair(entries, EMBLEM_OF["BMW"], start)
        app.pointer_away()
        before = window_pixels(browser, app)
        beside = (app.origin[0] / 2, app.origin[1] + CLIENT_SIZE[1] / 2)
        state = ("var r = document.getElementById('varnolis').getBoundingClientRect();"
                 "return [visualViewport.scale, r.width, r.height];")
        browser.pinch(*beside, 60, 180)
        wait_until(lambda: browser.script(state)[0] > 1.5, "the page to be magnified")
        scale, width, height = browser.script(state)
        expect((width, height) == CLIENT_SIZE,
               f"pinched to {scale:.2f}, the canvas is {width} x {height} CSS pixels")
        # Further together than apart: the page stops at its own size.
        browser.pinch(*beside, 180, 30)
        wait_until(lambda: abs(browser.script(state)[0] - 1) < 1e-3, "the page to be as it was")
        after = window_pixels(browser, app)
        differing = sum(a != b for a, b in zip(after.rgb, before.rgb))
        expect(differing == 0, f"pinched and back, {differing} colour values of the window differ")
        app.match_pair(entries, EMBLEM_OF["Audi"], start)
        print(f"{browser.name}: pinched to {scale:.2f} beside the window and back: the window "
              f"{width} x {height} CSS pixels throughout, as it was, and Audi then turns green")
    finally:
        browser.close()


# A school's page that embeds the program from another origin.
HOST_PAGE = """<!DOCTYPE html>
<html lang="bg">
<head><meta charset="utf-8"><title>Училищен сайт</title><link rel="icon" href="data:,"></head>
<body style="margin: 20px">
<h1 style="font: 16px sans-serif">Урок: марки коли</h1>
<iframe src="{url}" title="Varnolis" width="640" height="500"
        style="border: 3px solid #888"></iframe>
</body>
</html>
"""


def play_embedded(workdir, site):
    """Embedded in an <iframe> of a page from another origin, as a teacher
    puts it into the school's site: the program loads, a click on its
    window gives it the keyboard (the brand is then picked with the keys),
    a right pair turns green, and nothing asks for a permission: no
    permission query, prompt or console error on either page."""
    folder = workdir / "school"
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "index.html").write_text(HOST_PAGE.format(url=site.origin + "/index.html"))
    with Site(folder) as school:
        expect(school.origin != site.origin, "the school's page needs an origin of its own")
        browser = Chromium(workdir / "embedded", webgl=WEBGL)
        try:
            browser.cdp("Page.addScriptToEvaluateOnNewDocument", source=PERMISSION_HOOK)
            browser.open(school.origin + "/index.html")
            inside = browser.script(
                "var f = document.querySelector('iframe'), r = f.getBoundingClientRect();"
                "return [r.left + f.clientLeft, r.top + f.clientTop];")
            browser.driver.switch_to.frame(browser.driver.find_element("tag name", "iframe"))
            app = WebVarnolis(browser, site)
            app.load(url=False, inside=tuple(inside))
            start = app.screenshot()
            app.click(*BACKGROUND_PIXEL)
            focused = browser.script("return document.activeElement &&"
                                     " document.activeElement.id === 'varnolis';")
            expect(focused, "a click on the embedded window did not give it the keyboard")
            app.match_pair(list(SORTED_BRANDS), EMBLEM_OF["BMW"], start)
            asked = browser.script("return window.varnolisPermissionRequests;")
            browser.driver.switch_to.default_content()
            asked += browser.script("return window.varnolisPermissionRequests;")
            expect(not asked, f"the pages asked for permissions: {asked}")
            errors = browser.errors()
            expect(not errors, f"console errors: {errors}")
            print(f"{browser.name}: embedded in a page of {school.origin}: a click gives the "
                  "window the keyboard; BMW with the BMW emblem: green; no permission asked")
        finally:
            browser.close()


# Collects, in order, the text of everything added to the element (the
# mirror's live region): what a screen reader is given to say.
LIVE_WATCH = """function () {
  var said = window.varnolisSaid = [];
  new MutationObserver(function (changes) {
    changes.forEach(function (change) {
      change.addedNodes.forEach(function (node) { said.push(node.textContent); });
    });
  }).observe(this, { childList: true });
}"""


# Records which elements the mirror of the window gains and loses, but for
# the live region's news: each one as its role and name.
MIRROR_WATCH = """
var root = document.getElementById("varnolis-overlay");
var live = root.querySelector('[aria-live="polite"]');
window.varnolisMirrorMoves = { added: [], removed: [] };
function told(node) {
  var role = node.getAttribute("role");
  if (role === "link") {
    return "link around " + told(node.firstElementChild);
  }
  return role + " " + (node.getAttribute("aria-label") || node.textContent);
}
new MutationObserver(function (records) {
  records.forEach(function (record) {
    if (live.contains(record.target)) {
      return;
    }
    ["added", "removed"].forEach(function (kind) {
      Array.prototype.forEach.call(record[kind + "Nodes"], function (node) {
        if (node.nodeType === Node.ELEMENT_NODE) {
          window.varnolisMirrorMoves[kind].push(told(node));
        }
      });
    });
  });
}).observe(root, { childList: true, subtree: true });
"""


def window_tree(browser, brands):
    """The accessibility tree once it shows the window with the brand list
    holding brands; else None."""
    tree = AccessibilityTree(browser)
    lists = tree.find("listbox", "Марки коли")
    if len(lists) != 1:
        return None
    options = [node for node in lists[0].children if node.role == "option"]
    return tree if [node.name for node in options] == brands else None


def check_accessibility(workdir, site):
    """What a screen reader reads of the page (Chromium's accessibility
    tree): the window's controls with the names, roles and states of the
    desktop, in the page's mirror of the window, nothing that tells which emblem
    is which brand's; the keyboard focus followed; the verdict said once
    per check through a polite live region; and a right and a wrong pair
    played by activating nodes of the tree, as a screen reader does."""
    browser = Chromium(workdir / "accessibility", webgl=WEBGL)
    try:
        app = WebVarnolis(browser, site)
        app.load()
        brands = list(SORTED_BRANDS)
        tree = wait_until(lambda: window_tree(browser, brands), "the window in the tree")
        application = tree.one("application", " ".join(TITLE.split()))
        mirrored = list(mirror_node(browser, tree).descendants())
        listbox = tree.one("listbox", "Марки коли")
        expect(listbox in mirrored, "the brand list is not the mirror's")
        selected = [node for node in listbox.children if node.properties.get("selected")]
        expect(not selected, f"selected at start: {selected}")
        for role, name in (("button", "Провери"), ("button", "Чисти"),
                           ("textbox", "Условие на задачата"),
                           ("status", "Избрана емблема и оценка")):
            expect(tree.one(role, name) in mirrored, f"{role} {name!r} is not the mirror's")
        statement = tree.one("textbox", "Условие на задачата").text()
        expect(statement.startswith("Да се състави проект"), f"the statement reads {statement!r}")
        heading = [node for node in mirrored if node.role == "StaticText"
                   and node.name == "География - марка коли, емблеми"]
        expect(heading, "no heading in the tree")
        images = tree.find("image")
        expect(sorted(node.name for node in images) == sorted(emblem_name(e) for e in EMBLEMS),
               f"the emblems are named {[node.name for node in images]}")
        for node in mirrored:
            if node.role in ("option", "StaticText", "InlineTextBox", "textbox"):
                continue
            told = f"{node.name} {node.description}".casefold()
            leaked = [brand for brand in SORTED_BRANDS if brand.casefold() in told]
            expect(not leaked, f"{node} tells of {leaked}")
        print(f"{browser.name}: accessibility tree: {len(mirrored)} nodes in the mirror: "
              f"the brand list of {len(brands)}, the buttons, 26 emblems named by place, "
              "the statement, the heading, the framed box; no brand named outside the list")

        live = [node for node in mirrored if node.properties.get("live") == "polite"]
        expect(len(live) == 1, f"{len(live)} polite live regions in the window")
        region = browser.cdp("DOM.resolveNode", backendNodeId=live[0].dom_node)["object"]
        browser.cdp("Runtime.callFunctionOn", objectId=region["objectId"],
                    functionDeclaration=LIVE_WATCH)
        said = lambda: browser.script("return window.varnolisSaid;")
        framed = lambda: AccessibilityTree(browser).one("status", "Избрана емблема и оценка")

        for brand, emblem, colour, verdict in (("BMW", "BMW", CORRECT, "вярно"),
                                               ("Audi", "Bugatti", WRONG, "грешно")):
            activate(browser, AccessibilityTree(browser).one("option", brand))
            wait_until(lambda: AccessibilityTree(browser).one("option", brand)
                       .properties.get("selected"), f"{brand} selected")
            name = emblem_name(EMBLEM_OF[emblem])
            activate(browser, AccessibilityTree(browser).one("image", name))
            wait_until(lambda: framed().description == name, f"the framed box to tell {name}")
            if brand == "BMW":
                browser.script(MIRROR_WATCH)
            activate(browser, AccessibilityTree(browser).one("button", "Провери"))
            app.wait_framed_colour(colour, verdict)
            wait_until(lambda: framed().description == verdict, f"the framed box to tell {verdict}")
            wait_until(lambda: said()[-1:] == [verdict], f"{verdict!r} said")
            if brand == "BMW":
                # The mirror changes in place: the matched brand and its
                # emblem leave it, and nothing else is taken out or put in.
                wait_until(lambda: window_tree(browser, [b for b in brands if b != "BMW"]),
                           "BMW out of the list")
                moves = browser.script("return window.varnolisMirrorMoves;")
                expect(sorted(moves["removed"]) == sorted([f"link around img {name}", "option BMW"])
                       and not moves["added"],
                       f"a right pair took out of the mirror {moves['removed']} and put in "
                       f"{moves['added']}")
            print(f"{browser.name}: activated {brand}, {name} (the {emblem} emblem) and Провери: "
                  f"{verdict}; said: {said()}")
        brands.remove("BMW")
        tree = wait_until(lambda: window_tree(browser, brands), "BMW out of the list")
        expect(not tree.find("image", emblem_name(EMBLEM_OF["BMW"])),
               "the matched emblem is still in the tree")
        verdicts = [text for text in said() if text in ("вярно", "грешно")]
        expect(verdicts == ["вярно", "грешно"], f"the verdicts said: {verdicts}")

        # The keyboard focus, followed: the canvas keeps it and names the
        # node of the control in focus.
        def focused():
            tree = AccessibilityTree(browser)
            canvas = tree.one("application", application.name)
            active = canvas.properties.get("activedescendant") or [None]
            return tree.by_dom_node(active[0])

        app.click(*BRAND_LIST_CLICK)
        wait_until(lambda: focused() is not None and focused().role == "option"
                   and focused().properties.get("selected"), "the selected brand in focus")
        in_list = focused()
        app.keys("Down")
        wait_until(lambda: focused().role == "option" and focused().name != in_list.name,
                   "the next brand in focus")
        app.keys("Tab")
        wait_until(lambda: focused().role != "option", "the focus out of the list")
        out_of_list = focused()
        keyboard = browser.script("return document.activeElement.id")
        expect(keyboard == "varnolis", f"the keyboard went to {keyboard!r}, not to the canvas")
        print(f"{browser.name}: focus followed: {in_list}, then Down, then Tab: {out_of_list}")
        errors = browser.errors()
        expect(not errors, f"console errors: {errors}")
    finally:
        browser.close()


def check_mirror(workdir, site):
    """Where a screen reader finds the window's controls in the page
    (tests/web/mirror_checks.py): each at its control's place and of its
    size, also with the list scrolled and the page zoomed; each that acts
    with an action of its own; the news of a click said after the focus it
    moved; the buttons and the emblems pressed by Enter and Space once a
    screen reader has focused them."""
    browser = Chromium(workdir / "mirror", webgl=WEBGL)
    try:
        app = WebVarnolis(browser, site)
        app.load()
        entries = list(SORTED_BRANDS)
        wait_until(lambda: window_tree(browser, entries), "the window in the tree")
        canvas = " ".join(TITLE.split())
        check_own_actions(browser, canvas)
        check_places(browser, app, canvas, entries)
        check_news_after_focus(browser, app)
        check_pressed_by_keys(browser)
        errors = browser.errors()
        expect(not errors, f"console errors: {errors}")
    finally:
        browser.close()


def check_offline(workdir, folder):
    """Installable and offline (Chromium): the page has a manifest and a
    service worker that Chromium finds nothing wrong with for installing it
    as an app; once visited, a second visit takes none of the program's
    files from the server; and with the network gone (the server stopped,
    the browser offline) the page opens again and a right pair turns
    green. The page's server is one of its own, stopped for that."""
    browser = Chromium(workdir / "offline", webgl=WEBGL)
    try:
        with Site(folder) as site:
            app = WebVarnolis(browser, site)
            app.load()
            wait_until(lambda: browser.script(
                "return navigator.serviceWorker.getRegistration().then(function (r) {"
                "  return !!(r && r.active && r.active.state === 'activated'); });"),
                "the service worker to keep the program", timeout=LOAD_TIMEOUT)
            manifest = browser.cdp("Page.getAppManifest")
            expect(not manifest["errors"], f"the manifest's errors: {manifest['errors']}")
            name = json.loads(manifest["data"])["name"]
            expect(name == "Варнолис", f"the app is named {name!r}")
            errors = browser.cdp("Page.getInstallabilityErrors")["installabilityErrors"]
            expect(not errors, f"Chromium would not install the page: {errors}")
            print(f"{browser.name}: installable as the app {name!r}, its service worker active")

            site.requests.clear()
            browser.reload()
            app.load(url=False)
            # (The browser asks for the worker itself after a navigation, to
            # see whether a new release came.)
            fetched = sorted(set(urlsplit(path).path for path in site.requests))
            expect(fetched in ([], ["/service-worker.js"]),
                   f"the second visit fetched {fetched} from the server")
            print(f"{browser.name}: second visit: the program's files from the worker, "
                  f"from the server only {fetched or 'nothing'}")

        browser.cdp("Network.emulateNetworkConditions", offline=True, latency=0,
                    downloadThroughput=-1, uploadThroughput=-1)
        browser.reload()
        app.load(url=False)
        start = app.screenshot()
        app.match_pair(list(SORTED_BRANDS), EMBLEM_OF["BMW"], start)
        print(f"{browser.name}: offline, its server stopped: the page opens and BMW with the "
              "BMW emblem turns green")
    finally:
        browser.close()


# What Chromium's translation decided for each page it opened while its log
# (chrome://translate-internals, open before them) was open: for each, as
# its log names the columns, whether it found the page marked "do not
# translate", and whether it could offer, offered or would by itself
# translate it.
TRANSLATE_DECISIONS = """
function rows(panel, columns) {
  return Array.from(document.querySelectorAll('#tabpanel-' + panel + ' tbody tr'))
    .map(function (row) {
      var cells = {};
      columns.concat(['url']).forEach(function (column) {
        var cell = row.querySelector('.' + panel + '-' + column);
        cells[column] = cell ? cell.textContent.trim() : null;
      });
      return cells;
    }).filter(function (cells) { return cells.url && cells.url !== 'URL'; });
}
return [rows('detection-logs', ['has-notranslate']),
        rows('init-logs', ['can-show-ui', 'ui-shown', 'should-show-ui', 'should-auto-translate'])];
"""


def check_not_translated(workdir, site):
    """Chromium with an English interface and its translation of pages on,
    as many a school's computer has it: the page, Bulgarian on purpose and
    its window drawn, is one it neither offers to translate nor translates
    by itself (its translation's own log says what it decided); the window
    is still drawn then."""
    browser = Chromium(workdir / "english", webgl=WEBGL, language="en-US", translate=True)
    try:
        browser.open("chrome://translate-internals/")
        log = browser.driver.current_window_handle
        browser.driver.switch_to.new_window("tab")
        app = WebVarnolis(browser, site)
        app.load()
        page = browser.script("return location.href;")
        tab = browser.driver.current_window_handle
        browser.driver.switch_to.window(log)
        detected, decided = wait_until(
            lambda: (lambda logs: logs if logs[0] and logs[1] else None)(
                [[row for row in rows if row["url"] == page]
                 for rows in browser.script(TRANSLATE_DECISIONS)]),
            "Chromium's translation to decide for the page")
        offered = [row for row in decided
                   if "true" in (row["can-show-ui"], row["ui-shown"], row["should-show-ui"],
                                 row["should-auto-translate"])]
        expect(not offered, f"Chromium would translate the page: {decided}")
        marked = [row["has-notranslate"] for row in detected]
        expect("false" not in marked, f"the page is not marked untranslatable: {detected}")
        browser.driver.switch_to.window(tab)
        expect(app.screenshot().pixel(*BACKGROUND_PIXEL) == BACKGROUND,
               "the window is no longer drawn")
        print(f"{browser.name}: in English, translation on: the page is marked untranslatable, "
              f"no offer to translate it ({len(decided)} decisions); the window drawn")
    finally:
        browser.close()


# A class on a slow link: Chromium's "fast 3G" (1.6 Mbit/s down, 750 kbit/s
# up, 150 ms), in bytes per second.
FAST_3G = {"latency": 150, "downloadThroughput": 1_600_000 // 8,
           "uploadThroughput": 750_000 // 8}
# How a server sends the program: as the site's compressed copies lie
# beside it, or as it is.
SERVERS = (("its compressed copies", True), ("as it is", False))
# The amounts the page should have said before the test has seen enough.
AMOUNTS_SEEN = 5


def amount_text(bytes_):
    """The page's "X от Y MB" figure for a number of bytes: megabytes with
    one decimal and a decimal comma."""
    return f"{bytes_ / 1e6:.1f}".replace(".", ",")


def check_progress(workdir, folder):
    """On a slow link (Chromium at "fast 3G"), while the program downloads,
    the page says how much of it has arrived of how much beside its bar:
    "X от Y MB", X growing, Y the program's size; sent compressed or as it
    is by the server."""
    size = (folder / "varnolis.wasm").stat().st_size
    for how, packed in SERVERS:
        with Site(folder, packed=packed) as site:
            browser = Chromium(workdir / f"slow-{packed}", webgl=WEBGL)
            try:
                browser.cdp("Network.emulateNetworkConditions", offline=False, **FAST_3G)
                browser.open(site.origin + "/index.html")
                said = []
                def enough():
                    text = browser.script(
                        "return document.getElementById('status').textContent;")
                    found = re.search(r"(\d+,\d) от (\d+,\d) MB", text)
                    if found and (not said or said[-1] != found.group(0)):
                        said.append(found.group(0))
                    return len(said) >= AMOUNTS_SEEN or browser.script(
                        "return !document.getElementById('varnolis').hidden;")
                wait_until(enough, f"{AMOUNTS_SEEN} amounts said", timeout=LOAD_TIMEOUT,
                           interval=0.1)
                expect(len(said) >= AMOUNTS_SEEN,
                       f"sent {how}, the page said only {said} while the program came")
                arrived = [float(text.split()[0].replace(",", ".")) for text in said]
                totals = {text.split(" от ")[1] for text in said}
                expect(totals == {amount_text(size) + " MB"},
                       f"sent {how}, the page said {said}: the program has {size} bytes")
                expect(arrived == sorted(arrived) and arrived[-1] > arrived[0],
                       f"sent {how}, the amount arrived did not grow: {said}")
                sent = site.sent.get("/varnolis.wasm", (None, None))
                print(f"{browser.name}: at fast 3G, the program sent {how} "
                      f"({sent[1]} bytes, {sent[0] or 'no encoding'}): the page said "
                      f"{', '.join(repr(text) for text in said)}")
            finally:
                browser.close()


# Counts what a page asks the browser's permission for.
PERMISSION_HOOK = """
window.varnolisPermissionRequests = [];
(function () {
  function watch(owner, name) {
    if (!owner || !owner[name]) return;
    var original = owner[name];
    owner[name] = function () {
      window.varnolisPermissionRequests.push(name);
      return original.apply(this, arguments);
    };
  }
  if (navigator.permissions) watch(navigator.permissions, "query");
  watch(window.Notification, "requestPermission");
  if (navigator.geolocation) watch(navigator.geolocation, "getCurrentPosition");
  if (navigator.mediaDevices) watch(navigator.mediaDevices, "getUserMedia");
  if (navigator.clipboard) watch(navigator.clipboard, "read");
  if (navigator.clipboard) watch(navigator.clipboard, "readText");
})();
"""


# A phone held each way round as the page opens, then turned and turned
# back while it runs: the screen's size in CSS pixels, one per step.
PHONE_TURNS = (
    ("upright", ((360, 640), (640, 360), (360, 640))),
    ("sideways", ((640, 360), (360, 640), (640, 360))),
)
PHONE_RATIO = 2
# The window's margin on the side it fills, at most, in the screen's CSS
# pixels: the page keeps 4 CSS pixels of its own either side, which a
# phone's fit scales down.
PHONE_MARGIN = 10

# Where the window is in the view (the visual viewport) and how large the
# view is, in the page's CSS pixels, and the page's scale.
PHONE_VIEW = """
var r = document.getElementById('varnolis').getBoundingClientRect(), v = visualViewport;
return [r.left - v.offsetLeft, r.top - v.offsetTop, r.right - v.offsetLeft,
        r.bottom - v.offsetTop, v.width, v.height, v.scale];
"""


def hold_phone(browser, size):
    """Chromium as a phone (its touch screen, its page scale, its meta
    viewport) with a screen of size CSS pixels, held upright or sideways
    as the size says: the first call is the phone the page opens on, a
    later one turns it."""
    width, height = size
    upright = height > width
    browser.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height,
                deviceScaleFactor=PHONE_RATIO, mobile=True, screenWidth=width,
                screenHeight=height, screenOrientation={
                    "type": "portraitPrimary" if upright else "landscapePrimary",
                    "angle": 0 if upright else 90})
    browser.scale = PHONE_RATIO


def phone_fit(browser, size):
    """What is wrong with the window's place on the phone's screen of size:
    the window whole within the view, and as large as fits (the side that
    limits it filled, but for the margin); None when nothing is. Also the
    page's scale and the window's place, to be told."""
    left, top, right, bottom, width, height, scale = browser.script(PHONE_VIEW)
    seen = (f"at scale {scale:.3f} the window is at ({left:.0f}, {top:.0f}) – ({right:.0f}, "
            f"{bottom:.0f}) of a view of {width:.0f} x {height:.0f}")
    screen = (width * scale, height * scale)
    if max(abs(a - b) for a, b in zip(screen, size)) > 1:
        return f"the view is {screen[0]:.0f} x {screen[1]:.0f}, not the screen", seen
    if left < 0 or top < 0 or right > width or bottom > height:
        return "a corner of the window is off the screen", seen
    spare = min(size[0] - CLIENT_SIZE[0] * scale, size[1] - CLIENT_SIZE[1] * scale)
    if spare > PHONE_MARGIN:
        return (f"the window could be larger: {spare:.0f} pixels left on the side it should "
                "fill"), seen
    return None, seen


def touch_pairs(app, entries):
    """A wrong and a right pair tapped on the window: the list's first
    brand with the second's emblem, red; then with its own, green (each
    verdict the other colour than the last). entries: the list as it is
    now, from which the brand is then taken out."""
    first, second = entries[:2]
    for emblem, colour, verdict in ((second, WRONG, "red"), (first, CORRECT, "green")):
        app.click(*BRAND_LIST_CLICK)
        app.click_emblem(EMBLEM_OF[emblem].index)
        app.press_check()
        app.wait_framed_colour(colour, verdict)
    entries.remove(first)
    return first, second


def check_phone(workdir, site):
    """On a phone (Chromium's phone emulation, touch), held upright or
    sideways as the page opens and turned both ways while it runs: after
    each turn the whole window is on the screen, as large as the screen
    allows, and a wrong and a right pair are played by touch."""
    for held, steps in PHONE_TURNS:
        browser = Chromium(workdir / f"phone-{held}", webgl=WEBGL)
        try:
            hold_phone(browser, steps[0])
            browser.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
            browser.touch_enabled = True
            app = WebVarnolis(browser, site, touch=True)
            app.load()
            entries = list(SORTED_BRANDS)
            for step, size in enumerate(steps):
                if step:
                    hold_phone(browser, size)
                how = f"{'opened' if not step else 'turned'} at {size[0]} x {size[1]}"
                try:
                    wait_until(lambda: phone_fit(browser, size)[0] is None,
                               f"the window to fit the screen {how}")
                except AssertionError:
                    problem, seen = phone_fit(browser, size)
                    raise AssertionError(f"phone {how}: {problem}: {seen}") from None
                app.place()
                right, wrong = touch_pairs(app, entries)
                print(f"{browser.name}: phone {how}: {phone_fit(browser, size)[1]}; by touch: "
                      f"{right} with the {wrong} emblem red, with its own green")
            errors = browser.errors()
            expect(not errors, f"console errors: {errors}")
        finally:
            browser.close()


# What the page says while it loads or where the program cannot start: its
# message, whether it is shown as a failure, and whether the window shows.
PAGE_STATE = """
var message = document.getElementById('message');
return [message.textContent.replace(/\\s+/g, ' ').trim(), message.className === 'error',
        !document.getElementById('varnolis').hidden];
"""


def page_failure(browser, what):
    """Waits for the page to give up loading; returns what it says."""
    state = lambda: browser.script(PAGE_STATE)
    wait_until(lambda: state()[1] or state()[2], what, timeout=LOAD_TIMEOUT)
    text, failed, shown = state()
    expect(failed and not shown, f"{what}: the page did not fail, it says {text!r}")
    return text


def expect_bulgarian(text, what):
    """One sentence for the pupil and the teacher, in Bulgarian: no word in
    Latin letters but names (the program's, JavaScript's, a file's), no
    error of the browser's."""
    names = re.sub(r"[\w@-]+\.(wasm|js|css|html|rcc)\b", "", text)
    latin = [word for word in re.findall(r"[A-Za-z]+", names)
             if word not in ("Varnolis", "JavaScript")]
    expect(not latin, f"{what}: the page says {text!r}, with {latin}")


def check_failed_downloads(engine, workdir, folder):
    """A school's network: the connection drops halfway through the
    program's download every time, then is back; it drops once; the server
    has not got the program. Each download that breaks off is fetched anew
    once; where that fails too, the page says so in Bulgarian, and a reload
    once the network is back loads the program."""
    browser = engine(workdir / "network", webgl=WEBGL)
    try:
        with Site(folder, trouble="drop") as site:
            browser.open(site.origin + "/index.html")
            text = page_failure(browser, "the page to give up the broken download")
            expect_bulgarian(text, "a broken download")
            expect("презаредете" in text.lower(), f"a broken download: {text!r} says no reload")
            tries = site.requests.count("/varnolis.wasm")
            expect(tries == 2, f"varnolis.wasm was asked for {tries} times, not twice")
            site.trouble = None
            app = WebVarnolis(browser, site)
            browser.reload()
            app.load(url=False)
            print(f"{browser.name}: the download broke off twice: {text!r}; reloaded: the window")
        with Site(folder, trouble="drop once") as site:
            app = WebVarnolis(browser, site)
            app.load()
            # (The page's offline copy asks for the program once more, later.)
            expect(site.trouble is None, "the download did not break off")
            print(f"{browser.name}: the download broke off once: fetched anew, the window")
        with Site(folder, trouble=404) as site:
            browser.open(site.origin + "/index.html")
            text = page_failure(browser, "the page to give up the missing program")
            expect_bulgarian(text, "a missing program")
            expect("varnolis.wasm (404)" in text, f"a missing program: {text!r}")
            print(f"{browser.name}: the program missing on the server: {text!r}")
    finally:
        browser.close()


# Hosts whose policies keep the program from starting: the page's script,
# or its WebAssembly.
BLOCKING_POLICIES = (
    ("no script of the page", "default-src 'self'; script-src 'none'", "JavaScript"),
    ("no WebAssembly", "default-src 'self'; script-src 'self'; style-src 'self'",
     "правилата за сигурност"),
)


def check_blocking_policies(engine, workdir, folder):
    """Where a host's policy still blocks the program, the pupil reads a
    Bulgarian sentence that says so, not an endless "зарежда…"."""
    browser = engine(workdir / "policies", webgl=WEBGL)
    try:
        for name, policy, said in BLOCKING_POLICIES:
            with Site(folder, policy=policy) as site:
                browser.open(site.origin + "/index.html")
                if said == "JavaScript":
                    # Nothing of the page's runs: its own message stays.
                    wait_until(lambda: site.reports, f"{name}: the violation reported")
                    text, failed, shown = browser.script(PAGE_STATE)
                    expect(failed and not shown, f"{name}: the page says {text!r}")
                else:
                    text = page_failure(browser, f"{name}: the page to give up")
                expect_bulgarian(text, name)
                expect(said in text, f"{name}: the page says {text!r}")
                print(f"{browser.name}: a host's policy with {name}: {text!r}")
    finally:
        browser.close()


def check_fault_box(engine, workdir, site):
    """The program built with one fault for the tests (its own site folder,
    build/web/varnolis-fault): "Чисти" raises a run-time error, and the pupil reads
    the same box as on the desktop, read here from the screen; Enter closes
    it, and the page says that the program stopped."""
    browser = engine(workdir / "fault", webgl=WEBGL)
    try:
        app = WebVarnolis(browser, site)
        app.load(site.origin + "/index.html")
        app.press_clear()
        text = close_error_box(app)
        said = lambda: browser.script("return document.getElementById('message').textContent")
        wait_until(lambda: "Varnolis спря" in said(), "the page to say that the program stopped")
        print(f"{browser.name}: run-time error: the box read {text!r}; closed, the page says {said()!r}")
    finally:
        browser.close()


def play_single_file(engine, workdir, folder):
    """The program in one page (beside the site folder, named after it),
    opened from the disk as a double click opens it: no server, no request
    beyond the file itself."""
    page = folder.with_suffix(".html").resolve()
    browser = engine(workdir / "single", webgl=WEBGL)
    try:
        app = WebVarnolis(browser, site=None)
        app.load(page.as_uri())
        start = app.screenshot()
        app.match_pair(list(SORTED_BRANDS), EMBLEM_OF["BMW"], start)
        errors = browser.errors()
        expect(not errors, f"console errors: {errors}")
        fetched = browser.page_requests()
        expect(fetched == [page.as_uri()], f"the single page fetched {fetched}")
        print(f"{browser.name}: one page from the disk ({page.stat().st_size / 2**20:.1f} MiB): "
              "BMW with the BMW emblem: green; nothing fetched but the page")
    finally:
        browser.close()


# Whether the browsers give the page WebGL (--no-webgl).
WEBGL = True


def main():
    global WEBGL
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", required=True, type=Path,
                        help="the site folder, build/web/varnolis")
    parser.add_argument("--fault-site", required=True, type=Path,
                        help="the site of the program with a fault, build/web/varnolis-fault")
    parser.add_argument("--engine", choices=sorted(ENGINES), default="chromium",
                        help="the browser engine (default: chromium)")
    parser.add_argument("--no-webgl", action="store_true",
                        help="the browser gives the page no WebGL")
    parser.add_argument("--screenshot", type=Path, help="write the page, as loaded, here (PNG)")
    options = parser.parse_args()
    expect((options.site / "index.html").is_file(), f"no index.html in {options.site}")
    engine = ENGINES[options.engine]
    missing = engine.missing()
    if missing:
        print(f"skipped: {engine.name} cannot run here: {', '.join(missing)} missing "
              "(make web installs it)")
        sys.exit(77)
    WEBGL = not options.no_webgl
    # The whole run again after a failure, where the engine's driver calls
    # for it (engine.runs): each failure is told in full, the first named
    # again at the end, and a failure of every run fails the test.
    failures = []
    while True:
        workdir = Path(tempfile.mkdtemp(prefix="varnolis-web-"))
        try:
            play_everything(engine, workdir, options)
            break
        except Exception as failure:
            if engine.runs == 1:
                raise
            failures.append(f"{type(failure).__name__}: {failure}")
            print(f"{engine.name}: run {len(failures)} of {engine.runs} failed:")
            traceback.print_exc(file=sys.stdout)
            if len(failures) == engine.runs:
                raise AssertionError(f"each of the {engine.runs} runs failed, the first with "
                                     f"{failures[0]}") from None
            print(f"{engine.name}: the whole run once more, in new browsers", flush=True)
        finally:
            shutil.rmtree(workdir, ignore_errors=True)
    if failures:
        print(f"{engine.name}: run {len(failures) + 1} passed; the first failed with "
              f"{failures[0]}")


def play_everything(engine, workdir, options):
    """The test's whole run in the engine, from a fresh workdir."""
    with Site(options.site) as site:
        play(engine, workdir, site, options.screenshot)
        if not options.screenshot:
            play_scaled(engine, workdir, site)
            play_zoomed(engine, workdir, site)
            if engine is Chromium:
                check_progress(workdir, options.site)
                check_not_translated(workdir, site)
                check_accessibility(workdir, site)
                check_mirror(workdir, site)
                check_offline(workdir, options.site)
                check_phone(workdir, site)
                play_pinched(workdir, site)
                play_embedded(workdir, site)
            with Site(options.fault_site) as fault_site:
                check_fault_box(engine, workdir, fault_site)
            check_failed_downloads(engine, workdir, options.site)
            check_blocking_policies(engine, workdir, options.site)
    if not options.screenshot:
        play_single_file(engine, workdir, options.site)


if __name__ == "__main__":
    os.environ.setdefault("PYTHONUNBUFFERED", "1")
    run(main)
