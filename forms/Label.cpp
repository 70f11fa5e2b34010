// SPDX-License-Identifier: GPL-3.0-or-later
#include "Label.h"

#include "painting/PaletteColor.h"

Label::Label(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setAutoFillBackground(true);
    // Otherwise QLabel would guess the format, and a caption containing tags could be shown as
    // rich text instead of literally.
    setTextFormat(Qt::PlainText);
    // A long caption continues on further lines, downwards from the top edge.
    setWordWrap(true);
}

QColor Label::BackColor() const {
    return PaletteColor::Of(*this, QPalette::Window);
}

void Label::SetBackColor(const QColor& color) {
    PaletteColor::SetBehindText(*this, QPalette::Window, QPalette::WindowText, color);
}
