// SPDX-License-Identifier: GPL-3.0-or-later
#include "Label.h"

Label::Label(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

QColor Label::BackColor() const {
    return palette().color(QPalette::Window);
}

void Label::SetBackColor(const QColor& color) {
    QPalette background = palette();
    background.setColor(QPalette::Window, color);
    setPalette(background);
}
