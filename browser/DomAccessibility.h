// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CanvasOverlay.h"

#include <QAccessible>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <emscripten/val.h>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// What a screen reader in the browser reads of the program. Qt for the web
// draws the windows on a canvas and tells assistive technologies nothing, so
// the program's windows are mirrored in the page: in an element over the
// canvas that only assistive technologies meet (CanvasOverlay), one element
// per accessible object, with the role, the name, the description and the
// states Qt gives it (as on the desktop), at the place and of the size of
// its control on the screen, so that a screen reader shows it there and
// clicks there. The canvas has the keyboard and points at the element of
// the object in focus; a screen reader's own cursor on an element never
// moves the program's focus (a button's or an emblem's element, which a
// screen reader focuses to press it, has the keyboard until Tab gives it
// back to the canvas, the program's focus where it was). What the program
// announces (the verdict, the board cleared, the emblem picked) is said
// through a polite live region, one addition per announcement, once the
// focus it moved with it is told. A screen reader's activation of an
// element (a click on it) does what the object's action does on the
// desktop: presses a button or an emblem, selects a brand; and a button or
// an emblem that a screen reader has focused is pressed by Enter and
// Space, as a page's button and image link are.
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
    // A press of the mouse's button on an element of the mirror, from the
    // page: what a screen reader's activation begins with.
    static void OnMirrorPress(emscripten::val event);
    // A key pressed on an element of the mirror that a screen reader has
    // focused: Enter and Space press a button or an emblem, Tab gives the
    // keyboard back to the program.
    static void OnMirrorKey(emscripten::val event);

private:
    // The page's part of one mirrored object: its element; the element put
    // in the page and placed, which is the object's own or a link around
    // it; the attributes, text, children and box (its place within the
    // element of the object that holds it, and its size) last given to it;
    // and whether its element takes clicks.
    struct Mirror {
        explicit Mirror(const emscripten::val& own) : element(own), placed(own) {}

        emscripten::val element;
        emscripten::val placed;
        std::map<std::string, std::string> attributes;
        std::string text;
        std::vector<QAccessible::Id> children;
        std::optional<QRect> box;
        bool listens = false;
    };

    explicit DomAccessibility(emscripten::val canvas);

    static void TakeMirrorClick(const emscripten::val& event);
    static void OnAccessibilityEvent(QAccessibleEvent* event);
    void Take(QAccessibleEvent* event);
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
    // Puts the elements of the objects ids (and of all they hold) at the
    // places of their controls; origin is where the object that holds them
    // is on the screen.
    void Place(const std::vector<QAccessible::Id>& ids, QPoint origin);
    // Says what the program announced since the last catch-up.
    void TellNews();
    Mirror& MirrorOf(QAccessible::Id id);
    // Takes the mirror of id out of the page, with the mirrors of all it
    // held.
    void Remove(QAccessible::Id id);

    emscripten::val m_canvas;
    CanvasOverlay m_overlay;
    emscripten::val m_live;
    Mirror m_windowsMirror;
    // Node-based: a mirror stays where it is while others are added.
    std::unordered_map<QAccessible::Id, Mirror> m_mirrors;
    QSet<QAccessible::Id> m_seen;
    bool m_structureChanged = true;
    QSet<QAccessible::Id> m_changed;
    std::string m_activeDescendant;
    QStringList m_news;
    QTimer m_catchUp;
};
