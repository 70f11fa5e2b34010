// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>

// How many pixels of expected differ from rendered's pixels in the same
// place, with expected's top-left corner at origin in rendered.
int DifferingPixels(const QImage& rendered, QPoint origin, const QImage& expected);
