// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <emscripten/val.h>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

// What a screen reader in the browser reads of the program. Qt for the web
// draws the windows on a canvas and tells assistive technologies nothing, so
// the program's windows are mirrored in the page: as the canvas's content,
// which the browser never draws and gives screen readers instead, one
// element per accessible object, with the role, the name, the description
// and the states Qt gives it (as on the desktop). The canvas keeps the
// keyboard and points at the element of the object in focus. What the program announces (the
// verdict, the board cleared, the emblem picked) is said through a polite live region, one addition
// per announcement. A screen reader's activation of an element (a click on it) does what the
// object's action does on the desktop: presses a button or an emblem, selects a brand.
//
// The mirror follows Qt's accessibility events: each burst of them brings
// it into step once the program is idle again, reading again only the
// objects the events name (all of them when objects came or went) and
// touching in the page only what changed.
class DomAccessibility : public QObject {
    Q_OBJECT

public:
    // Starts mirroring the windows into the page, once Qt's platform is up.
    static void Start();
    ~DomAccessibility() override;

    // A click on an element of the mirror, from the page.
    static void OnMirrorClick(emscripten::val event);

private:
    // The page's part of one mirrored object: its element, and the
    // attributes, text and children last given to it.
    struct Mirror {
        emscripten::val element;
        std::map<std::string, std::string> attributes;
        std::string text;
        std::vector<QAccessible::Id> children;
    };

    explicit DomAccessibility(emscripten::val canvas);

    static void TakeMirrorClick(const emscripten::val& event);
    static void OnAccessibilityEvent(QAccessibleEvent* event);
    void Take(QAccessibleEvent* event);
    void Announce(const QString& text);
    void Act(QAccessible::Id id);

    // Brings the whole mirror into step after a burst of Qt's events: all
    // of it where objects came, went or moved, else only the objects Qt
    // told of.
    void CatchUp();
    // Writes what object is into its element, and withChildren what it
    // holds (Qt tells of a change in what an object holds by the objects
    // themselves). Returns its id.
    QAccessible::Id Reflect(QAccessibleInterface* object, bool withChildren);
    void ReflectChildren(Mirror& parent, const QList<QAccessibleInterface*>& children);
    void ReflectFocus();
    Mirror& MirrorOf(QAccessible::Id id);
    // Takes the mirror of id out of the page, with the mirrors of all it
    // held.
    void Remove(QAccessible::Id id);

    emscripten::val m_canvas;
    emscripten::val m_live;
    Mirror m_windowsMirror;
    // Node-based: a mirror stays where it is while others are added.
    std::unordered_map<QAccessible::Id, Mirror> m_mirrors;
    QSet<QAccessible::Id> m_seen;
    bool m_structureChanged = true;
    QSet<QAccessible::Id> m_changed;
    std::string m_activeDescendant;
    QTimer m_catchUp;
};
