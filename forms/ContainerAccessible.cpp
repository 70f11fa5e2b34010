// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContainerAccessible.h"

#include "AccessibleFactories.h"

#include <QWidget>
#include <algorithm>
#include <utility>

ContainerAccessible::ContainerAccessible(QWidget* container, QAccessible::Role role)
    : QAccessibleWidget(container, role) {}

void ContainerAccessible::Register(const QMetaObject& kind, QAccessible::Role role) {
    // The role is captured by value because the maker is stored and runs long after this call has
    // returned.
    AccessibleFactories::Register(kind, [role](QObject* object) -> QAccessibleInterface* {
        auto* container = qobject_cast<QWidget*>(object);
        return container == nullptr ? nullptr : new ContainerAccessible(container, role);
    });
}

QList<QWidget*> ContainerAccessible::ShownControls() const {
    QList<QWidget*> controls;
    // Direct children only: a frame counts as one child here and lists its own controls through
    // its own interface.
    for (QObject* child : widget()->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        // A child widget that is a window of its own, such as a dialog, is left out. isHidden()
        // asks about the control itself, so hiding the container does not empty the list.
        if (control != nullptr && !control->isWindow() && !control->isHidden()) {
            controls.append(control);
        }
    }
    SortInReadingOrder(controls);
    return controls;
}

void ContainerAccessible::SortInReadingOrder(QList<QWidget*>& controls) {
    // Height decides first, so (200, 9) comes before (5, 10), and (5, 10) before (50, 10).
    // Controls at the same position keep their given order.
    std::stable_sort(controls.begin(), controls.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
}

int ContainerAccessible::childCount() const {
    return int(ShownControls().size());
}

QAccessibleInterface* ContainerAccessible::child(int index) const {
    const QList<QWidget*> controls = ShownControls();
    if (index < 0 || index >= controls.size()) {
        return nullptr;
    }
    return QAccessible::queryAccessibleInterface(controls[index]);
}

int ContainerAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr) {
        return -1;
    }
    // A child that is no widget casts to null, which the list never holds, so the result is -1.
    return int(ShownControls().indexOf(qobject_cast<QWidget*>(child->object())));
}
