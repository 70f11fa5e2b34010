// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureBoxAccessible.h"

#include "PictureBox.h"

namespace {

QAccessibleInterface* Describe(const QString& className, QObject* object) {
    Q_UNUSED(className);
    if (auto* box = qobject_cast<PictureBox*>(object)) {
        return new PictureBoxAccessible(box);
    }
    return nullptr;
}

} // namespace

PictureBoxAccessible::PictureBoxAccessible(PictureBox* box)
    : ContainerAccessible(box, QAccessible::Graphic) {}

void PictureBoxAccessible::Install() {
    static const bool installed = [] {
        QAccessible::installFactory(&Describe);
        return true;
    }();
    Q_UNUSED(installed);
}

PictureBox* PictureBoxAccessible::Box() const {
    return static_cast<PictureBox*>(widget());
}

QAccessible::Role PictureBoxAccessible::role() const {
    return Box()->AccessibleRole();
}

QStringList PictureBoxAccessible::actionNames() const {
    QStringList names = ContainerAccessible::actionNames();
    if (Box()->isEnabled()) {
        names.prepend(pressAction());
    }
    return names;
}

void PictureBoxAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction() && Box()->isEnabled()) {
        Q_EMIT Box()->Click();
        return;
    }
    ContainerAccessible::doAction(actionName);
}
