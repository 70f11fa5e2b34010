// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QPalette>
#include <QRect>

// The sunken three-dimensional edge of picture, list and text boxes: two
// lines, together 2 pixels of the design wide on each side, darker at the top
// and left. On a scaled screen the lines are as wide as the scale makes 2
// pixels (3 device pixels at 125 % and 150 %, 4 at 200 %), so that the edge
// meets the inside of the box, which starts 2 pixels in, with no gap.
class SunkenEdge {
public:
    static constexpr int Width = 2;

    // Paints the edge along the inside of rect, in the painter's logical
    // coordinates; the lines fall on whole device pixels.
    static void Paint(QPainter& painter, const QRect& rect, const QPalette& palette);
};
