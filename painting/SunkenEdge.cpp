// SPDX-License-Identifier: GPL-3.0-or-later
#include "SunkenEdge.h"

#include "DevicePixels.h"

namespace {

// One line of the edge, thickness device pixels wide along the inside of
// box (in device pixels): topLeft along the top and the left, bottomRight
// along the bottom and the right, which also take the two corners where the
// colours meet.
void PaintLine(QPainter& painter, const QRect& box, int thickness, const QColor& topLeft,
               const QColor& bottomRight) {
    const int t = thickness;
    painter.fillRect(QRect(box.left(), box.top(), box.width() - t, t), topLeft);
    painter.fillRect(QRect(box.left(), box.top(), t, box.height() - t), topLeft);
    painter.fillRect(QRect(box.left(), box.bottom() - t + 1, box.width(), t), bottomRight);
    painter.fillRect(QRect(box.right() - t + 1, box.top(), t, box.height()), bottomRight);
}

} // namespace

void SunkenEdge::Paint(QPainter& painter, const QRect& rect, const QPalette& palette) {
    const QRect box = DevicePixels::Of(painter, rect);
    const int edge = qMax(2, DevicePixels::Width(painter, Width));
    const int outer = edge / 2;
    const int inner = edge - outer;
    painter.save();
    DevicePixels::Unscale(painter);
    PaintLine(painter, box, outer, palette.color(QPalette::Dark), palette.color(QPalette::Light));
    PaintLine(painter, box.adjusted(outer, outer, -outer, -outer), inner,
              palette.color(QPalette::Shadow), palette.color(QPalette::Midlight));
    painter.restore();
}
