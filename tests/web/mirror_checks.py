# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader needs of the page's mirror of the window beyond its
names and roles (Chromium, through the DevTools protocol): each object at
its control's place and of its size in CSS pixels, as the window's design
has it, also after the page is zoomed and moved; an action of its own on
each element that acts (a click listener on the element itself, which the
browser names "click"); the news of a click said after the focus that
moved with it; and the buttons and the emblems pressed by their keys once
a screen reader has focused them."""

from accessibility_tree import AccessibilityTree
from browsers import VIEWPORT
from varnolis_x import (BRAND_LIST, EMBLEM_OF, EMBLEMS, STATEMENT, emblem_name, expect,
                        wait_until)

# The window's controls as designed (ui/VarnolisDesign.cpp, in pixels of
# the client area, one CSS pixel each): left, top, width, height.
FRAME = (0, 32, 161, 113)
FRAMED_BOX = (8, 48, 121, 73)
DESIGN_PLACES = {
    ("button", "Провери"): (24, 0, 81, 25),
    ("button", "Чисти"): (480, 0, 81, 25),
    ("StaticText", "География - марка коли, емблеми"): (208, 0, 273, 25),
    ("group", ""): FRAME,
    ("status", "Избрана емблема и оценка"): FRAMED_BOX,
    ("listbox", "Марки коли"): BRAND_LIST,
    ("textbox", "Условие на задачата"): STATEMENT,
    **{("image", emblem_name(emblem)): emblem.box for emblem in EMBLEMS},
    # Each emblem's picture sits in a link that is only its frame.
    **{("link", emblem_name(emblem)): emblem.box for emblem in EMBLEMS},
}
# The brand list's entries: rows of 19 pixels inside its 2-pixel border,
# three of them shown.
ROW_HEIGHT = 19
LIST_BORDER = 2
SHOWN_ROWS = 3
# What holds no control of its own: containers without a role, text runs.
NOT_CONTROLS = ("generic", "none", "InlineTextBox", "LineBreak")

# An element's box in the page, in CSS pixels; for a text, its element's.
BOX = """function () {
  var element = this.nodeType === Node.ELEMENT_NODE ? this : this.parentElement;
  var r = element.getBoundingClientRect();
  return [r.left, r.top, r.width, r.height];
}"""
CANVAS_BOX = """var r = document.getElementById('varnolis').getBoundingClientRect();
return [r.left, r.top, r.width, r.height];"""


def dom_object(browser, node):
    return browser.cdp("DOM.resolveNode", backendNodeId=node.dom_node)["object"]["objectId"]


def node_value(browser, node, function):
    """What the JavaScript function gives, called on the node's element."""
    return browser.cdp("Runtime.callFunctionOn", objectId=dom_object(browser, node),
                       functionDeclaration=function, returnByValue=True)["result"]["value"]


def node_box(browser, node):
    return node_value(browser, node, BOX)


def mirror_node(browser, tree):
    """The tree's node of the page's mirror of the window: the element over
    the canvas (or, in a program without one, the canvas, whose content the
    mirror was)."""
    found = browser.cdp("Runtime.evaluate", expression=(
        "document.getElementById('varnolis-overlay') || document.getElementById('varnolis')"))
    backend = browser.cdp("DOM.describeNode",
                          objectId=found["result"]["objectId"])["node"]["backendNodeId"]
    node = next((node for node in tree.nodes.values() if node.dom_node == backend), None)
    expect(node is not None, "the mirror is not in the accessibility tree")
    return node


def mirrored(browser):
    """The accessibility tree's nodes of the mirror, ignored ones left out."""
    tree = AccessibilityTree(browser)
    return [node for node in mirror_node(browser, tree).descendants() if not node.ignored]


def misplaced(browser, canvas_name, framed=FRAMED_BOX):
    """What is not at its control's place: one line per object; none when
    every object of the mirror is where its control is. framed: the framed
    box's place, which fits the emblem it last showed."""
    canvas = browser.script(CANVAS_BOX)
    places = dict(DESIGN_PLACES)
    places[("status", "Избрана емблема и оценка")] = framed
    wrong = []
    options = []
    checked = 0
    for node in mirrored(browser):
        if node.role in NOT_CONTROLS:
            continue
        key = (node.role, node.name)
        if node.role == "StaticText" and key not in places:
            continue  # a text box's own text, or news
        box = node_box(browser, node)
        box = (box[0] - canvas[0], box[1] - canvas[1], box[2], box[3])
        if node.role == "option":
            options.append((node, box))
            continue
        if key not in places:
            wrong.append(f"{node} has no control in the design")
            continue
        checked += 1
        if any(abs(a - b) > 0.01 for a, b in zip(box, places[key])):
            wrong.append(f"{node} is at {box}, its control at {places[key]}")
    left, top, width, _ = BRAND_LIST
    widths = {box[2] for _, box in options}
    first_top = options[0][1][1] if options else None
    for row, (node, box) in enumerate(options):
        expected_top = first_top + row * ROW_HEIGHT
        if (box[0] != left + LIST_BORDER or box[3] != ROW_HEIGHT or box[1] != expected_top
                or len(widths) != 1 or not 0 < box[2] <= width - 2 * LIST_BORDER):
            wrong.append(f"{node} is at {box}: not a row of the list at {BRAND_LIST}")
        if node.properties.get("selected"):
            shown = top + LIST_BORDER <= box[1] <= top + LIST_BORDER + (SHOWN_ROWS - 1) * ROW_HEIGHT
            if not shown:
                wrong.append(f"the selected {node} is at {box}, not among the rows shown")
    if options and (first_top - top - LIST_BORDER) % ROW_HEIGHT:
        wrong.append(f"the first entry is at {first_top}, not a whole row above the list's top")
    if checked < len(DESIGN_PLACES) - 1 or not options:
        wrong.append(f"only {checked} controls and {len(options)} entries in the mirror")
    return wrong


def expect_placed(browser, canvas_name, what, **framed):
    try:
        wait_until(lambda: not misplaced(browser, canvas_name, **framed),
                   f"{what}: every object at its control's place")
    except AssertionError as failure:
        wrong = misplaced(browser, canvas_name, **framed)
        raise AssertionError(f"{failure}: {len(wrong)} wrong: " + "; ".join(wrong[:6])) from None


def check_places(browser, app, canvas_name, entries):
    """Every object of the mirror at its control's place: at start, with the
    statement scrolled into view as a screen reader scrolls what it reads,
    with the framed box fitted to an emblem, with the list scrolled to its last
    brand, and with the page zoomed to 125 % as a browser zooms it (the view
    fewer CSS pixels wide at a higher ratio), where the page moves the
    canvas."""
    expect_placed(browser, canvas_name, "at start")
    before = browser.script(CANVAS_BOX)
    print(f"{browser.name}: mirror: each of {len(DESIGN_PLACES)} controls and "
          f"{len(entries)} entries at its control's place at start, canvas at "
          f"({before[0]:.0f}, {before[1]:.0f})")

    # A screen reader scrolls what it reads to the top of the view (Orca
    # does): the page may scroll, the mirror within the canvas's place not.
    statement = next(node for node in mirrored(browser) if node.role == "textbox")
    browser.cdp("Runtime.callFunctionOn", objectId=dom_object(browser, statement),
                functionDeclaration="function () { this.scrollIntoView(true); }")
    expect_placed(browser, canvas_name, "the statement scrolled into view")
    browser.script("window.scrollTo(0, 0);")

    ferrari = EMBLEM_OF["Ferrari"]
    app.click_emblem(ferrari.index)
    framed = (FRAMED_BOX[0], FRAMED_BOX[1], ferrari.box[2], ferrari.box[3])
    expect_placed(browser, canvas_name, "the Ferrari emblem clicked", framed=framed)
    app.pick_brand(entries, entries[-1])
    expect_placed(browser, canvas_name, f"{entries[-1]} picked at the list's end",
                  framed=framed)
    print(f"{browser.name}: mirror: the framed box fitted to the emblem clicked, "
          f"{framed[2]} x {framed[3]}, and the entries with the list scrolled to "
          f"{entries[-1]}: at their places")

    ratio = 1.25
    browser.cdp("Emulation.setDeviceMetricsOverride", width=round(VIEWPORT[0] / ratio),
                height=round(VIEWPORT[1] / ratio), deviceScaleFactor=ratio, mobile=False)
    browser.scale = ratio
    wait_until(lambda: browser.script(CANVAS_BOX)[:2] != before[:2],
               "the page to move the canvas in the zoomed view")
    expect_placed(browser, canvas_name, "zoomed to 125 %", framed=framed)
    after = browser.script(CANVAS_BOX)
    print(f"{browser.name}: mirror: zoomed to {ratio:.0%}, the canvas moved to "
          f"({after[0]:.0f}, {after[1]:.0f}) and every object with it")


def check_own_actions(browser, canvas_name):
    """Each element that acts (an emblem, a button, an entry) listens to
    clicks itself: the browser then gives it an action of its own, "click",
    which screen readers call (Firefox names an element's action after a
    listener around it "clickAncestor", which Orca never calls)."""
    nodes = [node for node in mirrored(browser)
             if node.role in ("image", "button", "option")]
    deaf = []
    for node in nodes:
        listeners = browser.cdp("DOMDebugger.getEventListeners",
                                objectId=dom_object(browser, node))["listeners"]
        if "click" not in {listener["type"] for listener in listeners}:
            deaf.append(node)
    expect(nodes and not deaf, f"{len(deaf)} of {len(nodes)} elements that act have no click "
           f"listener of their own: {deaf[:4]}")
    print(f"{browser.name}: mirror: each of {len(nodes)} emblems, buttons and entries "
          "listens to its own clicks")


# Records, in order, each element the canvas names as in focus and each
# news the live region is given.
FOCUS_AND_NEWS = """
var canvas = document.getElementById('varnolis');
var mirror = document.getElementById('varnolis-overlay') || canvas;
var live = mirror.querySelector('[aria-live="polite"]');
var told = window.varnolisTold = [];
new MutationObserver(function (records) {
  records.forEach(function () {
    told.push('focus ' + canvas.getAttribute('aria-activedescendant'));
  });
}).observe(canvas, { attributes: true, attributeFilter: ['aria-activedescendant'] });
new MutationObserver(function (records) {
  records.forEach(function (record) {
    record.addedNodes.forEach(function (node) { told.push('news ' + node.textContent); });
  });
}).observe(live, { childList: true });
"""

# A press and release of the mouse's left button at the window's point
# (x, y), both handed to the canvas at once, as a quick click comes: the
# program takes both before it is idle again.
QUICK_CLICK = """
var canvas = document.getElementById('varnolis');
var r = canvas.getBoundingClientRect();
['pointerdown', 'pointerup'].forEach(function (type) {
  canvas.dispatchEvent(new PointerEvent(type, {
    bubbles: true, cancelable: true, composed: true, pointerId: 1, pointerType: 'mouse',
    isPrimary: true, button: 0, buttons: type === 'pointerdown' ? 1 : 0,
    clientX: r.left + %d + 0.5, clientY: r.top + %d + 0.5 }));
});
"""


def check_news_after_focus(browser, app):
    """A click on an emblem moves the program's focus onto it and says which
    emblem was picked: the focus is told first, then the news. A screen
    reader drops what it was about to say when it is told of a new focus."""
    emblem = EMBLEM_OF["Honda"]
    name = emblem_name(emblem)
    browser.script(FOCUS_AND_NEWS)
    browser.script(QUICK_CLICK % emblem.centre())
    news = f"news Избрана е {name}"
    wait_until(lambda: news in browser.script("return window.varnolisTold;"), f"{news!r}")
    told = browser.script("return window.varnolisTold;")
    focus = [i for i, entry in enumerate(told) if entry.startswith("focus ")]
    expect(focus and focus[-1] < told.index(news),
           f"the news came before the focus moved, or with no focus told: {told}")
    element = told[focus[-1]].split(" ", 1)[1]
    label = browser.script(f"return document.getElementById('{element}').getAttribute('aria-label');")
    expect(label == name, f"the focus went to {label!r}, not to {name}: {told}")
    print(f"{browser.name}: a quick click on {name}: told {told}")


ACTIVE_ELEMENT = "return document.activeElement.id;"
ELEMENT_ID = "function () { return this.id; }"
PROGRAM_FOCUS = "return document.getElementById('varnolis').getAttribute('aria-activedescendant');"


def check_pressed_by_keys(browser):
    """A button and an emblem are pressed by Enter and Space once a screen
    reader has focused its element, as Orca does in its browse mode before
    it hands the element those keys: the elements of the buttons and of the
    emblems' pictures are focusable, and no other's (an entry is clicked,
    the list is the program's); Enter and Space each press what is focused;
    Tab gives the keyboard back to the canvas, the program's focus where it
    was."""
    nodes = mirrored(browser)
    focusable = sorted(f"{node.role} {node.name}" for node in nodes
                       if node.properties.get("focusable"))
    expected = sorted(["button Провери", "button Чисти",
                       *(f"image {emblem_name(emblem)}" for emblem in EMBLEMS)])
    expect(focusable == expected, f"focusable in the mirror: {focusable}")
    program_focus = browser.script(PROGRAM_FOCUS)
    # A record of its own from here on (FOCUS_AND_NEWS below).
    browser.script(FOCUS_AND_NEWS)
    told = lambda: browser.script("return window.varnolisTold;")
    presses = [("image", emblem_name(EMBLEM_OF["Mazda"]), "Return"),
               ("image", emblem_name(EMBLEM_OF["Opel"]), "space"),
               ("button", "Чисти", "Return"), ("button", "Чисти", "space")]
    for role, name, key in presses:
        node = next(node for node in nodes if (node.role, node.name) == (role, name))
        browser.cdp("DOM.focus", backendNodeId=node.dom_node)
        element = node_value(browser, node, ELEMENT_ID)
        expect(browser.script(ACTIVE_ELEMENT) == element,
               f"the keyboard is on {browser.script(ACTIVE_ELEMENT)!r}, not on {name}'s element")
        news = f"news Избрана е {name}" if role == "image" else "news Дъската е изчистена"
        before = told().count(news)
        browser.key(key)
        wait_until(lambda: told().count(news) > before, f"{key} on {name}: {news!r}")
    emblem_news = [entry for entry in told() if entry.startswith("news Избрана е")]
    expect(emblem_news == [f"news Избрана е {name}" for _, name, _ in presses[:2]]
           and told().count("news Дъската е изчистена") == 2,
           f"Enter and Space pressed more or less than once each: {told()}")
    browser.key("Tab")
    wait_until(lambda: browser.script(ACTIVE_ELEMENT) == "varnolis",
               "Tab to give the keyboard back to the canvas")
    expect(browser.script(PROGRAM_FOCUS) == program_focus,
           f"the program's focus moved from {program_focus} to {browser.script(PROGRAM_FOCUS)}")
    print(f"{browser.name}: mirror: only the buttons and the emblems focusable; Enter and "
          f"Space on an emblem's element each picked it, on Чисти's each cleared the board; "
          f"Tab gave the keyboard back to the canvas, the program's focus still on "
          f"{program_focus}")
