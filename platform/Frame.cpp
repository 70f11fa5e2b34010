// SPDX-License-Identifier: GPL-3.0-or-later
#include "Frame.h"

#include "PaletteColor.h"

Frame::Frame(QWidget* parent) : QGroupBox(parent) {
    setAutoFillBackground(true);
    setFlat(false);
}

QColor Frame::BackColor() const {
    return PaletteColor::Of(*this, QPalette::Window);
}

void Frame::SetBackColor(const QColor& color) {
    PaletteColor::Set(*this, QPalette::Window, color);
}
