// SPDX-License-Identifier: GPL-3.0-or-later
#include "SunkenEdge.h"

namespace {

// One line of the edge, thickness device pixels wide along the inside of
// box: topLeft along the top and the left, bottomRight along the bottom and
// the right, which also take the two corners where the colours meet.
void PaintLine(QPainter& painter, const QRect& box, int thickness, const QColor& topLeft,
               const QColor& bottomRight) {
    const int t = thickness;
    painter.fillRect(QRect(box.left(), box.top(), box.width() - t, t), topLeft);
    painter.fillRect(QRect(box.left(), box.top(), t, box.height() - t), topLeft);
    painter.fillRect(QRect(box.left(), box.bottom() - t + 1, box.width(), t), bottomRight);
    painter.fillRect(QRect(box.right() - t + 1, box.top(), t, box.height()), bottomRight);
}

} // namespace

void SunkenEdge::PaintOverFrame(QFrame& box, const QEvent& event) {
    if (event.type() == QEvent::Paint) {
        QPainter painter(&box);
        Paint(painter, box.frameRect(), box.palette());
    }
}

void SunkenEdge::Paint(QPainter& painter, const QRect& rect, const QPalette& palette) {
    const qreal ratio = painter.device()->devicePixelRatio();
    // The rectangle in device pixels, its edges rounded as Qt rounds a
    // widget's.
    const QRectF scaled = painter.deviceTransform().mapRect(QRectF(rect));
    const QRect box(QPoint(qRound(scaled.left()), qRound(scaled.top())),
                    QPoint(qRound(scaled.right()) - 1, qRound(scaled.bottom()) - 1));
    const int edge = qMax(2, qRound(Width * ratio));
    const int outer = edge / 2;
    const int inner = edge - outer;

    painter.save();
    // Draw in device pixels from here on.
    painter.setWorldTransform(painter.deviceTransform().inverted(), true);
    PaintLine(painter, box, outer, palette.color(QPalette::Dark), palette.color(QPalette::Light));
    PaintLine(painter, box.adjusted(outer, outer, -outer, -outer), inner,
              palette.color(QPalette::Shadow), palette.color(QPalette::Midlight));
    painter.restore();
}
