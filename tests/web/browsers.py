# SPDX-License-Identifier: GPL-3.0-or-later
"""The three browser engines a school has, each driven the way its makers
provide, with one interface for the web tests: Debian's Chromium through
chromedriver and the DevTools protocol, headless; Firefox ESR through
WebDriver BiDi over its own websocket (Debian has no geckodriver), on a
private Xvfb; WebKitGTK (Safari's engine) through WebKitWebDriver and the
MiniBrowser of libwebkit2gtk, on a private Xvfb.

Every engine runs with the scrubbed environment of the desktop tests (its
own HOME and XDG folders, a fixed locale) and a fresh profile. Coordinates
are CSS pixels of the page; screenshot() gives the viewport in device
pixels; input arrives as the engine's own pointer, touch and key events."""

import asyncio
import base64
import json
import os
import re
import socket
import struct
import subprocess
import sys
import threading
import time
import zlib
from pathlib import Path
from urllib.parse import urlsplit

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))

from varnolis_x import Image, VirtualDisplay, expect, scrubbed_environment, stop  # noqa: E402

# The browser's window: room for the page's margins around the canvas.
VIEWPORT = (800, 600)
# Starting a browser and answering one command, on a loaded two-core machine.
START_TIMEOUT = 60.0
COMMAND_TIMEOUT = 60.0

# The keys the tests type: the DevTools protocol's key, code and virtual key
# code, and WebDriver's code point for the key.
KEYS = {
    "Home": ("Home", "Home", 36, "\ue011"),
    "Down": ("ArrowDown", "ArrowDown", 40, "\ue015"),
    "Return": ("Enter", "Enter", 13, "\ue007"),
    "space": (" ", "Space", 32, "\ue00d"),
    "Tab": ("Tab", "Tab", 9, "\ue004"),
}

CHROMIUM = "/usr/bin/chromium"
# Chromium's switches for a profile that asks and fetches nothing: no first
# run's questions, no sync, extensions or default apps, and none of the
# connections it makes on its own (the machine's network is closed).
CHROMIUM_QUIET_START = (
    "--no-first-run", "--disable-sync", "--disable-background-networking",
    "--disable-component-update", "--disable-default-apps", "--disable-extensions",
    "--disable-quic",
)
# Chromium's sandbox cannot run as root, where it goes without; for any
# other user it stays on.
CHROMIUM_SANDBOX = ("--no-sandbox",) if os.geteuid() == 0 else ()
FIREFOX = "/usr/bin/firefox-esr"
# Firefox's preferences for a profile that asks and fetches nothing at its
# first start: no default-browser question, welcome page or what's-new page,
# no telemetry or experiments, no remote settings or connectivity checks
# (the machine's network is closed), and pages asked for in Bulgarian.
FIREFOX_QUIET_START = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.aboutwelcome.enabled": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.normandy.enabled": False,
    "messaging-system.rsexperimentloader.enabled": False,
    "services.settings.server": "http://127.0.0.1:9/",
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "intl.accept_languages": "bg",
}
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
WEBKIT_DRIVER = "/usr/bin/WebKitWebDriver"


def write_firefox_profile(profile, preferences=None):
    """Makes profile a Firefox profile that starts quietly
    (FIREFOX_QUIET_START), with preferences on top."""
    profile.mkdir(parents=True, exist_ok=True)
    (profile / "user.js").write_text("".join(
        f"user_pref({json.dumps(name)}, {json.dumps(value)});\n"
        for name, value in {**FIREFOX_QUIET_START, **(preferences or {})}.items()))


def decoded_png(data):
    """An 8-bit RGB or RGBA PNG, as the engines' screenshots are, as RGB."""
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


def network_urls(urls):
    """Of the URLs a page asked for, those that went over the network or to
    the disk: not data: or blob: URLs, which stay inside the page, nor the
    browser's own pages."""
    return [url for url in urls
            if urlsplit(url).scheme in ("http", "https", "ws", "wss", "ftp", "file")]


# The page and what it fetched, as the page's own resource timing has them.
RESOURCES_SCRIPT = ("return [location.href].concat(performance.getEntriesByType('resource')"
                    ".map(function (e) { return e.name; }));")


# What a page reports as an error from now on, kept for errors().
ERROR_HOOK = """
window.varnolisTestErrors = [];
var consoleError = console.error.bind(console);
console.error = function () {
  window.varnolisTestErrors.push(Array.prototype.join.call(arguments, " "));
  return consoleError.apply(null, arguments);
};
window.addEventListener("error", function (e) { window.varnolisTestErrors.push(String(e.message)); });
window.addEventListener("unhandledrejection",
                        function (e) { window.varnolisTestErrors.push(String(e.reason)); });
"""


class Chromium:
    """Debian's Chromium, headless, driven through chromedriver; input goes
    in through the DevTools protocol as the browser's own mouse, touch and
    key events. scale is the device pixel ratio of its screen. Its
    interface is Bulgarian and its offer to translate pages off, unless
    given another language for its interface (and the pages it prefers)
    and translate: as many a school's computer has it, in English, with
    the translation of pages on."""

    name = "Chromium"
    has_touch = True
    # The ratios it can be zoomed to while a page runs: its emulation sends
    # the page no event when the ratio goes back to 1.
    zoom_steps = (1.25, 2)
    # How often a test's whole run in it may be made before it fails.
    runs = 1

    @staticmethod
    def missing():
        return [tool for tool in (CHROMIUM, "/usr/bin/chromedriver")
                if not Path(tool).exists()]

    def __init__(self, workdir, scale=1, webgl=True, language="bg", translate=False):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service

        self.scale = scale
        workdir.mkdir(parents=True, exist_ok=True)
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for argument in (
            "--headless=new", *CHROMIUM_SANDBOX, *CHROMIUM_QUIET_START,
            "--disable-features=" + ",".join(
                (() if translate else ("Translate",)) + ("MediaRouter", "OptimizationHints")),
            # WebGL, where the page is given it, from the software renderer:
            # no GPU here.
            "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
            f"--window-size={VIEWPORT[0]},{VIEWPORT[1]}",
            f"--user-data-dir={workdir / 'profile'}",
            f"--lang={language}",
        ) + (() if webgl else ("--disable-webgl", "--disable-3d-apis")):
            options.add_argument(argument)
        if translate:
            options.add_experimental_option("prefs", {"intl.accept_languages": language,
                                                      "translate": {"enabled": True}})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        environment = scrubbed_environment(workdir)
        service = Service("/usr/bin/chromedriver", env=environment,
                          log_path=str(workdir / "chromedriver.log"))
        self.driver = webdriver.Chrome(service=service, options=options)
        self.console = []
        self.urls = []
        self.touch_enabled = False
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

    def reload(self):
        self.driver.refresh()

    def collect_logs(self):
        for entry in self.driver.get_log("browser"):
            self.console.append(entry)
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message.get("method") == "Network.requestWillBeSent":
                self.urls.append(message["params"]["request"]["url"])

    def page_requests(self):
        """Every request a page made over the network or from the disk."""
        self.collect_logs()
        return network_urls(self.urls)

    def errors(self):
        self.collect_logs()
        return [entry["message"] for entry in self.console if entry["level"] == "SEVERE"]

    def cookies(self):
        return self.driver.get_cookies()

    def screenshot(self):
        """The whole viewport in device pixels."""
        shot = self.cdp("Page.captureScreenshot", format="png", fromSurface=True)
        return decoded_png(base64.b64decode(shot["data"]))

    def script(self, source):
        return self.driver.execute_script(source)

    def mouse_move(self, x, y):
        self.cdp("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y, button="none",
                 buttons=0)

    def mouse_click(self, x, y):
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.cdp("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                     buttons=1 if kind == "mousePressed" else 0, clickCount=1)

    def set_ratio(self, ratio):
        """Zooms the running page: a new device pixel ratio, the same CSS
        size."""
        self.cdp("Emulation.setDeviceMetricsOverride", width=VIEWPORT[0], height=VIEWPORT[1],
                 deviceScaleFactor=ratio, mobile=False)
        self.scale = ratio

    def tap(self, x, y):
        if not self.touch_enabled:
            self.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
            self.touch_enabled = True
        point = {"x": x, "y": y, "radiusX": 1, "radiusY": 1, "force": 1, "id": 1}
        self.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
        self.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def pinch(self, x, y, start, end, steps=10):
        """Two fingers on the touch screen, one above the other, centred on
        (x, y) and start CSS pixels apart, moved to end pixels apart (spread: end > start) and
        lifted: real touch events, as a tablet sends them."""
        if not self.touch_enabled:
            self.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=2)
            self.touch_enabled = True
        for step in range(steps + 1):
            half = (start + (end - start) * step / steps) / 2
            points = [{"x": x, "y": y - half, "id": 1}, {"x": x, "y": y + half, "id": 2}]
            self.cdp("Input.dispatchTouchEvent", type="touchMove" if step else "touchStart",
                     touchPoints=points)
            time.sleep(0.02)  # as fingers move: events that came at once would be one
        self.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def key(self, name):
        key, code, virtual, _ = KEYS[name]
        for kind in ("rawKeyDown", "keyUp"):
            self.cdp("Input.dispatchKeyEvent", type=kind, key=key, code=code,
                     windowsVirtualKeyCode=virtual, nativeVirtualKeyCode=virtual)


class BiDiConnection:
    """A WebDriver BiDi session over a websocket: commands answered in
    order of their ids, events kept as they come. The websocket library
    speaks asyncio; its loop runs in a thread of its own."""

    def __init__(self, url):
        import websockets

        self.loop = asyncio.new_event_loop()
        self.thread = threading.Thread(target=self.loop.run_forever, daemon=True)
        self.thread.start()
        self.next_id = 0
        self.pending = {}
        self.events = []
        async def connect():
            return await websockets.connect(url, max_size=None, ping_interval=None)

        self.socket = self._wait(connect())
        self.reader = asyncio.run_coroutine_threadsafe(self._read(), self.loop)

    def _wait(self, coroutine, timeout=COMMAND_TIMEOUT):
        return asyncio.run_coroutine_threadsafe(coroutine, self.loop).result(timeout)

    async def _read(self):
        async for message in self.socket:
            data = json.loads(message)
            future = self.pending.pop(data.get("id"), None)
            if future is not None:
                future.set_result(data)
            elif data.get("type") == "event":
                self.events.append(data)

    def command(self, method, **parameters):
        async def send():
            self.next_id += 1
            future = self.loop.create_future()
            self.pending[self.next_id] = future
            await self.socket.send(json.dumps(
                {"id": self.next_id, "method": method, "params": parameters}))
            return await future

        reply = self._wait(send())
        expect(reply.get("type") != "error",
               f"BiDi {method}: {reply.get('error')}: {reply.get('message')}")
        return reply["result"]

    def close(self):
        try:
            self._wait(self.socket.close(), timeout=5)
        except Exception:
            pass
        self.loop.call_soon_threadsafe(self.loop.stop)


def remote_value(value):
    """A BiDi script result as a Python value."""
    kind = value.get("type")
    if kind in ("undefined", "null"):
        return None
    if kind in ("string", "boolean"):
        return value["value"]
    if kind == "number":
        number = value["value"]
        return number if not isinstance(number, str) else float(number)
    if kind == "array":
        return [remote_value(item) for item in value.get("value", [])]
    if kind == "object":
        return {remote_value(key) if isinstance(key, dict) else key: remote_value(item)
                for key, item in value.get("value", [])}
    return value


class Firefox:
    """Debian's Firefox ESR on a private Xvfb (where it has WebGL through
    Mesa, unless webgl is False: the preference webgl.disabled), driven
    through WebDriver BiDi on its own websocket. The device pixel ratio is
    set on the page's viewport."""

    name = "Firefox"
    has_touch = True
    zoom_steps = (1.25, 2, 1)
    runs = 1

    @staticmethod
    def missing():
        missing = [tool for tool in (FIREFOX, "/usr/bin/Xvfb") if not Path(tool).exists()]
        try:
            import websockets  # noqa: F401
        except ImportError:
            missing.append("the Python module websockets")
        return missing

    def __init__(self, workdir, scale=1, webgl=True):
        self.scale = scale
        workdir.mkdir(parents=True, exist_ok=True)
        self.display = VirtualDisplay((VIEWPORT[0] + 200, VIEWPORT[1] + 200)).__enter__()
        self.process = None
        self.bidi = None
        try:
            self._start(workdir, webgl)
        except BaseException:
            self.close()
            raise

    def _start(self, workdir, webgl):
        profile = workdir / "profile"
        profile.mkdir(exist_ok=True)
        write_firefox_profile(profile, {"dom.w3c_touch_events.enabled": 1,
                                        "webgl.disabled": not webgl})
        self.log_path = workdir / "firefox.log"
        log = open(self.log_path, "wb")
        environment = dict(self.display.environment())
        environment.pop("QT_QPA_PLATFORM", None)
        self.process = subprocess.Popen(
            [FIREFOX, "--profile", str(profile), "--no-remote", "--new-instance",
             "--remote-debugging-port", "0", f"--width={VIEWPORT[0]}",
             f"--height={VIEWPORT[1]}", "about:blank"],
            env=environment, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
            start_new_session=True)
        log.close()
        deadline = time.monotonic() + START_TIMEOUT
        address = None
        while address is None:
            expect(time.monotonic() < deadline and self.process.poll() is None,
                   "Firefox did not start its WebDriver BiDi server: " + self._log()[-2000:])
            found = re.search(r"WebDriver BiDi listening on (ws://\S+)", self._log())
            address = found.group(1) if found else None
            time.sleep(0.1)
        self.bidi = BiDiConnection(address.rstrip("/") + "/session")
        self.bidi.command("session.new", capabilities={})
        self.bidi.command("session.subscribe",
                          events=["log.entryAdded", "network.beforeRequestSent"])
        tree = self.bidi.command("browsingContext.getTree")
        self.context = tree["contexts"][0]["context"]
        self.bidi.command("browsingContext.setViewport", context=self.context,
                          viewport={"width": VIEWPORT[0], "height": VIEWPORT[1]},
                          devicePixelRatio=self.scale)

    def _log(self):
        return self.log_path.read_text(errors="replace") if self.log_path.exists() else ""

    def close(self):
        if self.bidi is not None:
            try:
                self.bidi.command("browser.close")
            except Exception:
                pass
            self.bidi.close()
            self.bidi = None
        if self.process is not None:
            stop(self.process)
            self.process = None
        self.display.__exit__(None, None, None)

    def open(self, url):
        self.bidi.command("browsingContext.navigate", context=self.context, url=url,
                          wait="complete")

    def reload(self):
        self.bidi.command("browsingContext.reload", context=self.context, wait="complete")

    def _events(self, method):
        return [event["params"] for event in self.bidi.events if event["method"] == method]

    def page_requests(self):
        # The network events tell of what went over the network; what a
        # page from the disk read only its resource timing tells.
        urls = [event["request"]["url"] for event in self._events("network.beforeRequestSent")]
        urls += [url for url in self.script(RESOURCES_SCRIPT) if url not in urls]
        return network_urls(urls)

    def errors(self):
        return [event.get("text") for event in self._events("log.entryAdded")
                if event.get("level") == "error"]

    def cookies(self):
        return self.bidi.command("storage.getCookies")["cookies"]

    def screenshot(self):
        shot = self.bidi.command("browsingContext.captureScreenshot", context=self.context)
        return decoded_png(base64.b64decode(shot["data"]))

    def script(self, source):
        result = self.bidi.command(
            "script.callFunction", functionDeclaration=f"function () {{ {source} }}",
            target={"context": self.context}, awaitPromise=False)
        expect(result.get("type") == "success", f"the script failed: {result}")
        return remote_value(result["result"])

    def _pointer(self, kind, x, y):
        self.bidi.command("input.performActions", context=self.context, actions=[{
            "type": "pointer", "id": kind, "parameters": {"pointerType": kind},
            "actions": [{"type": "pointerMove", "x": int(x), "y": int(y)},
                        {"type": "pointerDown", "button": 0},
                        {"type": "pointerUp", "button": 0}],
        }])

    def set_ratio(self, ratio):
        """Zooms the running page: a new device pixel ratio, the same CSS
        size."""
        self.bidi.command("browsingContext.setViewport", context=self.context,
                          viewport={"width": VIEWPORT[0], "height": VIEWPORT[1]},
                          devicePixelRatio=ratio)
        self.scale = ratio

    def mouse_move(self, x, y):
        self.bidi.command("input.performActions", context=self.context, actions=[{
            "type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
            "actions": [{"type": "pointerMove", "x": int(x), "y": int(y)}],
        }])

    def mouse_click(self, x, y):
        self._pointer("mouse", x, y)

    def tap(self, x, y):
        self._pointer("touch", x, y)

    def key(self, name):
        value = KEYS[name][3]
        self.bidi.command("input.performActions", context=self.context, actions=[{
            "type": "key", "id": "keyboard",
            "actions": [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}],
        }])


class WebKit:
    """WebKitGTK's MiniBrowser on a private Xvfb, driven through
    WebKitWebDriver; GDK_SCALE gives its screen the device pixel ratio.
    WebKit's WebDriver reads no console: once a page has loaded, a hook
    keeps what it reports as an error from then on (the console's errors,
    uncaught exceptions and rejections), which covers the program, whose
    download and start come after the page's load event. What the page
    fetched comes from its resource timing."""

    name = "WebKit"
    has_touch = False
    # GDK_SCALE is read once, when the browser starts.
    zoom_steps = ()
    # Now and then, while a page starts the program, its driver loses the
    # MiniBrowser, gives up on a screenshot or cannot parse a script's
    # result. A test's whole run is made once more after a failure, in new
    # browsers: a fault of the program fails both runs, and the first
    # failure is told either way.
    runs = 2

    @staticmethod
    def missing():
        missing = [tool for tool in (MINIBROWSER, WEBKIT_DRIVER, "/usr/bin/Xvfb")
                   if not Path(tool).exists()]
        try:
            from selenium.webdriver import WebKitGTKOptions  # noqa: F401
        except ImportError:
            missing.append("the Python module selenium")
        return missing

    def __init__(self, workdir, scale=1, webgl=True):
        from selenium import webdriver

        self.scale = scale
        workdir.mkdir(parents=True, exist_ok=True)
        self.display = VirtualDisplay((VIEWPORT[0] + 200, VIEWPORT[1] + 200)).__enter__()
        self.driver = None
        self.server = None
        try:
            environment = dict(self.display.environment(), GDK_SCALE=str(scale))
            environment.pop("QT_QPA_PLATFORM", None)
            # The driver in the display's environment, on a port of its own.
            with socket.socket() as probe:
                probe.bind(("127.0.0.1", 0))
                port = probe.getsockname()[1]
            self.log_path = workdir / "webkit.log"
            log = open(self.log_path, "wb")
            self.server = subprocess.Popen(
                [WEBKIT_DRIVER, f"--port={port}", "--host=127.0.0.1"], env=environment,
                stdin=subprocess.DEVNULL, stdout=log, stderr=log, start_new_session=True)
            log.close()
            options = webdriver.WebKitGTKOptions()
            options.binary_location = MINIBROWSER
            for argument in ("--automation", f"--enable-webgl={'true' if webgl else 'false'}"):
                options.add_argument(argument)
            # A session once the driver takes connections.
            deadline = time.monotonic() + START_TIMEOUT
            while True:
                expect(time.monotonic() < deadline and self.server.poll() is None,
                       "WebKitWebDriver did not start: "
                       + self.log_path.read_text(errors="replace")[-2000:])
                try:
                    socket.create_connection(("127.0.0.1", port), timeout=1).close()
                    break
                except OSError:
                    time.sleep(0.2)
            self.driver = webdriver.Remote(command_executor=f"http://127.0.0.1:{port}",
                                           options=options)
            self.driver.set_window_size(VIEWPORT[0], VIEWPORT[1])
        except BaseException:
            self.close()
            raise

    def close(self):
        if self.driver is not None:
            try:
                self.driver.quit()
            except Exception:
                pass
            self.driver = None
        if self.server is not None:
            stop(self.server)
            self.server = None
        self.display.__exit__(None, None, None)

    def open(self, url):
        self.driver.get(url)
        self.driver.execute_script(ERROR_HOOK)

    def reload(self):
        self.driver.refresh()
        self.driver.execute_script(ERROR_HOOK)

    def page_requests(self):
        return network_urls(self.driver.execute_script(RESOURCES_SCRIPT))

    def errors(self):
        return self.driver.execute_script("return window.varnolisTestErrors || [];")

    def cookies(self):
        return self.driver.get_cookies()

    def screenshot(self):
        return decoded_png(self.driver.get_screenshot_as_png())

    def script(self, source):
        return self.driver.execute_script(source)

    def mouse_click(self, x, y):
        from selenium.webdriver.common.actions.action_builder import ActionBuilder

        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(x), int(y))
        actions.pointer_action.pointer_down()
        actions.pointer_action.pointer_up()
        actions.perform()

    def tap(self, x, y):
        raise AssertionError("WebKitGTK's WebDriver has no touch input")

    def key(self, name):
        from selenium.webdriver.common.action_chains import ActionChains

        ActionChains(self.driver).send_keys(KEYS[name][3]).perform()


ENGINES = {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}
