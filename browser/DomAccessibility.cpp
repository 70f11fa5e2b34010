// SPDX-License-Identifier: GPL-3.0-or-later
#include "DomAccessibility.h"

#include "runtime/ErrorBoundary.h"

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAccessibleTableCellInterface>
#include <QAccessibleTextInterface>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QtGui/private/qguiapplication_p.h>
#include <algorithm>
#include <cstddef>
#include <emscripten/bind.h>
#include <optional>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <utility>

namespace {

DomAccessibility* theMirror = nullptr;

// How an object of each role of Qt's shows in the page: its ARIA role (none
// for an element that only holds others), whether the objects it holds
// are mirrored too, whether a screen reader activates it (its element then
// takes clicks, and the browser says it can be clicked), whether it is
// pressed by the keys that press a button, Enter and Space (its element
// then takes the focus that a screen reader gives what it reads: Orca, in
// its browse mode, hands those keys to the element it has focused, and
// focuses no element that cannot take the focus), and whether its element
// sits in a link of its own. A control is one element: a list holds its
// entries, and what a button, a picture or a text box is made of is no
// object of its own to a screen reader. Roles missing here hold others,
// without a role of their own.
//
// The emblems stay pictures, as on the desktop, and each sits in a link
// that is only its frame: Orca focuses a picture, to hand it Enter and
// Space, only where the picture is inside a link, and as buttons they
// would be lost to Orca's key for the next picture. Nor is a list's entry
// focusable: the list and its keys are the program's.
struct PageRole {
    QAccessible::Role role;
    const char* aria;
    bool holdsObjects;
    bool activated;
    bool pressedByKeys = false;
    bool inLink = false;
};

constexpr PageRole PageRoles[] = {
    {QAccessible::Window, "", true, false},
    {QAccessible::Client, "", true, false},
    {QAccessible::Pane, "", true, false},
    {QAccessible::Grouping, "group", true, false},
    {QAccessible::Dialog, "dialog", true, false},
    {QAccessible::AlertMessage, "alertdialog", true, false},
    {QAccessible::List, "listbox", true, false},
    {QAccessible::ListItem, "option", false, true},
    {QAccessible::PushButton, "button", false, true, true},
    {QAccessible::Graphic, "img", false, true, true, true},
    {QAccessible::StatusBar, "status", false, false},
    {QAccessible::StaticText, "", false, false},
    {QAccessible::EditableText, "textbox", false, false},
};

const PageRole& PageRoleOf(QAccessible::Role role) {
    static constexpr PageRole other{QAccessible::NoRole, "", true, false};
    for (const PageRole& page : PageRoles) {
        if (page.role == role) {
            return page;
        }
    }
    return other;
}

// What is not mirrored: what the program only announces (the live region
// says it), and the scroll bars, which a screen reader user never needs.
// Hidden controls are not either, but the entries of a list are, all of
// them, also those scrolled out of sight.
bool Mirrored(QAccessibleInterface* object) {
    if (object == nullptr || !object->isValid()) {
        return false;
    }
    const QAccessible::Role role = object->role();
    if (role == QAccessible::Notification || role == QAccessible::ScrollBar) {
        return false;
    }
    return role == QAccessible::ListItem || !object->state().invisible;
}

QList<QAccessibleInterface*> MirroredChildren(QAccessibleInterface* object) {
    QList<QAccessibleInterface*> children;
    const int count = object->childCount();
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface* child = object->child(i);
        if (Mirrored(child)) {
            children.append(child);
        }
    }
    return children;
}

std::string Utf8(const QString& text) {
    return text.toStdString();
}

std::string TextOf(QAccessibleInterface* object) {
    if (QAccessibleTextInterface* text = object->textInterface()) {
        return Utf8(text->text(0, text->characterCount()));
    }
    return Utf8(object->text(QAccessible::Value));
}

std::string ElementId(QAccessible::Id id) {
    return "varnolis-accessible-" + std::to_string(id);
}

emscripten::val NewElement(const emscripten::val& near) {
    return near["ownerDocument"].call<emscripten::val>("createElement", std::string("div"));
}

void SetStyle(const emscripten::val& element, const char* property, const std::string& value) {
    element["style"].call<void>("setProperty", std::string(property), value);
}

std::string Pixels(int value) {
    return std::to_string(value) + "px";
}

// An element placed by its box within the element that holds it.
emscripten::val NewPlacedElement(const emscripten::val& near) {
    emscripten::val element = NewElement(near);
    SetStyle(element, "position", "absolute");
    SetStyle(element, "margin", "0");
    return element;
}

// Puts an element in a link that is only its frame, at its place and of
// its size; the element fills it.
emscripten::val NewLinkAround(const emscripten::val& element) {
    emscripten::val link = NewPlacedElement(element);
    link.call<void>("setAttribute", std::string("role"), std::string("link"));
    if (!element["parentNode"].isNull()) {
        element.call<void>("replaceWith", link);
    }
    link.call<void>("appendChild", element);
    SetStyle(element, "left", "0");
    SetStyle(element, "top", "0");
    SetStyle(element, "width", "100%");
    SetStyle(element, "height", "100%");
    return link;
}

// Whether activating the object does anything: pressing it or selecting it.
bool Acts(QAccessibleInterface* object, const PageRole& page) {
    QAccessibleActionInterface* actions = page.activated ? object->actionInterface() : nullptr;
    if (actions == nullptr) {
        return false;
    }
    const QStringList names = actions->actionNames();
    return names.contains(QAccessibleActionInterface::pressAction()) ||
           names.contains(QAccessibleActionInterface::toggleAction());
}

// Where the page's canvas is in Qt's coordinates of the screen, which the
// web platform keeps as the canvas's place in the page.
QPoint CanvasOrigin() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().topLeft() : QPoint();
}

const char* TrueOrFalse(bool value) {
    return value ? "true" : "false";
}

void StartDomAccessibility() {
    // Qt's platform, and with it its accessibility, is up once the
    // application is: so the mirror starts from the event loop.
    QMetaObject::invokeMethod(QCoreApplication::instance(),
                              ErrorBoundary::Guarded([] { DomAccessibility::Start(); }),
                              Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDomAccessibility)

EMSCRIPTEN_BINDINGS(varnolis_accessibility) {
    emscripten::function("varnolisAccessibleClick", &DomAccessibility::OnMirrorClick);
    emscripten::function("varnolisAccessiblePress", &DomAccessibility::OnMirrorPress);
    emscripten::function("varnolisAccessibleKey", &DomAccessibility::OnMirrorKey);
}

void DomAccessibility::Start() {
    if (theMirror != nullptr ||
        qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return;
    }
    const emscripten::val containers = emscripten::val::module_property("qtContainerElements");
    if (containers.isUndefined() || containers.isNull() || containers["length"].as<int>() < 1) {
        return;
    }
    // Qt tells of changes only while its platform's accessibility is on,
    // which on other systems a screen reader turns on. The web platform
    // has none of its own: Qt's plain one, turned on here for good.
    QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
    QPlatformAccessibility* accessibility = platform ? platform->accessibility() : nullptr;
    if (accessibility == nullptr) {
        return;
    }
    theMirror = new DomAccessibility(containers[0]);
    QAccessible::installUpdateHandler(&DomAccessibility::OnAccessibilityEvent);
    accessibility->setActive(true);
    theMirror->CatchUp();
}

DomAccessibility::DomAccessibility(emscripten::val canvas)
    : QObject(QCoreApplication::instance()), m_canvas(std::move(canvas)), m_overlay(m_canvas),
      m_live(NewPlacedElement(m_canvas)), m_windowsMirror(NewPlacedElement(m_canvas)) {
    // Outside the canvas, which is focusable: a screen reader's cursor
    // (its caret, or the focus it gives what it reads) in the mirror does
    // not focus the canvas, and so does not move the screen reader to the
    // program's focus.
    m_live.call<void>("setAttribute", std::string("aria-live"), std::string("polite"));
    SetStyle(m_live, "left", "0");
    SetStyle(m_live, "top", "0");
    // The windows are placed on the screen: the canvas's place (Qt gives
    // their places on the screen, each control's within them).
    SetStyle(m_windowsMirror.element, "left", "0");
    SetStyle(m_windowsMirror.element, "top", "0");
    SetStyle(m_windowsMirror.element, "width", "100%");
    SetStyle(m_windowsMirror.element, "height", "100%");
    m_overlay.Element().call<void>("appendChild", m_windowsMirror.element);
    m_overlay.Element().call<void>("appendChild", m_live);

    m_catchUp.setSingleShot(true);
    m_catchUp.setInterval(0);
    connect(&m_catchUp, &QTimer::timeout, this, ErrorBoundary::Guarded([this] { CatchUp(); }));
}

DomAccessibility::~DomAccessibility() {
    QAccessible::installUpdateHandler(nullptr);
    theMirror = nullptr;
}

void DomAccessibility::OnAccessibilityEvent(QAccessibleEvent* event) {
    if (theMirror != nullptr) {
        ErrorBoundary::Run([event] { theMirror->Take(event); });
    }
}

void DomAccessibility::Take(QAccessibleEvent* event) {
    // What the program announces shows for a moment only, named with the
    // news: it is said with the catch-up, and never mirrored.
    if (event->type() == QAccessible::ObjectShow) {
        QAccessibleInterface* object = event->accessibleInterface();
        if (object != nullptr && object->role() == QAccessible::Notification) {
            const QString news = object->text(QAccessible::Name);
            if (!news.isEmpty()) {
                m_news.append(news);
            }
            if (!m_catchUp.isActive()) {
                m_catchUp.start();
            }
            return;
        }
    }
    switch (event->type()) {
    case QAccessible::ObjectCreated:
    case QAccessible::ObjectDestroyed:
    case QAccessible::ObjectShow:
    case QAccessible::ObjectHide:
    case QAccessible::ObjectReorder:
    case QAccessible::ParentChanged:
    case QAccessible::TableModelChanged:
        m_structureChanged = true;
        break;
    default:
        if (QAccessibleInterface* object = event->accessibleInterface()) {
            m_changed.insert(QAccessible::uniqueId(object));
        }
        break;
    }
    // Qt tells of changes while it makes them (a widget half built, a list
    // half emptied): the mirror reads the objects once the program is idle.
    if (!m_catchUp.isActive()) {
        m_catchUp.start();
    }
}

void DomAccessibility::TellNews() {
    if (m_news.isEmpty()) {
        return;
    }
    // A new element each time, the last ones' place taken: a live region
    // speaks what is added to it, so the same verdict twice is said twice.
    m_live.call<void>("replaceChildren");
    for (const QString& text : std::exchange(m_news, {})) {
        emscripten::val news = NewElement(m_live);
        news.set("textContent", Utf8(text));
        m_live.call<void>("appendChild", news);
    }
}

void DomAccessibility::OnMirrorClick(emscripten::val event) {
    // Called by the page: nothing may unwind into its JavaScript.
    ErrorBoundary::Run([&event] { TakeMirrorClick(event); });
}

void DomAccessibility::TakeMirrorClick(const emscripten::val& event) {
    if (theMirror == nullptr) {
        return;
    }
    // The element listened on: each element that acts takes its own
    // clicks, so that the browser names its action "click" (where the
    // listener sits on an element around it, Firefox names it
    // "clickAncestor", which screen readers do not call).
    const emscripten::val element = event["currentTarget"];
    if (element.isNull() || element.isUndefined() || element["dataset"].isUndefined()) {
        return;
    }
    bool valid = false;
    const QAccessible::Id id =
        QString::fromStdString(element["dataset"]["accessible"].as<std::string>()).toUInt(&valid);
    if (valid) {
        // Acted on from the program's event loop, as any input is.
        QMetaObject::invokeMethod(theMirror, ErrorBoundary::Guarded([id] { theMirror->Act(id); }),
                                  Qt::QueuedConnection);
    }
}

void DomAccessibility::OnMirrorPress(emscripten::val event) {
    // Called by the page: nothing may unwind into its JavaScript.
    ErrorBoundary::Run([&event] {
        // A screen reader's activation presses and releases the mouse's
        // button on the element before it clicks it: the press moves no
        // focus, neither the canvas's keyboard nor the program's.
        if (!event["preventDefault"].isUndefined()) {
            event.call<void>("preventDefault");
        }
    });
}

void DomAccessibility::OnMirrorKey(emscripten::val event) {
    // Called by the page: nothing may unwind into its JavaScript.
    ErrorBoundary::Run([&event] {
        if (theMirror == nullptr || event["key"].isUndefined()) {
            return;
        }
        const std::string key = event["key"].as<std::string>();
        const bool pressed = event["type"].as<std::string>() == "keydown";
        if (key == "Enter" || key == " ") {
            // A button's keys press it as they go down, once however long
            // they are held; Space does not scroll the page.
            event.call<void>("preventDefault");
            if (pressed && !event["repeat"].as<bool>()) {
                TakeMirrorClick(event);
            }
        } else if (key == "Tab") {
            // The keyboard goes back to the program, whose own order of
            // Tab the mirror is not in, once the key is up: the program
            // sees none of it, and its focus is where it was.
            event.call<void>("preventDefault");
            if (!pressed) {
                theMirror->m_canvas.call<void>("focus");
            }
        }
    });
}

void DomAccessibility::Act(QAccessible::Id id) {
    QAccessibleInterface* object = QAccessible::accessibleInterface(id);
    if (object == nullptr || !object->isValid()) {
        return;
    }
    QAccessibleActionInterface* actions = object->actionInterface();
    if (actions == nullptr) {
        return;
    }
    const QStringList names = actions->actionNames();
    // An entry is selected, as a screen reader selects one on the desktop;
    // activating the selected entry again leaves it selected.
    if (object->role() == QAccessible::ListItem) {
        if (!object->state().selected &&
            names.contains(QAccessibleActionInterface::toggleAction())) {
            actions->doAction(QAccessibleActionInterface::toggleAction());
        }
        return;
    }
    if (names.contains(QAccessibleActionInterface::pressAction())) {
        actions->doAction(QAccessibleActionInterface::pressAction());
    }
}

void DomAccessibility::CatchUp() {
    const QSet<QAccessible::Id> changed = std::exchange(m_changed, {});
    if (!std::exchange(m_structureChanged, false)) {
        for (QAccessible::Id id : changed) {
            QAccessibleInterface* object = QAccessible::accessibleInterface(id);
            if (object != nullptr && object->isValid() && m_mirrors.contains(id)) {
                Reflect(object, false);
            }
        }
        Place(m_windowsMirror.children, CanvasOrigin());
        ReflectFocus();
        TellNews();
        return;
    }
    QAccessibleInterface* application =
        QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    if (application == nullptr) {
        return;
    }
    m_seen.clear();
    ReflectChildren(m_windowsMirror, MirroredChildren(application));

    for (auto it = m_mirrors.begin(); it != m_mirrors.end();) {
        if (m_seen.contains(it->first)) {
            ++it;
            continue;
        }
        it->second.placed.call<void>("remove");
        it = m_mirrors.erase(it);
    }
    Place(m_windowsMirror.children, CanvasOrigin());
    // The news last: a screen reader that is told of a new focus drops what
    // it was saying, so the focus that moved with the news is told first.
    ReflectFocus();
    TellNews();
}

QAccessible::Id DomAccessibility::Reflect(QAccessibleInterface* object, bool withChildren) {
    const QAccessible::Id id = QAccessible::uniqueId(object);
    m_seen.insert(id);
    const QAccessible::Role role = object->role();
    const PageRole& page = PageRoleOf(role);
    // An entry's state costs Qt its place on the screen, and only its
    // selection counts here (a list that is off is off as a whole).
    const bool entry = role == QAccessible::ListItem;
    const QAccessible::State state = entry ? QAccessible::State() : object->state();

    std::map<std::string, std::string> attributes;
    std::string text;
    if (*page.aria != '\0') {
        attributes["role"] = page.aria;
    }
    const QString name = object->text(QAccessible::Name);
    if (role == QAccessible::StaticText) {
        text = Utf8(name);
    } else if (!name.isEmpty() && *page.aria != '\0') {
        // (An element without a role takes no name: the window's is the
        // canvas's.)
        attributes["aria-label"] = Utf8(name);
    }
    const QString description = object->text(QAccessible::Description);
    if (!description.isEmpty()) {
        attributes["aria-description"] = Utf8(description);
    }
    switch (role) {
    case QAccessible::EditableText:
        text = TextOf(object);
        attributes["aria-multiline"] = TrueOrFalse(state.multiLine);
        attributes["aria-readonly"] = TrueOrFalse(state.readOnly);
        break;
    case QAccessible::ListItem: {
        QAccessibleTableCellInterface* cell = object->tableCellInterface();
        attributes["aria-selected"] =
            TrueOrFalse(cell != nullptr ? cell->isSelected() : object->state().selected);
        break;
    }
    case QAccessible::StatusBar:
        // Its news is said once, through the live region.
        attributes["aria-live"] = "off";
        break;
    default:
        break;
    }
    if (state.disabled) {
        attributes["aria-disabled"] = "true";
    }

    const bool acts = Acts(object, page);
    if (acts && page.pressedByKeys) {
        // Focusable, but not in the page's order of Tab: the program has
        // its own, in the canvas.
        attributes["tabindex"] = "-1";
    }

    Mirror& mirror = MirrorOf(id);
    if (!mirror.listens && acts) {
        if (page.inLink) {
            mirror.placed = NewLinkAround(mirror.element);
            mirror.box.reset();
        }
        mirror.element.call<void>("addEventListener", std::string("click"),
                                  emscripten::val::module_property("varnolisAccessibleClick"));
        mirror.element.call<void>("addEventListener", std::string("mousedown"),
                                  emscripten::val::module_property("varnolisAccessiblePress"));
        if (page.pressedByKeys) {
            const emscripten::val onKey = emscripten::val::module_property("varnolisAccessibleKey");
            mirror.element.call<void>("addEventListener", std::string("keydown"), onKey);
            mirror.element.call<void>("addEventListener", std::string("keyup"), onKey);
        }
        mirror.listens = true;
    }
    for (const auto& [attribute, value] : mirror.attributes) {
        if (!attributes.contains(attribute)) {
            mirror.element.call<void>("removeAttribute", attribute);
        }
    }
    for (const auto& [attribute, value] : attributes) {
        const auto last = mirror.attributes.find(attribute);
        if (last == mirror.attributes.end() || last->second != value) {
            mirror.element.call<void>("setAttribute", attribute, value);
        }
    }
    mirror.attributes = std::move(attributes);
    if (text != mirror.text) {
        mirror.element.set("textContent", text);
        mirror.text = std::move(text);
    }

    if (page.holdsObjects && withChildren) {
        ReflectChildren(mirror, MirroredChildren(object));
    }
    return id;
}

void DomAccessibility::ReflectChildren(Mirror& parent,
                                       const QList<QAccessibleInterface*>& children) {
    std::vector<QAccessible::Id> ids;
    ids.reserve(children.size());
    for (QAccessibleInterface* child : children) {
        ids.push_back(Reflect(child, true));
    }
    if (ids == parent.children) {
        return;
    }
    // What left goes at once, with all it held, also where only this
    // object was read again.
    std::vector<QAccessible::Id> shown;
    for (QAccessible::Id id : parent.children) {
        if (std::find(ids.cbegin(), ids.cend(), id) == ids.cend()) {
            Remove(id);
        } else {
            shown.push_back(id);
        }
    }
    // What stays, stays where it is: each new element, and each that moved,
    // is put in its place, so that the page is told of what changed alone
    // (a screen reader keeps its place in what it reads).
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i < shown.size() && shown[i] == ids[i]) {
            continue;
        }
        const emscripten::val before =
            i < shown.size() ? MirrorOf(shown[i]).placed : emscripten::val::null();
        parent.element.call<void>("insertBefore", MirrorOf(ids[i]).placed, before);
        if (const auto moved = std::find(shown.begin() + std::ptrdiff_t(i), shown.end(), ids[i]);
            moved != shown.end()) {
            shown.erase(moved);
        }
        shown.insert(shown.begin() + std::ptrdiff_t(i), ids[i]);
    }
    parent.children = std::move(ids);
}

void DomAccessibility::Place(const std::vector<QAccessible::Id>& ids, QPoint origin) {
    // Read again at every catch-up: a control moves with no event of its
    // own (a list's entries as it scrolls, where only its scroll bar tells).
    for (QAccessible::Id id : ids) {
        QAccessibleInterface* object = QAccessible::accessibleInterface(id);
        const auto it = m_mirrors.find(id);
        if (object == nullptr || !object->isValid() || it == m_mirrors.end()) {
            continue;
        }
        Mirror& mirror = it->second;
        const QRect rect = object->rect();
        const QRect box = rect.translated(-origin);
        if (!mirror.box || box.topLeft() != mirror.box->topLeft()) {
            SetStyle(mirror.placed, "left", Pixels(box.x()));
            SetStyle(mirror.placed, "top", Pixels(box.y()));
        }
        if (!mirror.box || box.size() != mirror.box->size()) {
            SetStyle(mirror.placed, "width", Pixels(box.width()));
            SetStyle(mirror.placed, "height", Pixels(box.height()));
        }
        mirror.box = box;
        Place(mirror.children, rect.topLeft());
    }
}

void DomAccessibility::ReflectFocus() {
    // The object in focus: the deepest one Qt names, or the nearest of its
    // parents that has an element.
    QAccessibleInterface* focus =
        QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    for (QAccessibleInterface* deeper = focus ? focus->focusChild() : nullptr;
         deeper != nullptr && deeper != focus; deeper = deeper->focusChild()) {
        focus = deeper;
    }
    std::string active;
    for (; focus != nullptr; focus = focus->parent()) {
        const QAccessible::Id id = QAccessible::uniqueId(focus);
        if (m_mirrors.contains(id)) {
            active = ElementId(id);
            break;
        }
    }
    if (active == m_activeDescendant) {
        return;
    }
    if (active.empty()) {
        m_canvas.call<void>("removeAttribute", std::string("aria-activedescendant"));
    } else {
        m_canvas.call<void>("setAttribute", std::string("aria-activedescendant"), active);
    }
    m_activeDescendant = std::move(active);
}

DomAccessibility::Mirror& DomAccessibility::MirrorOf(QAccessible::Id id) {
    auto it = m_mirrors.find(id);
    if (it == m_mirrors.end()) {
        emscripten::val element = NewPlacedElement(m_canvas);
        element.set("id", ElementId(id));
        element.call<void>("setAttribute", std::string("data-accessible"), std::to_string(id));
        it = m_mirrors.emplace(id, Mirror(element)).first;
    }
    return it->second;
}

void DomAccessibility::Remove(QAccessible::Id id) {
    const auto it = m_mirrors.find(id);
    if (it == m_mirrors.end()) {
        return;
    }
    // Its element goes out of the page with the elements of what it held.
    it->second.placed.call<void>("remove");
    const std::vector<QAccessible::Id> held = std::move(it->second.children);
    m_mirrors.erase(it);
    for (QAccessible::Id child : held) {
        Remove(child);
    }
}
