// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleObject>
#include <QString>

// What assistive technologies see of the application: as Qt shows it (its
// name, its windows), but described by a text of the program's own, where
// Qt gives the path of the program file.
class ApplicationAccessible : public QAccessibleObject {
public:
    explicit ApplicationAccessible(QObject* application);

    QAccessibleInterface* parent() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QWindow* window() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    // Makes Qt describe the application by this interface, with
    // description. Called before anything asks for the application's
    // interface; the last description given counts.
    static void Install(const QString& description);

private:
    QObjectList TopLevelObjects() const;
};
