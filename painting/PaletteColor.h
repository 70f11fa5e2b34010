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

// Sets the colour behind a control's own text (role), and the colour of that
// text (textRole) to the classic default text colour, black, which the
// design's colours were chosen against: the text colour of the desktop's
// theme, light in a dark theme, would be unreadable on them.
void SetBehindText(QWidget& control, QPalette::ColorRole role, QPalette::ColorRole textRole,
                   const QColor& color);

} // namespace PaletteColor
