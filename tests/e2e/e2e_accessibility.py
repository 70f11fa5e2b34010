#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program as an assistive technology sees it: the accessibility
tree read through AT-SPI, on a private session bus, as a screen reader
reads it. The tree holds what the pupil sees and no more: no hidden
control, emblems named by their place on the screen, so that nothing in it
pairs a brand with its emblem. The framed box's description says what the
box shows, the emblem picked or the verdict, and each change of it is told.
The application is described in Bulgarian, not by its file's path. Qt's own
context menus are in Bulgarian."""

import os

from at_spi import on_private_bus

on_private_bus()

import pyatspi  # noqa: E402
from at_spi import application, enable_accessibility  # noqa: E402
from gi.repository import GLib  # noqa: E402

from varnolis_x import (EMBLEM_OF, EMBLEMS, SORTED_BRANDS, STATEMENT, Varnolis,  # noqa: E402
                        VirtualDisplay, arguments, emblem_name, expect, run, wait_until)

# Qt's English texts of the context menus that must not be shown.
ENGLISH = {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All", "Scroll here",
           "Left edge", "Top", "Right edge", "Bottom", "Page left", "Page up", "Page right",
           "Page down", "Scroll left", "Scroll up", "Scroll right", "Scroll down"}
CYRILLIC = set(map(chr, range(0x400, 0x500)))


BRANDS = {emblem.name for emblem in EMBLEMS}
FRAMED_BOX = "Избрана емблема и оценка"
APPLICATION_DESCRIPTION = "Учебна игра: свържете марките коли с техните емблеми"


class Node:
    """One accessible object as read over AT-SPI."""

    def __init__(self, accessible, depth):
        self.accessible = accessible
        self.depth = depth
        self.role = accessible.getRoleName()
        self.name = accessible.name or ""
        self.description = accessible.description or ""
        states = accessible.getState()
        self.showing = states.contains(pyatspi.STATE_SHOWING)
        extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.extents = (extents.x, extents.y, extents.width, extents.height)
        self.children = [Node(child, depth + 1) for child in accessible if child is not None]

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def __repr__(self):
        return f"{self.role} {self.name!r} {self.extents}"


def window_tree():
    app = wait_until(application, "the program on the accessibility bus")
    for window in app:
        if window is not None and "varnolis.example.org" in (window.name or ""):
            return Node(window, 0)
    raise AssertionError("no window in the program's accessibility tree")


def reading_order(extents):
    """Left to right, top to bottom."""
    left, top, _width, _height = extents
    return (top, left)


def check_tree(window, shown_emblems, brands):
    """What the tree tells: the shown controls, the brand list as it is, the
    emblems by their places; nothing that pairs a brand with an emblem."""
    nodes = list(window.walk())
    # The window's controls, and those inside the frame.
    controls = window.children + [n for c in window.children if c.role not in ("text", "list")
                                  for n in c.children]
    hidden = [c for c in controls if not c.showing]
    expect(not hidden, f"hidden controls in the tree: {hidden}")

    lists = [n for n in nodes if n.role == "list"]
    expect(len(lists) == 1, f"{len(lists)} lists in the tree: {lists}")
    items = [n.name for n in lists[0].children]
    expect(items == brands, f"the brand list reads {items}")

    numbers = [n for n in nodes if n.name.strip().isdigit() or n.description.strip().isdigit()]
    expect(not numbers, f"numbers in the tree: {numbers}")
    for node in nodes:
        if node.role != "list item" and node.role != "text":
            said = f"{node.name} {node.description}".casefold()
            named = [b for b in BRANDS if b.casefold() in said]
            expect(not named, f"{node} names {named}")

    # The shown emblems, each by its own name: the same count of others
    # would hide a matched emblem left in the tree and another one gone.
    emblems = [c for c in window.children if c.name.startswith("Емблема")]
    in_tree = sorted(n.name for n in emblems)
    shown_names = sorted(emblem_name(e) for e in shown_emblems)
    expect(in_tree == shown_names, f"the emblems in the tree are {in_tree}, the shown ones "
           f"{shown_names}")
    by_place = sorted(emblems, key=lambda n: reading_order(n.extents))
    # The window's children come in reading order too, so that not even
    # their order follows the catalogue.
    expect(emblems == by_place, f"the emblems are not in reading order: {emblems}")
    return {n.name: n.extents for n in emblems}


def check_names_follow_the_screen(names, app):
    """Emblem k is the k-th in reading order of the full board, which says
    nothing of the catalogue."""
    left, top = app.geometry()[:2]
    boxes = sorted(EMBLEMS, key=lambda e: reading_order(e.box))
    for rank, emblem in enumerate(boxes, start=1):
        box = (left + emblem.box[0], top + emblem.box[1], emblem.box[2], emblem.box[3])
        expect(names.get(f"Емблема {rank}") == box,
               f"Емблема {rank} is at {names.get(f'Емблема {rank}')}, the {rank}. emblem "
               f"in reading order at {box}")
    catalogue_order = [f"Емблема {boxes.index(e) + 1}" for e in EMBLEMS]
    expect(catalogue_order != [f"Емблема {i + 1}" for i in range(26)],
           "the reading order is the catalogue's")


class DescriptionWatch:
    """The framed box's description as a screen reader follows it: read over
    AT-SPI, and told by object:property-change:accessible-description."""

    def __init__(self, window):
        self.box = next(n.accessible for n in window.walk() if n.name == FRAMED_BOX)
        self.told = 0
        self.context = GLib.MainContext.default()
        pyatspi.Registry.registerEventListener(
            self._on_change, "object:property-change:accessible-description")

    def _on_change(self, event):
        if event.source.name == FRAMED_BOX:
            self.told += 1

    def _pending(self):
        while self.context.pending():
            self.context.iteration(False)

    def _reads(self, description):
        self._pending()
        return (self.box.description or "") == description

    def step(self, what, action, description, told):
        """Does the action and waits for the description to read so; by then
        the change has been told as often as told says, counted since the
        step before. The program sends its events before its answer to the
        read, so that every event sent before is at hand once it reads so."""
        action()
        wait_until(lambda: self._reads(description),
                   f"{what}: the framed box's description to read {description!r}")
        self._pending()
        expect(self.told == told,
               f"{what}: the description's change told {self.told} times, not {told}")
        self.told = 0
        print(f"{what}: the framed box reads {description!r}, told {told} times")


def check_box_described(app, window, entries):
    """The description follows the box: the verdict, then the emblem picked
    after it, then the next verdict; a press that changes nothing tells
    nothing."""
    watch = DescriptionWatch(window)
    wrong, picked = EMBLEM_OF["Bugatti"], EMBLEM_OF["Buick"]

    def wrong_pair():
        app.pick_brand(entries, "Audi")
        app.click_emblem(wrong.index)
        app.press_check()

    # Bugatti's emblem in the box, then the verdict.
    watch.step("Audi with Bugatti's emblem", wrong_pair, "грешно", 2)
    watch.step("Buick's emblem picked", lambda: app.click_emblem(picked.index),
               emblem_name(picked), 1)
    watch.step("Провери: Audi with Buick's emblem", app.press_check, "грешно", 1)
    # Провери once more changes nothing until an emblem is picked, and Чисти
    # pressed twice turns the box blue once: one change in all.
    app.press_check()
    watch.step("Чисти", app.press_clear, "", 1)
    app.press_clear()
    watch.step("Buick's emblem picked after Чисти", lambda: app.click_emblem(picked.index),
               emblem_name(picked), 1)


class FocusWatch:
    """Where a screen reader would put its focus, and which entries it would
    say were selected: the focused and selected states as they change."""

    def __init__(self):
        self.changes = []
        self.context = GLib.MainContext.default()
        for state in ("focused", "selected"):
            pyatspi.Registry.registerEventListener(self._on_change,
                                                   f"object:state-changed:{state}")

    def _on_change(self, event):
        self.changes.append((event.type.split(":")[-1], event.detail1,
                             event.source.getRoleName(), event.source.name or ""))

    def since(self, action):
        """Does the action; returns the states gained meanwhile and until
        then: (state, role, name)."""
        while self.context.pending():
            self.context.iteration(False)
        self.changes.clear()
        action()
        window_tree()  # answered only after the events sent before it
        while self.context.pending():
            self.context.iteration(False)
        return [(state, role, name) for state, gained, role, name in self.changes if gained]


class MenuWatch:
    """Context menus as a screen reader learns of them: a popup menu is no
    child of the program's accessible, it announces itself when it shows."""

    def __init__(self):
        self.shown = []
        self.context = GLib.MainContext.default()
        pyatspi.Registry.registerEventListener(self._on_showing, "object:state-changed:showing")

    def _on_showing(self, event):
        if event.detail1 and event.source.getRoleName() in ("popup menu", "menu"):
            self.shown.append(event.source)

    def _pending(self):
        while self.context.pending():
            self.context.iteration(False)
        return self.shown

    def open(self, app, x, y, what):
        """Opens the context menu with the right button at x, y and returns
        the names of its items, without their shortcuts."""
        self._pending()
        self.shown.clear()
        app.click(x, y, button=3)
        menu = wait_until(self._pending, f"the {what}'s context menu to show")[-1]
        names = [item.name.split("\t")[0] for item in menu
                 if item is not None and item.getRoleName().endswith("menu item") and item.name]
        app.keys("Escape")
        app.expect_running(f"the {what}'s context menu")
        return names


def check_menu(watch, app, x, y, what):
    names = watch.open(app, x, y, what)
    english = [name for name in names if name.replace("&", "") in ENGLISH]
    expect(names and not english and all(CYRILLIC & set(name) for name in names),
           f"the {what}'s context menu reads {names}")
    print(f"the {what}'s context menu: {', '.join(names)}")


def check_application_described(program):
    """A screen reader may read the application's description: it is the
    game's, in Bulgarian, and no path of the program's file."""
    described = application().description or ""
    print(f"the application's description: {described!r}")
    expect(described == APPLICATION_DESCRIPTION,
           f"the application is described {described!r}, not {APPLICATION_DESCRIPTION!r}")
    expect(os.path.basename(program) not in described and "/" not in described,
           f"the application's description names the program's file: {described!r}")


def main():
    program = arguments(__doc__).parse_args().program
    with VirtualDisplay() as display:
        enable_accessibility()
        # The program's scrubbed environment has no session bus; it gets
        # the private one, where the assistive technology listens.
        bus = {"DBUS_SESSION_BUS_ADDRESS": os.environ["DBUS_SESSION_BUS_ADDRESS"]}
        with Varnolis(program, display, extra_env=bus) as app:
            start = app.screenshot()
            window = window_tree()
            names = check_tree(window, EMBLEMS, SORTED_BRANDS)
            check_names_follow_the_screen(names, app)
            check_application_described(program)
            print("the tree: the shown controls only, the brand list as shown, the emblems "
                  "named in reading order; no brand paired with an emblem")

            entries = list(SORTED_BRANDS)
            focus = FocusWatch()
            app.pick_brand(entries, "BMW")
            app.click_emblem(EMBLEM_OF["BMW"].index)

            def check():
                app.press_check()
                app.wait_emblem(EMBLEM_OF["BMW"].index, "hidden", start)

            gained = focus.since(check)
            entries.remove("BMW")
            # The right pair removes the selected brand while the focus is on
            # "Провери": the focus stays there, and no entry is selected.
            into_list = [g for g in gained if g[1] in ("list", "list item")]
            expect(not into_list, f"removing the selected brand told {into_list}")
            shown = [e for e in EMBLEMS if e.name != "BMW"]
            after = check_tree(window_tree(), shown, entries)
            expect(all(names.get(k) == v for k, v in after.items()),
                   "the emblems were renamed after a pair")
            framed = [n for n in window_tree().walk() if n.description == "вярно"]
            expect(len(framed) == 1, "the verdict is not announced")
            print("after BMW: its emblem and its name gone from the tree, the verdict told")
            check_box_described(app, window_tree(), entries)

            # The statement, and its vertical scroll bar at its right edge.
            watch = MenuWatch()
            check_menu(watch, app, STATEMENT[0] + 200, STATEMENT[1] + 40, "statement")
            check_menu(watch, app, STATEMENT[0] + STATEMENT[2] - 10, STATEMENT[1] + 40,
                       "scroll bar")
            expect(app.close() == 0, "exit status")


if __name__ == "__main__":
    run(main)
