// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContainerAccessible.h"

#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The container classes registered, each with its role.
std::vector<std::pair<const QMetaObject*, QAccessible::Role>>& Containers() {
    static std::vector<std::pair<const QMetaObject*, QAccessible::Role>> containers;
    return containers;
}

QAccessibleInterface* Describe(const QString& className, QObject* object) {
    Q_UNUSED(className);
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    for (const auto& [kind, role] : Containers()) {
        if (widget->metaObject()->inherits(kind)) {
            return new ContainerAccessible(widget, role);
        }
    }
    return nullptr;
}

} // namespace

ContainerAccessible::ContainerAccessible(QWidget* container, QAccessible::Role role)
    : QAccessibleWidget(container, role) {}

void ContainerAccessible::Register(const QMetaObject& kind, QAccessible::Role role) {
    static const bool installed = [] {
        QAccessible::installFactory(&Describe);
        return true;
    }();
    Q_UNUSED(installed);
    auto& containers = Containers();
    const bool known = std::any_of(containers.cbegin(), containers.cend(),
                                   [&kind](const auto& entry) { return entry.first == &kind; });
    if (!known) {
        containers.emplace_back(&kind, role);
    }
}

QList<QWidget*> ContainerAccessible::ShownControls() const {
    QList<QWidget*> controls;
    for (QObject* child : widget()->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control != nullptr && !control->isWindow() && !control->isHidden()) {
            controls.append(control);
        }
    }
    SortInReadingOrder(controls);
    return controls;
}

void ContainerAccessible::SortInReadingOrder(QList<QWidget*>& controls) {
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
    return int(ShownControls().indexOf(qobject_cast<QWidget*>(child->object())));
}
