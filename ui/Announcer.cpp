// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

#include "forms/ContainerAccessible.h"

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    ContainerAccessible::Register(staticMetaObject, QAccessible::Notification);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::Announce(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    setAccessibleName(text);
    // Showing tells assistive technologies (QAccessible::ObjectShow; on
    // AT-SPI object:state-changed:showing), which read the name as they
    // take the news; hiding again keeps the last news out of the window's
    // tree, where a screen reader would read it once more with the box.
    show();
    hide();
}
