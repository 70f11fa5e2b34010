// SPDX-License-Identifier: GPL-3.0-or-later
#include "DevicePixels.h"

QRect DevicePixels::Of(const QPainter& painter, const QRect& rect) {
    const QRectF scaled = painter.deviceTransform().mapRect(QRectF(rect));
    return {QPoint(qRound(scaled.left()), qRound(scaled.top())),
            QPoint(qRound(scaled.right()) - 1, qRound(scaled.bottom()) - 1)};
}

int DevicePixels::Width(const QPainter& painter, int pixels) {
    return qRound(pixels * painter.device()->devicePixelRatio());
}

void DevicePixels::Unscale(QPainter& painter) {
    painter.setWorldTransform(painter.deviceTransform().inverted(), true);
}

void DevicePixels::Fill(QPainter& painter, const QRect& rect, const QColor& color) {
    painter.save();
    Unscale(painter);
    painter.fillRect(rect, color);
    painter.restore();
}
