# SPDX-License-Identifier: GPL-3.0-or-later
"""A private session with an AT-SPI bus, as a screen reader has one: what the
tests that read the program's accessibility tree share. Call
on_private_bus() before importing pyatspi."""

import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

PRIVATE_BUS = "VARNOLIS_PRIVATE_BUS"

def on_private_bus():
    """Runs this script again inside dbus-run-session, with a home and a
    runtime folder of its own, where the AT-SPI bus then starts: the test
    neither uses nor leaves anything in the caller's session."""
    if os.environ.get(PRIVATE_BUS):
        return
    home = Path(tempfile.mkdtemp(prefix="varnolis-atspi-"))
    runtime = home / "runtime"
    runtime.mkdir(mode=0o700)
    env = dict(os.environ, HOME=str(home), XDG_RUNTIME_DIR=str(runtime),
               XDG_CONFIG_HOME=str(home / "config"), XDG_CACHE_HOME=str(home / "cache"),
               XDG_DATA_HOME=str(home / "data"), **{PRIVATE_BUS: "1"})
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    try:
        status = subprocess.run(["dbus-run-session", "--", *sys.orig_argv], env=env).returncode
    finally:
        shutil.rmtree(home, ignore_errors=True)
    sys.exit(status)


def clicks_on(display):
    """A screen reader's command that clicks (Orca's KP_Divide) has the
    accessibility bus's registry make the click, and the registry hears
    the mouse buttons, as on a desktop, once it has the display: the bus
    starts it with the session's activation environment. Call before
    enable_accessibility()."""
    subprocess.run(["dbus-update-activation-environment", f"DISPLAY={display.name}"],
                   check=True)


def enable_accessibility():
    """What a screen reader does on starting: tells applications on the
    session that an assistive technology listens."""
    import dbus

    bus = dbus.SessionBus()
    status = bus.get_object("org.a11y.Bus", "/org/a11y/bus")
    properties = dbus.Interface(status, "org.freedesktop.DBus.Properties")
    properties.Set("org.a11y.Status", "IsEnabled", dbus.Boolean(True))
    properties.Set("org.a11y.Status", "ScreenReaderEnabled", dbus.Boolean(True))


def application():
    """The program's application object on the bus, once it has a window."""
    import pyatspi

    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "varnolis" and app.childCount > 0:
            return app
    return None
