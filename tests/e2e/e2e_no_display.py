#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program started where there is no display to show its window on:
none named, one that no server answers, X11 forced with no X display, a
Wayland compositor that is gone (or Qt's Wayland platform not installed), a
platform that does not exist, the frame buffer platform with no frame
buffer. Each time it ends with status 1, not by a signal, and writes one
line on standard error, in Bulgarian, that names the display it could not
open, or the platform that is not installed or found no screen; nothing on
standard output. And where there is
a display, what Qt says while it connects to it still reaches the output."""

import resource
import shutil
import signal
import subprocess
import tempfile
from pathlib import Path

from varnolis_x import (START_TIMEOUT, Varnolis, VirtualDisplay, arguments, expect, run,
                        scrubbed_environment)

CANNOT_OPEN = "не може да се отвори екран: "
# Debian's qt6-wayland installs it; without it Qt has no Wayland platform.
WAYLAND_INSTALLED = bool(list(Path("/usr/lib").glob("*/qt6/plugins/platforms/libqwayland-*.so")))

CASES = [
    # name, environment added to the scrubbed one, what the line says of the display
    ("no display named", {}, "променливата DISPLAY не е зададена"),
    ("an X display no server answers", {"DISPLAY": ":987"}, "„:987“ (DISPLAY)"),
    ("X11 forced with no X display, a Wayland one named",
     {"QT_QPA_PLATFORM": "xcb", "WAYLAND_DISPLAY": "varnolis-gone"},
     "променливата DISPLAY не е зададена"),
    ("X11 forced, an X display no server answers",
     {"QT_QPA_PLATFORM": "xcb", "DISPLAY": ":987"}, "„:987“ (DISPLAY)"),
    ("a Wayland compositor that is gone",
     {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "varnolis-gone"},
     "„varnolis-gone“ (WAYLAND_DISPLAY)" if WAYLAND_INSTALLED
     else "платформата „wayland“ не е инсталирана"),
    ("a platform that does not exist", {"QT_QPA_PLATFORM": "varnolis-none"},
     "платформата „varnolis-none“ не е инсталирана"),
    ("the frame buffer platform with no frame buffer",
     {"QT_QPA_PLATFORM": "linuxfb:fb=/nonexistent/fb0"}, "платформата „linuxfb“ не намира екран"),
]


def how_it_ended(status):
    if status < 0:
        return f"killed by signal {-status} ({signal.Signals(-status).name})"
    return f"ended with status {status}"


def check_case(program, workdir, name, extra, display):
    env = dict(scrubbed_environment(workdir), **extra)
    # Should it abort, it leaves no core file behind.
    result = subprocess.run([str(program)], env=env, stdin=subprocess.DEVNULL,
                            capture_output=True, timeout=START_TIMEOUT,
                            preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_CORE, (0, 0)))
    errors = result.stderr.decode(errors="replace")
    expect(result.returncode == 1,
           f"{name}: {how_it_ended(result.returncode)}, not with status 1; "
           f"standard error:\n{errors}")
    expect(result.stdout == b"", f"{name}: standard output {result.stdout!r}")
    expected = f"{program.name}: {CANNOT_OPEN}{display}\n"
    expect(errors == expected, f"{name}: standard error {errors!r}, not {expected!r}")
    print(f"{name}: status 1, {errors.strip()}")


def check_start_messages_kept(program):
    """Qt's messages from the start of its platform are held back until it
    has started, then passed on: none is lost."""
    logging = {"QT_LOGGING_RULES": "qt.qpa.plugin.debug=true"}
    with VirtualDisplay() as display, Varnolis(program, display, extra_env=logging) as app:
        expect(app.close() == 0, "exit status")
        output = app.output()
    said = 'Successfully loaded Qt platform plugin "xcb"'
    expect(said in output, f"with a display: Qt's {said!r} is missing from:\n{output}")
    print(f"with a display: {said!r} on standard error")


def main():
    program = arguments(__doc__).parse_args().program
    failed = []
    for name, extra, display in CASES:
        workdir = Path(tempfile.mkdtemp(prefix="varnolis-no-display-"))
        try:
            check_case(program, workdir, name, extra, display)
        except AssertionError as failure:
            print(f"FAIL: {failure}", flush=True)
            failed.append(name)
        finally:
            shutil.rmtree(workdir, ignore_errors=True)
    try:
        check_start_messages_kept(program)
    except AssertionError as failure:
        print(f"FAIL: {failure}", flush=True)
        failed.append("with a display")
    expect(not failed, "failed: " + ", ".join(failed))


if __name__ == "__main__":
    run(main)
