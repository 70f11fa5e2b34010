// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaletteColor.h"

QColor PaletteColor::Of(const QWidget& control, QPalette::ColorRole role) {
    return control.palette().color(role);
}

void PaletteColor::Set(QWidget& control, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = control.palette();
    palette.setColor(role, color);
    control.setPalette(palette);
}

void PaletteColor::SetBehindText(QWidget& control, QPalette::ColorRole role,
                                 QPalette::ColorRole textRole, const QColor& color) {
    QPalette palette = control.palette();
    palette.setColor(role, color);
    palette.setColor(textRole, Qt::black);
    control.setPalette(palette);
}
