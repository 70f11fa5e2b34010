#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Windows Installer package (varnolis-<version>-x64.msi) under Wine, as
a school's IT installs it on a computer room: msiexec /i … /qn.

The package holds the built varnolis.exe, the licence and the third-party
notices, and its version is the project's. Installed silently, it puts them
in Program Files\\Varnolis, a shortcut "Varnolis" to the program with its
icon and Bulgarian description in the Start menu, and one entry in "Add or
remove programs" with the name, version, publisher, address and icon; the
installed program started as that shortcut starts it shows its window and
a right pair turns the box green. The same package built with a higher version replaces
it in place (one entry, the new version); the older one then does not
install over it. A silent uninstall leaves nothing of Varnolis: the prefix's
files and registry (wine regedit /E) after it are compared with those
before the install, and every difference is listed. Installed as a
double-click does (msiexec /i, no /q), it needs no answer, and an uninstall
by its product code, as deployment tools do it, is as clean.

The package is built first (make windows-msi), the higher version with the
same script from the files in the package. Wine runs in a prefix of its own
on a private Xvfb, as in wine_game.py."""

import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))

from varnolis_x import (EMBLEM_OF, SORTED_BRANDS, Varnolis, VirtualDisplay,  # noqa: E402
                        arguments, expect, run)
from wine_game import SCREEN_SIZE, WinePrefix, check_window  # noqa: E402

SOURCE = Path(__file__).resolve().parents[2]
ICON_FILE = SOURCE / "catalogue" / "images" / "varnolis.ico"
BUILD_SCRIPT = SOURCE / "packaging" / "windows" / "build-msi.cmake"

# What every release's package says of itself. The upgrade code is that of
# the first release: a package with another would install beside it.
UPGRADE_CODE = "{0E2DADC7-617F-4B30-9AF2-D002D48F2F5E}"
NAME = "Varnolis"
PUBLISHER = "The Varnolis developers"
HOMEPAGE = "https://varnolis.example.org"
DESCRIPTION = "Съпоставете имената на марки коли с техните емблеми"
INSTALL_FOLDER = r"C:\Program Files\Varnolis"
INSTALLED_FILES = ("LICENSE.txt", "THIRD-PARTY.txt", "varnolis.exe")

# Windows puts the Start-menu shortcuts of a package installed per machine
# in the all-users Start menu. Wine 8's msi gives ProgramMenuFolder the
# installing user's Start menu whatever the package (a FIXME in its
# package.c), so the shortcut is looked for in both, and that the package is
# installed per machine is read from where Windows Installer registers it
# (MACHINE_PRODUCTS).
START_MENUS = (r"C:\ProgramData\Microsoft\Windows\Start Menu\Programs",
               r"C:\users\{user}\AppData\Roaming\Microsoft\Windows\Start Menu\Programs")

UNINSTALL_KEYS = (r"HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall",
                  r"HKEY_LOCAL_MACHINE\Software\Wow6432Node\Microsoft\Windows\CurrentVersion"
                  r"\Uninstall",
                  r"HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Uninstall")
PRODUCTS = r"HKEY_LOCAL_MACHINE\Software\Classes\Installer\Products"
UPGRADE_CODES = r"HKEY_LOCAL_MACHINE\Software\Classes\Installer\UpgradeCodes"
MACHINE_PRODUCTS = (r"HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Installer"
                    r"\UserData\S-1-5-18\Products")

# msiexec's exit status, which Wine hands on modulo 256.
SUCCESS = 0
INSTALL_FAILURE = 1603

# What an uninstall may leave that is not Varnolis's, each with the reason.
# Wine's msi makes Windows Installer's folder and keys at its first install,
# empty once the package is gone; Windows has them from the start.
INSTALLER_FOLDERS = (r"C:\windows\Installer",)
INSTALLER_KEYS = (r"HKEY_LOCAL_MACHINE\Software\Classes\Installer",
                  r"HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Installer")
# Wine rewrites the display adapter's and the monitor's device keys each
# time a session starts its display (a time stamp, a default value).
DEVICE_CLASSES = r"HKEY_LOCAL_MACHINE\System\CurrentControlSet\Control\Class"
WINE_SESSION_KEYS = (DEVICE_CLASSES + r"\{4D36E968-E325-11CE-BFC1-08002BE10318}",
                     DEVICE_CLASSES + r"\{4D36E96E-E325-11CE-BFC1-08002BE10318}")

MSIEXEC_TIMEOUT = 300


def project_version():
    """The one version the project has: that of CMakeLists.txt."""
    text = (SOURCE / "CMakeLists.txt").read_text()
    match = re.search(r"project\(varnolis VERSION (\d+\.\d+\.\d+)", text)
    expect(match, "no project version in CMakeLists.txt")
    return match.group(1)


def packed(guid):
    """A GUID as Windows Installer writes it in registry key names: each of
    the first three groups reversed, each byte of the last two swapped."""
    digits = guid.strip("{}").replace("-", "").upper()
    swapped = "".join(digits[i + 1] + digits[i] for i in range(16, 32, 2))
    return digits[7::-1] + digits[11:7:-1] + digits[15:11:-1] + swapped


def windows_path(path):
    """A path of this machine as Wine's programs see it (drive Z:)."""
    return "Z:" + str(path).replace("/", "\\")


class Package:
    """A built .msi: its tables read with msiinfo, its files with
    msiextract."""

    def __init__(self, path, workdir):
        self.path = path
        self.properties = dict(self.table("Property"))
        self.version = self.properties["ProductVersion"]
        self.product_code = self.properties["ProductCode"]
        self.files = workdir / f"files-{self.version}"
        subprocess.run(["msiextract", "-C", str(self.files), str(path)], check=True,
                       capture_output=True)
        self.files = self.files / "Varnolis"

    def table(self, name):
        """The rows of a table, each a tuple of its columns."""
        text = subprocess.run(["msiinfo", "export", str(self.path), name], check=True,
                              capture_output=True, text=True).stdout
        # Column names, types, the table's name and keys, then the rows.
        return [tuple(line.split("\t")) for line in text.splitlines()[3:] if line]

    def identifiers(self):
        """What names this package's traces in the registry: its product and
        upgrade codes and its components' codes, as written and packed."""
        codes = [self.product_code, self.properties["UpgradeCode"]]
        codes += [row[1] for row in self.table("Component") if row[1]]
        return {form for code in codes for form in (code.upper(), packed(code))}


def build_package(path, version, files):
    """The package of varnolis.wxs at another version, from files, with the
    build's own script."""
    subprocess.run(["cmake", "-D", f"VERSION={version}", "-D", f"FILES={files}",
                    "-D", f"OUTPUT={path}", "-P", str(BUILD_SCRIPT)], check=True)
    return path


def check_package(package, program):
    """The package holds the built program and the licence as they are, the
    notices of the code built into it, and the project's version."""
    expect(package.version == project_version(),
           f"the package's version {package.version}, not {project_version()}")
    expect(package.path.name == f"varnolis-{package.version}-x64.msi",
           f"the package is named {package.path.name}")
    names = sorted(path.name for path in package.files.iterdir())
    expect(names == sorted(INSTALLED_FILES), f"the package holds {names}")
    expect((package.files / "varnolis.exe").read_bytes() == program.read_bytes(),
           f"its varnolis.exe is not {program}")
    expect((package.files / "LICENSE.txt").read_bytes() == (SOURCE / "LICENSE").read_bytes(),
           "its LICENSE.txt is not the project's LICENSE")
    notices = (package.files / "THIRD-PARTY.txt").read_text(errors="replace")
    expect("Qt" in notices and "libjpeg-turbo" in notices,
           "its THIRD-PARTY.txt names neither Qt nor libjpeg-turbo")
    expect(package.properties.get("ALLUSERS") == "1", "the package is not per machine")
    # Wine's msi draws a package's own dialogs but none of Windows
    # Installer's built-in ones: what a double-click shows on Windows is
    # read from the package, which asks for the basic interface.
    expect(package.properties.get("LIMITUI") == "1",
           "a double-click would not have Windows Installer's basic interface")
    expect(package.properties.get("UpgradeCode") == UPGRADE_CODE,
           f"upgrade code {package.properties.get('UpgradeCode')}, not {UPGRADE_CODE}")
    size = package.path.stat().st_size
    print(f"{package.path.name}: {size} bytes, version {package.version}, "
          f"product code {package.product_code}, upgrade code {UPGRADE_CODE}; "
          f"holds {', '.join(names)}; varnolis.exe is {program}")


def read_string(data):
    """A REG_SZ value of a regedit export as a string."""
    expect(data.startswith('"') and data.endswith('"'), f"not a string value: {data}")
    return re.sub(r"\\(.)", r"\1", data[1:-1])


def parse_export(path):
    """A regedit export as {key: {value name: data as written}}."""
    text = path.read_text(encoding="utf-16")
    registry = {}
    values = None
    # A long value goes on over lines that each end in a backslash.
    for line in re.sub(r"\\\r?\n\s*", "", text).splitlines():
        if line.startswith("[") and line.endswith("]"):
            values = registry.setdefault(line[1:-1], {})
        elif values is not None and line:
            match = re.match(r'(@|"(?:[^"\\]|\\.)*")=(.*)', line)
            expect(match, f"unexpected line in {path.name}: {line}")
            values[match.group(1)] = match.group(2)
    return registry


class Shortcut:
    """A .lnk file (Shell Link) read far enough for what it starts: the
    target's path, the working folder, the description and the icon."""

    def __init__(self, path):
        data = path.read_bytes()
        expect(struct.unpack_from("<I", data, 0)[0] == 0x4C, f"{path.name} is no shortcut")
        flags, = struct.unpack_from("<I", data, 0x14)
        self.icon_index, = struct.unpack_from("<i", data, 0x38)
        at = 0x4C
        if flags & 0x1:  # a target ID list
            at += 2 + struct.unpack_from("<H", data, at)[0]
        self.target = None
        if flags & 0x2:  # link information: the target's local path
            size, _, _, _, base_at = struct.unpack_from("<IIIII", data, at)
            end = data.index(b"\0", at + base_at)
            self.target = data[at + base_at:end].decode("ascii", errors="replace")
            at += size
        strings = {}
        for flag, name in ((0x4, "description"), (0x8, "relative path"),
                           (0x10, "working folder"), (0x20, "arguments"), (0x40, "icon")):
            if flags & flag:
                count, = struct.unpack_from("<H", data, at)
                width = 2 if flags & 0x80 else 1
                raw = data[at + 2:at + 2 + width * count]
                # Wine counts the terminating zero that Windows leaves out.
                strings[name] = raw.decode("utf-16-le" if width == 2 else "latin-1").rstrip("\0")
                at += 2 + width * count
        self.description = strings.get("description")
        self.working_folder = strings.get("working folder")
        self.icon = strings.get("icon")


class InstallerPrefix(WinePrefix):
    """A Wine prefix that installs packages and takes stock of itself."""

    def unix_path(self, windows):
        """Where a path on the prefix's drive C: is on this machine."""
        expect(windows[:3].upper() == "C:\\", f"not on drive C: {windows}")
        return self.root / "prefix" / "drive_c" / windows[3:].replace("\\", "/")

    def user(self):
        return next(path.name for path in (self.root / "prefix" / "drive_c" / "users").iterdir()
                    if path.name not in ("Public", "Default"))

    def msiexec(self, *arguments, log):
        """Runs msiexec with the arguments and a verbose log; returns its exit
        status as Wine hands it on."""
        done = self._run(["wine", "msiexec", *arguments, "/l*v", windows_path(log)],
                         MSIEXEC_TIMEOUT, check=False)
        # What msiexec starts (the removal of an older version, Wine's
        # services) may outlive it: the session ends with the last of them.
        self._run(["wineserver", "--wait"], MSIEXEC_TIMEOUT, check=False)
        return done.returncode

    def registry(self, workdir, name):
        """The whole registry as regedit exports it, read in a session of its
        own so that two exports start from the same state."""
        path = workdir / f"{name}.reg"
        self._run(["wineserver", "--wait"], MSIEXEC_TIMEOUT, check=False)
        self._run(["wine", "regedit", "/E", windows_path(path)], MSIEXEC_TIMEOUT)
        self._run(["wineserver", "--wait"], MSIEXEC_TIMEOUT, check=False)
        return parse_export(path)

    def files(self):
        """Every file and folder on drive C:, as Windows paths."""
        drive = self.root / "prefix" / "drive_c"
        return {"C:\\" + str(path.relative_to(drive)).replace("/", "\\")
                for path in drive.rglob("*")}


class Snapshot:
    """The prefix's files and registry at one moment."""

    def __init__(self, wine, workdir, name):
        self.files = wine.files()
        self.registry = wine.registry(workdir, name)


def registry_differences(before, after):
    """(key, what changed) for every key added, removed or with a value
    added, removed or changed."""
    differences = []
    for key in sorted(before.keys() | after.keys()):
        old, new = before.get(key), after.get(key)
        if old is None:
            differences.append((key, "key added" + "".join(
                f"; {name}={data}" for name, data in new.items())))
        elif new is None:
            differences.append((key, "key removed"))
        elif old != new:
            for name in sorted(old.keys() | new.keys()):
                if old.get(name) != new.get(name):
                    differences.append((key, f"{name}: {old.get(name)} -> {new.get(name)}"))
    return differences


def under(path, roots):
    return any(path.lower() == root.lower() or path.lower().startswith(root.lower() + "\\")
               for root in roots)


def differences(before, after, identifiers):
    """Every difference between two snapshots as (kind, where, change,
    whose): "Varnolis" where it names Varnolis or its package, else why it
    may be there, or None where nothing explains it."""
    rows = []
    for path in sorted(after.files - before.files):
        if path in INSTALLER_FOLDERS:
            reason = "Windows Installer's folder, empty"
        elif under(path, INSTALLER_FOLDERS) and path.lower().endswith(".msi"):
            # The copy of an installed package that Windows Installer keeps
            # under a name of its own: of the one package installed here.
            reason = "Varnolis"
        else:
            reason = None
        rows.append(("file", path, "added", reason))
    for path in sorted(before.files - after.files):
        rows.append(("file", path, "removed", None))
    for key, change in registry_differences(before.registry, after.registry):
        if under(key, WINE_SESSION_KEYS):
            reason = "Wine's display set-up of each session"
        elif under(key, INSTALLER_KEYS) and change == "key added":
            reason = "Windows Installer's key, empty"
        else:
            reason = None
        rows.append(("key", key, change, reason))
    return [(kind, where, change,
             "Varnolis" if any(name.lower() in f"{where} {change}".lower()
                               for name in identifiers) else reason)
            for kind, where, change, reason in rows]


def print_differences(rows, before, after, when):
    print(f"before the install and {when}: {len(before.files)} and {len(after.files)} files "
          f"and folders, {len(before.registry)} and {len(after.registry)} registry keys; "
          f"{len(rows)} differences:")
    for kind, where, change, whose in rows:
        print(f"  {kind:4} {where}: {change} [{whose or 'UNEXPLAINED'}]")


def compare(before, after, identifiers, when):
    """Every difference between the snapshot before the install and one
    after an uninstall, in a table; fails on one that is Varnolis's or that
    nothing explains."""
    rows = differences(before, after, identifiers)
    print_differences(rows, before, after, when)
    ours = [row for row in rows if row[3] == "Varnolis"]
    expect(not ours, f"{when}, {len(ours)} traces of Varnolis are left, the first "
           f"{ours[0][1] if ours else ''}")
    unexplained = [row for row in rows if row[3] is None]
    expect(not unexplained, f"{when}, {len(unexplained)} differences no reason explains, "
           f"the first {unexplained[0][1] if unexplained else ''}")


def entries(registry):
    """The "Add or remove programs" entries named Varnolis: {key: values}."""
    found = {}
    for root in UNINSTALL_KEYS:
        for key, values in registry.items():
            parent, _, _ = key.rpartition("\\")
            if (parent.lower() == root.lower()
                    and NAME.lower() in values.get('"DisplayName"', "").lower()):
                found[key] = values
    return found


def check_installed(wine, package, snapshot, step):
    """One version installed, per machine: its files, its shortcut, its one
    entry in "Add or remove programs", its upgrade code."""
    folder = wine.unix_path(INSTALL_FOLDER)
    names = sorted(path.name for path in folder.iterdir()) if folder.is_dir() else []
    expect(names == sorted(INSTALLED_FILES), f"{step}: {INSTALL_FOLDER} holds {names}")
    for name in INSTALLED_FILES:
        expect((folder / name).read_bytes() == (package.files / name).read_bytes(),
               f"{step}: {name} is not the package's {package.version}")
    expect(not wine.unix_path(r"C:\Program Files (x86)\Varnolis").exists(),
           f"{step}: installed as a 32-bit program too")

    shortcut = check_shortcut(wine, step)
    registry = snapshot.registry
    found = entries(registry)
    expect(len(found) == 1, f"{step}: {len(found)} entries in Add or remove programs: "
           f"{sorted(found)}")
    (key, values), = found.items()
    expected_key = UNINSTALL_KEYS[0] + "\\" + package.product_code
    expect(key.lower() == expected_key.lower(), f"{step}: the entry is {key}")
    for name, expected in (("DisplayName", NAME), ("DisplayVersion", package.version),
                           ("Publisher", PUBLISHER), ("URLInfoAbout", HOMEPAGE)):
        value = read_string(values.get(f'"{name}"', '""'))
        expect(value == expected, f"{step}: {name} is {value!r}, not {expected!r}")
    expect(values.get('"NoModify"') == "dword:00000001", f"{step}: the entry offers Change")

    product = registry.get(PRODUCTS + "\\" + packed(package.product_code), {})
    icon = read_string(product.get('"ProductIcon"', '""'))
    expect(icon and wine.unix_path(icon).read_bytes() == ICON_FILE.read_bytes(),
           f"{step}: the entry's icon {icon!r} is not {ICON_FILE.name}")
    related = registry.get(UPGRADE_CODES + "\\" + packed(UPGRADE_CODE), {})
    expect(list(related) == [f'"{packed(package.product_code)}"'],
           f"{step}: the products of upgrade code {UPGRADE_CODE}: {list(related)}")
    expect(MACHINE_PRODUCTS + "\\" + packed(package.product_code) in registry,
           f"{step}: the product is not installed for the machine")
    print(f"{step}: {', '.join(names)} in {INSTALL_FOLDER}; shortcut {shortcut}; "
          f"one entry {key}: {NAME} {package.version}, {PUBLISHER}, {HOMEPAGE}, icon {icon}; "
          f"installed for the machine under upgrade code {UPGRADE_CODE}")


def check_shortcut(wine, step):
    """The one shortcut "Varnolis" in a Start menu: to the installed program,
    in its folder, with the program's icon and its description. Returns
    its path."""
    menus = [menu.format(user=wine.user()) for menu in START_MENUS]
    found = [menu + r"\Varnolis.lnk" for menu in menus
             if wine.unix_path(menu + r"\Varnolis.lnk").is_file()]
    expect(len(found) == 1, f"{step}: {len(found)} shortcuts Varnolis.lnk in {menus}")
    path, = found
    shortcut = Shortcut(wine.unix_path(path))
    program = INSTALL_FOLDER + r"\varnolis.exe"
    expect((shortcut.target or "").lower() == program.lower(),
           f"{step}: the shortcut starts {shortcut.target!r}")
    expect((shortcut.working_folder or "").rstrip("\\").lower() == INSTALL_FOLDER.lower(),
           f"{step}: the shortcut starts it in {shortcut.working_folder!r}")
    expect(shortcut.description == DESCRIPTION,
           f"{step}: the shortcut's description is {shortcut.description!r}")
    icon = wine.unix_path(shortcut.icon) if shortcut.icon else None
    expect(icon and icon.is_file() and icon.read_bytes() == ICON_FILE.read_bytes()
           and shortcut.icon_index == 0,
           f"{step}: the shortcut's icon is {shortcut.icon!r}, {shortcut.icon_index}")
    return path


def play_through_shortcut(display, wine):
    """The installed program started as its shortcut starts it, its target
    in its working folder: its window as designed, and a right pair turns
    the box green. (Wine's start /wait does not wait for a program that a
    .lnk starts, and the test needs its exit status.)"""
    shortcut = Shortcut(wine.unix_path(check_shortcut(wine, "started")))
    command = ["wine", "start", "/wait", "/d", shortcut.working_folder]
    with Varnolis(shortcut.target, display, command_prefix=command,
                  extra_env=wine.environment()) as app:
        check_window(app)
        app.match_pair(list(SORTED_BRANDS), EMBLEM_OF["BMW"], app.screenshot())
        print(f"{shortcut.target} started in {shortcut.working_folder}: "
              "BMW with the BMW emblem turns the box green")
        status = app.close()
        expect(status == 0, f"exit status {status} after WM_DELETE_WINDOW")


def main():
    parser = arguments(__doc__)
    parser.add_argument("--msi", type=Path,
                        help="the package (by default the one make windows-msi builds beside "
                             "the program)")
    options = parser.parse_args()
    program = options.program.resolve()
    msi = (options.msi or program.parent / f"varnolis-{project_version()}-x64.msi").resolve()
    # The package of the program just built, as make windows-msi builds it.
    subprocess.run(["cmake", "--build", "--preset", "windows", "--target", "windows-msi"],
                   cwd=SOURCE, check=True)
    workdir = Path(tempfile.mkdtemp(prefix="varnolis-msi-"))
    try:
        release = Package(msi, workdir)
        check_package(release, program)
        major, minor, patch = release.version.split(".")
        newer_version = f"{major}.{minor}.{int(patch) + 1}"
        newer = Package(build_package(workdir / f"varnolis-{newer_version}-x64.msi",
                                      newer_version, release.files), workdir)
        expect(newer.product_code != release.product_code,
               "the higher version has the same product code")
        identifiers = release.identifiers() | newer.identifiers() | {"varnolis"}
        with VirtualDisplay(SCREEN_SIZE) as display, InstallerPrefix(display) as wine:
            install(display, wine, workdir, release, newer, identifiers)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


def install(display, wine, workdir, release, newer, identifiers):
    """Install, play, upgrade, refuse the downgrade, uninstall; then the same
    from a double-click to an uninstall by product code."""
    before = Snapshot(wine, workdir, "before")
    logs = []

    def msiexec(*arguments, status=SUCCESS):
        """Runs msiexec, expecting status; returns its log."""
        logs.append(workdir / f"msiexec-{len(logs) + 1}.log")
        done = wine.msiexec(*arguments, log=logs[-1])
        expect(done == status % 256,
               f"msiexec {' '.join(arguments)}: status {done}, not {status}")
        return logs[-1].read_text(errors="replace")

    msiexec("/i", windows_path(release.path), "/qn")
    installed = Snapshot(wine, workdir, "installed")
    check_installed(wine, release, installed, f"{release.version} installed")
    rows = differences(before, installed, identifiers)
    print_differences(rows, before, installed, "after msiexec /i /qn")
    play_through_shortcut(display, wine)

    msiexec("/i", windows_path(newer.path), "/qn")
    check_installed(wine, newer, Snapshot(wine, workdir, "upgraded"),
                    f"{newer.version} over {release.version}")

    log = msiexec("/i", windows_path(release.path), "/qn", status=INSTALL_FAILURE)
    expect(f"Found application: {newer.product_code}" in log,
           f"{release.version} over {newer.version}: the log does not name the newer one")
    check_installed(wine, newer, Snapshot(wine, workdir, "refused"),
                    f"{release.version} refused over {newer.version}")

    msiexec("/x", windows_path(newer.path), "/qn")
    compare(before, Snapshot(wine, workdir, "uninstalled"), identifiers,
            "after msiexec /x /qn")

    # Explorer opens a package with msiexec /i "%1": no dialog of the
    # package's own waits for an answer.
    msiexec("/i", windows_path(release.path))
    check_installed(wine, release, Snapshot(wine, workdir, "double-clicked"),
                    f"{release.version} installed by a double-click")
    msiexec("/x", release.product_code, "/qn")
    compare(before, Snapshot(wine, workdir, "uninstalled-by-code"), identifiers,
            "after msiexec /x {product code} /qn")


if __name__ == "__main__":
    os.environ.setdefault("PYTHONUNBUFFERED", "1")
    run(main)
