// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

// Painting in whole device pixels on a scaled screen, where a pixel of the
// design covers a fraction of them: lines and fills that must meet without
// a gap or an overlap whatever the scale.
namespace DevicePixels {

// rect, in the painter's logical coordinates, in device pixels: its edges
// scaled and rounded to the nearest pixel boundary, as Qt rounds a widget's.
QRect Of(const QPainter& painter, const QRect& rect);

// The device pixels that a width of pixels of the design takes at the
// painter's scale, rounded to the nearest.
int Width(const QPainter& painter, int pixels);

// From here on, painter draws in device pixels; save and restore it around.
void Unscale(QPainter& painter);

// Fills rect, given in device pixels.
void Fill(QPainter& painter, const QRect& rect, const QColor& color);

} // namespace DevicePixels
