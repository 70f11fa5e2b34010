// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include "game/VarnolisForm.h"

void Accessibility::Describe(const WindowControls& controls) {
    for (const auto& [index, button] : controls.Command1) {
        button->setAccessibleName(button->Caption());
    }
    controls.List1(0).setAccessibleName(QStringLiteral("Марки коли"));
    controls.Text1(0).setAccessibleName(QStringLiteral("Условие на задачата"));
    controls.Text1(1).setAccessibleName(QStringLiteral("Бележки"));
    for (const auto& [index, label] : controls.Label1) {
        label->setAccessibleName(label->Caption());
    }
    controls.Frame1->setAccessibleName(QStringLiteral("Избрана емблема"));
    for (const auto& [index, emblem] : controls.Picture1) {
        emblem->setAccessibleName(QStringLiteral("Емблема %1").arg(index + 1));
    }

    PictureBox* box = controls.Picture2;
    box->setAccessibleName(QStringLiteral("Избрана емблема и оценка"));
    box->setAccessibleDescription(VerdictFor(box->BackColor()));
    QObject::connect(box, &PictureBox::BackColorChanged, box, [box](const QColor& color) {
        box->setAccessibleDescription(VerdictFor(color));
    });
}

QString Accessibility::VerdictFor(const QColor& color) {
    if (color == VarnolisForm::CorrectColor) {
        return QStringLiteral("вярно");
    }
    if (color == VarnolisForm::WrongColor) {
        return QStringLiteral("грешно");
    }
    return QString();
}
