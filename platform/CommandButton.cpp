// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandButton.h"

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
    setDefault(false);
    // In a plain window autoDefault only lets Enter press the focused button.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, &CommandButton::Click);
}

QColor CommandButton::BackColor() const {
    return palette().color(QPalette::Button);
}

void CommandButton::SetBackColor(const QColor& color) {
    QPalette face = palette();
    face.setColor(QPalette::Button, color);
    setPalette(face);
}
