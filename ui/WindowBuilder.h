// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/WindowDesign.h"

class Varnolis;

// Turns a window's design into the window: every control with its place,
// size, colours, texts and flags, stacked and in focus order as designed.
namespace WindowBuilder {

// devicePixelRatio chooses the emblem images: above 1, the double-resolution
// ones.
void Build(const WindowDesign& design, Varnolis& window, qreal devicePixelRatio);

} // namespace WindowBuilder
