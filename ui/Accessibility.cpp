// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include "platform/ContainerAccessible.h"
#include "ui/Varnolis.h"

#include <QList>

void Accessibility::Describe(Varnolis& window) {
    for (CommandButton& button : window.Command1) {
        button.setAccessibleName(button.Caption());
    }
    window.List1(0).setAccessibleName(QStringLiteral("Марки коли"));
    window.Text1(0).setAccessibleName(QStringLiteral("Условие на задачата"));
    window.Text1(1).setAccessibleName(QStringLiteral("Бележки"));
    for (Label& label : window.Label1) {
        label.setAccessibleName(label.Caption());
    }
    window.Frame1.setAccessibleName(QStringLiteral("Избрана емблема"));
    // Numbered in reading order on the screen, left to right and top to
    // bottom, which says nothing of the catalogue.
    QList<QWidget*> emblems;
    for (PictureBox& emblem : window.Picture1) {
        emblems.append(&emblem);
    }
    ContainerAccessible::SortInReadingOrder(emblems);
    int number = 0;
    for (QWidget* emblem : emblems) {
        emblem->setAccessibleName(QStringLiteral("Емблема %1").arg(++number));
    }

    PictureBox& box = window.Picture2;
    box.setAccessibleName(QStringLiteral("Избрана емблема и оценка"));
    box.setAccessibleDescription(VerdictFor(box.BackColor()));
    QObject::connect(&box, &PictureBox::BackColorChanged, &box, [&box](const QColor& color) {
        box.setAccessibleDescription(VerdictFor(color));
    });
}

QString Accessibility::VerdictFor(const QColor& color) {
    if (color == MatchingGame::CorrectColor) {
        return QStringLiteral("вярно");
    }
    if (color == MatchingGame::WrongColor) {
        return QStringLiteral("грешно");
    }
    return QString();
}
