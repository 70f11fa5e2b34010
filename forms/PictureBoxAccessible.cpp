// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureBoxAccessible.h"

#include "AccessibleFactories.h"
#include "PictureBox.h"

PictureBoxAccessible::PictureBoxAccessible(PictureBox* box)
    : ContainerAccessible(box, QAccessible::Graphic) {}

void PictureBoxAccessible::Install() {
    AccessibleFactories::Register(
        PictureBox::staticMetaObject, [](QObject* object) -> QAccessibleInterface* {
            auto* box = qobject_cast<PictureBox*>(object);
            return box == nullptr ? nullptr : new PictureBoxAccessible(box);
        });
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
