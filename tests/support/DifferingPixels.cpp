// SPDX-License-Identifier: GPL-3.0-or-later
#include "DifferingPixels.h"

int DifferingPixels(const QImage& rendered, QPoint origin, const QImage& expected) {
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            differing += rendered.pixel(origin + QPoint(x, y)) != expected.pixel(x, y);
        }
    }
    return differing;
}
