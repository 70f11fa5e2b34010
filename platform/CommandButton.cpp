// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandButton.h"

#include "PaletteColor.h"

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
    setDefault(false);
    // In a plain window autoDefault only lets Enter press the focused button.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, &CommandButton::Click);
}

QColor CommandButton::BackColor() const {
    return PaletteColor::Of(*this, QPalette::Button);
}

void CommandButton::SetBackColor(const QColor& color) {
    PaletteColor::Set(*this, QPalette::Button, color);
}
