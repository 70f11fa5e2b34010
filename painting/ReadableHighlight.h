// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

class QWidget;

// The highlight behind a selected entry, readable under any desktop theme:
// the theme's own colour where its highlighted text reads on it at 4.5 : 1
// at least (WCAG 2), also under the focus mark that Fusion lays over the
// current entry, else the nearest darker (or, behind dark text, lighter)
// shade of it that does.
namespace ReadableHighlight {

QColor For(const QColor& highlight, const QColor& text);

// Gives control, in every colour group, the readable shade of the theme's
// highlight; again whenever the theme's colours change.
void Apply(QWidget& control);

// WCAG 2's contrast ratio of two colours, from 1 to 21.
double Contrast(const QColor& a, const QColor& b);

} // namespace ReadableHighlight
