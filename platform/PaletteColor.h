// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// A control's colour held in one role of its palette: the back colour of a
// window, frame or label, the face of a button.
namespace PaletteColor {

QColor Of(const QWidget& control, QPalette::ColorRole role);
void Set(QWidget& control, QPalette::ColorRole role, const QColor& color);

} // namespace PaletteColor
