// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationAccessible.h"

#include "AccessibleFactories.h"

#include <QGuiApplication>
#include <QWindow>

namespace {

// Kept outside the interface object, which Qt has made on demand, so text() reads the latest
// description even through an interface that already exists.
QString& ProgramDescription() {
    static QString description;
    return description;
}

} // namespace

ApplicationAccessible::ApplicationAccessible(QObject* application)
    : QAccessibleObject(application) {}

void ApplicationAccessible::Install(const QString& description) {
    // Stored before the registration and even when there is no application yet. A second call
    // changes only this text, because Register keeps the first maker.
    ProgramDescription() = description;
    // Registered for the application's own class, which Qt asks for first.
    if (QCoreApplication* application = QCoreApplication::instance()) {
        AccessibleFactories::Register(
            *application->metaObject(), [](QObject* object) -> QAccessibleInterface* {
                // The class name alone could match another object, so the maker checks the
                // identity too. Qt takes ownership of the new interface.
                return object == QCoreApplication::instance() ? new ApplicationAccessible(object)
                                                              : nullptr;
            });
    }
}

// The top-level windows but popups, as Qt counts them.
QObjectList ApplicationAccessible::TopLevelObjects() const {
    // Built afresh on every call, so an index holds only until a window is created or destroyed.
    // childCount, child and indexOfChild all count by this list and so agree with each other.
    QObjectList objects;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->type() == Qt::Popup || window->type() == Qt::Desktop) {
            continue;
        }
        // For a widget's window the root is the widget's interface, so the list holds the widget
        // and not the QWindow around it.
        if (QAccessibleInterface* root = window->accessibleRoot()) {
            if (root->object() != nullptr) {
                objects.append(root->object());
            }
        }
    }
    return objects;
}

QAccessibleInterface* ApplicationAccessible::parent() const {
    return nullptr;
}

int ApplicationAccessible::childCount() const {
    return int(TopLevelObjects().size());
}

QAccessibleInterface* ApplicationAccessible::child(int index) const {
    const QObjectList objects = TopLevelObjects();
    // With two windows the valid indexes are 0 and 1; 2 or -1 gives null.
    if (index < 0 || index >= objects.size()) {
        return nullptr;
    }
    return QAccessible::queryAccessibleInterface(objects[index]);
}

int ApplicationAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr) {
        return -1;
    }
    // An object that is not in the list gives -1, the same answer as for a null child.
    return int(TopLevelObjects().indexOf(child->object()));
}

// Answers with the root of the focused window, not the control inside it that has the focus; null
// while no window of the program is focused.
QAccessibleInterface* ApplicationAccessible::focusChild() const {
    if (QWindow* window = QGuiApplication::focusWindow()) {
        return window->accessibleRoot();
    }
    return nullptr;
}

QWindow* ApplicationAccessible::window() const {
    return nullptr;
}

QString ApplicationAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        return QGuiApplication::applicationName();
    case QAccessible::Description:
        return ProgramDescription();
    // Other kinds of text, such as Value or Help, are empty.
    default:
        return QString();
    }
}

QAccessible::Role ApplicationAccessible::role() const {
    return QAccessible::Application;
}

QAccessible::State ApplicationAccessible::state() const {
    return QAccessible::State();
}
