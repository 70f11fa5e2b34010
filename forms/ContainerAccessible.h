// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>
#include <QList>

// What assistive technologies see of a window or a frame: the controls it
// shows, in reading order on the screen (left to right, top to bottom). A
// hidden control, and whatever it holds, is not in the accessibility tree
// at all; a control that is hidden later leaves it. Neither the order in
// which the controls were made nor their stacking shows through.
class ContainerAccessible : public QAccessibleWidget {
public:
    ContainerAccessible(QWidget* container, QAccessible::Role role);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // Makes Qt describe every widget of the class `kind` (or derived from
    // it) by this interface, with role. A container registers itself as it
    // is made; the first registration of a class counts.
    static void Register(const QMetaObject& kind, QAccessible::Role role);

    // Puts controls of one container in reading order on the screen: top to
    // bottom, and left to right where they start at the same height.
    static void SortInReadingOrder(QList<QWidget*>& controls);

private:
    QList<QWidget*> ShownControls() const;
};
