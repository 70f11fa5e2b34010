// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

class QScrollBar;

// The scroll bar's own style, drawing it from a whole device pixel. On a
// scale such as 150 % a control at an odd position of the design starts
// half a device pixel into a pixel; Qt clips the scroll bar to the pixels
// its rectangle rounds to, and the style's one-pixel line along its edge
// (Fusion's separator from the control's text) falls just outside and is
// lost. Drawn from the first pixel of the clip, the bar looks the same at
// every position.
class WholePixelScrollBarStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Gives scrollBar a style of this kind over the style it has now; the
    // style belongs to scrollBar.
    static void Apply(QScrollBar& scrollBar);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;

private:
    explicit WholePixelScrollBarStyle(QStyle* base);
};
