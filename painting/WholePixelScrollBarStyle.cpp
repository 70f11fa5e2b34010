// SPDX-License-Identifier: GPL-3.0-or-later
#include "WholePixelScrollBarStyle.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionComplex>
#include <cmath>

WholePixelScrollBarStyle::WholePixelScrollBarStyle(QStyle* base) : QProxyStyle(base) {}

void WholePixelScrollBarStyle::Apply(QScrollBar& scrollBar) {
    // A proxy owns its base, so the base is a style of its own of the same
    // kind, never the application's. A style Qt cannot make again by name
    // stays as it is.
    QStyle* base = QStyleFactory::create(scrollBar.style()->name());
    if (base == nullptr) {
        return;
    }
    auto* style = new WholePixelScrollBarStyle(base);
    style->setParent(&scrollBar);
    scrollBar.setStyle(style);
}

void WholePixelScrollBarStyle::drawComplexControl(ComplexControl control,
                                                  const QStyleOptionComplex* option,
                                                  QPainter* painter, const QWidget* widget) const {
    if (control != CC_ScrollBar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Where the bar's origin lies between device pixels, move it to the
    // pixel its clip starts at: Qt rounds a widget's edges to the nearest.
    const QTransform& device = painter->deviceTransform();
    const QPointF origin = device.map(QPointF(option->rect.topLeft()));
    const QPointF snapped(std::round(origin.x()), std::round(origin.y()));
    painter->save();
    painter->translate((snapped.x() - origin.x()) / device.m11(),
                       (snapped.y() - origin.y()) / device.m22());
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    painter->restore();
}
