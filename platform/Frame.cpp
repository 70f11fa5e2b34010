// SPDX-License-Identifier: GPL-3.0-or-later
#include "Frame.h"

Frame::Frame(QWidget* parent) : QGroupBox(parent) {
    setAutoFillBackground(true);
    setFlat(false);
}

QColor Frame::BackColor() const {
    return palette().color(QPalette::Window);
}

void Frame::SetBackColor(const QColor& color) {
    QPalette background = palette();
    background.setColor(QPalette::Window, color);
    setPalette(background);
}
