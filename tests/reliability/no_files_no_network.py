#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program reads no file of its own and uses no network: traced with
strace from its start through a few pairs to its end, it opens only what the
system's libraries, Qt's plugins and fonts need, creates or changes no file,
runs no other program, and opens no socket but the X display's and the
session bus's. Its emblems are compiled in, so no image is ever opened."""

import os
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))

from varnolis_x import (CORRECT, EMBLEM_OF, RESTART, SORTED_BRANDS, WRONG, Varnolis,  # noqa: E402
                        VirtualDisplay, arguments, expect, run)

# What may be opened for reading, by path prefix, and why; HOME stands for
# the program's home, a fresh one of the test's own.
READ_ALLOWED = [
    ("/etc/ld.so.cache", "the dynamic loader's index of libraries"),
    ("/lib", "shared libraries"),
    ("/usr/lib", "shared libraries, Qt's plugins, glibc's locales and gconv modules"),
    ("/usr/share/locale", "glibc's locale aliases"),
    ("/usr/share/X11", "Xlib's locale database and XKB data"),
    ("/usr/share/qt6", "Qt's system-wide logging rules"),
    ("/etc/fonts", "fontconfig's configuration"),
    ("/usr/share/fontconfig", "fontconfig's configuration"),
    ("/usr/share/fonts", "the fonts: their folders are scanned, one file read"),
    ("/usr/local/share/fonts", "fontconfig scans the local font folder"),
    ("/var/cache/fontconfig", "fontconfig's cache of the fonts"),
    ("HOME/.cache/fontconfig", "fontconfig's per-user cache"),
    ("HOME/.fontconfig", "fontconfig's old per-user cache"),
    ("HOME/.config", "Qt's per-user configuration (logging rules)"),
    ("/usr/share/icons", "libXcursor loads the mouse pointer from the cursor theme"),
    ("/etc/localtime", "the time zone"),
    ("/etc/machine-id", "libdbus identifies the machine when looking for a session bus"),
    ("/var/lib/dbus/machine-id", "libdbus, the same"),
    ("/proc/self", "the process's own state (glibc, Qt, the sanitizers)"),
    ("/sys/devices/system/cpu", "the number of processors"),
    ("/dev/null", "the null device"),
    ("/dev/urandom", "random seeds"),
]
# What may be opened for writing: only where fontconfig renews a stale cache
# (the system's when it may write there, as root, else the user's); the
# program itself saves nothing.
WRITE_ALLOWED = ["/var/cache/fontconfig", "HOME/.cache/fontconfig", "/dev/null"]

WRITE_FLAGS = ("O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC", "O_APPEND")
TRACED = ("open,openat,openat2,creat,execve,execveat,clone,clone3,fork,vfork,"
          "socket,connect,bind,mkdir,mkdirat,unlink,unlinkat,rename,renameat,renameat2,"
          "truncate,link,linkat,symlink,symlinkat")



def _at_home(prefixes, home):
    return [prefix.replace("HOME/", f"{home}/", 1) for prefix in prefixes]


def _under(path, prefixes):
    """Whether path is one of prefixes or inside one of them."""
    return any(path == prefix or path.startswith(prefix + "/") for prefix in prefixes)


CALL = re.compile(r"^(?P<name>\w+)\((?P<args>.*)\)\s+=\s+(?P<result>-?\d+|\?)(?P<rest>.*)$")


class Trace:
    """Reads strace -ff -y output: one file per thread or process."""

    def __init__(self, prefix, program, home, display_number, bus_paths):
        self.program = program
        self.home = home
        self.read_allowed = _at_home([prefix for prefix, _ in READ_ALLOWED], home)
        self.write_allowed = _at_home(WRITE_ALLOWED, home)
        self.display_number = display_number
        self.bus_paths = bus_paths
        self.problems = []
        self.opened = set()
        self.connected = set()
        for path in sorted(prefix.parent.glob(prefix.name + ".*")):
            for line in path.read_text(errors="replace").splitlines():
                self.read(line)

    def problem(self, text):
        self.problems.append(text)

    def read(self, line):
        match = CALL.match(line)
        if not match:
            return
        name, args, result, rest = match.group("name", "args", "result", "rest")
        ok = result != "?" and int(result) >= 0
        if name in ("open", "openat", "openat2", "creat"):
            if ok:
                self.check_open(name, args, rest)
        elif name in ("execve", "execveat"):
            # The one execve is the program's own start.
            if ok and not args.startswith(f'"{self.program}"'):
                self.problem(f"runs another program: {line}")
        elif name == "socket":
            if not args.startswith("AF_UNIX"):
                self.problem(f"opens a socket that is not a local one: {line}")
        elif name in ("connect", "bind"):
            self.check_connect(name, args, line)
        elif name in ("clone", "clone3", "fork", "vfork"):
            # Threads only; a new process could only be there to run another
            # program, which execve shows.
            if ok and "CLONE_THREAD" not in args:
                self.problem(f"starts a process: {line}")
        elif ok:
            # mkdir, unlink, rename and the like: only fontconfig renewing a
            # cache (and making ~/.cache for its own) may.
            paths = re.findall(r'"([^"]*)"', args)
            if not paths or not all(_under(p, self.write_allowed) or p == f"{self.home}/.cache"
                                    for p in paths):
                self.problem(f"changes the file system: {line}")

    def check_open(self, name, args, rest):
        # -y shows the file opened after the descriptor, "= 3</usr/lib/...>",
        # with symbolic links resolved; the path asked for is in the call.
        found = re.match(r"<(.*)>", rest.strip())
        path = found.group(1) if found else args
        if path.startswith(("pipe:", "anon_inode:", "socket:")):
            return
        asked = re.search(r'"([^"]*)"', args)
        asked = asked.group(1) if asked and asked.group(1).startswith("/") else path
        self.opened.add(path)
        writing = name == "creat" or any(flag in args for flag in WRITE_FLAGS)
        allowed = self.write_allowed if writing else self.read_allowed
        # A system's symbolic link (/etc/localtime) may lead anywhere for
        # reading; a file written to must be allowed where it really is.
        if not _under(asked, allowed) or (writing and not _under(path, allowed)):
            what = "for writing" if writing else "for reading"
            self.problem(f"opens {path} {what} ({name}({args}))")

    def check_connect(self, name, args, line):
        family = re.search(r"sa_family=(\w+)", args)
        if family is None:
            self.problem(f"unreadable {name}: {line}")
            return
        if family.group(1) != "AF_UNIX":
            self.problem(f"{name} to {family.group(1)}: {line}")
            return
        path = re.search(r'sun_path=@?"([^"]*)"', args)
        path = path.group(1) if path else ""
        self.connected.add(path)
        if name == "bind":
            self.problem(f"listens on a socket: {line}")
        elif not (path == f"/tmp/.X11-unix/X{self.display_number}" or path in self.bus_paths):
            self.problem(f"connects to {path or 'an unnamed socket'}: {line}")


def play_a_few_pairs(app):
    entries = list(SORTED_BRANDS)
    start = app.screenshot()
    for brand in ("BMW", "ГАЗ", "Citroen"):
        app.pick_brand(entries, brand)
        app.click_emblem(EMBLEM_OF[brand].index)
        app.press_check()
        app.wait_emblem(EMBLEM_OF[brand].index, "hidden", start)
        expect(app.framed_colour() == CORRECT, f"{brand}: not green")
        entries.remove(brand)
    app.pick_brand(entries, "Audi")
    app.click_emblem(EMBLEM_OF["Seat"].index)
    app.press_check()
    app.wait_framed_colour(WRONG, "red")
    app.press_clear()
    app.wait_framed_colour(RESTART, "blue")


def main():
    program = arguments(__doc__).parse_args().program.resolve()
    with VirtualDisplay() as display:
        prefix = display.workdir / "trace"
        env = {}
        # The display's environment names a session bus that does not exist,
        # which Qt's accessibility bridge may try.
        bus = display.environment()["DBUS_SESSION_BUS_ADDRESS"]
        bus_paths = {m for m in re.findall(r"(?:path|abstract)=([^,;]+)", bus)}
        # LeakSanitizer stops the threads with ptrace, which strace holds.
        if "ASAN_OPTIONS" in os.environ:
            env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"] + ":detect_leaks=0"
        strace = ["strace", "-ff", "-qq", "-y", "-e", "signal=none", "-e", f"trace={TRACED}",
                  "-o", str(prefix)]
        with Varnolis(program, display, command_prefix=strace, extra_env=env) as app:
            play_a_few_pairs(app)
            status = app.close()
            expect(status == 0, f"exit status {status}")
        trace = Trace(prefix, str(program), str(display.home), display.name.lstrip(":"),
                      bus_paths)
        expect(trace.opened, "strace recorded nothing")
        print(f"{len(trace.opened)} files opened, sockets connected: {sorted(trace.connected)}")
        expect(not trace.problems, "\n".join(trace.problems))
        expect(f"/tmp/.X11-unix/X{display.name.lstrip(':')}" in trace.connected,
               "the trace does not show the connection to the display")
        print("only libraries, plugins, fonts and configuration opened; "
              "no socket but the display's and the session bus's")


if __name__ == "__main__":
    run(main)
