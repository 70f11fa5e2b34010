// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/ControlDesign.h"
#include "ui/WindowControls.h"

#include <memory>
#include <span>

// Turns the window's design into the window: every control with its place,
// size, colours, texts and flags, stacked and in focus order as designed.
class WindowBuilder {
public:
    // Builds into controls and returns the window, which owns every control.
    // devicePixelRatio chooses the emblem images: above 1, the
    // double-resolution ones.
    static std::unique_ptr<Form> Build(std::span<const ControlDesign> design,
                                       WindowControls& controls, qreal devicePixelRatio);

private:
    static QWidget* Create(const ControlDesign& row, QWidget* parent, WindowControls& controls,
                           qreal devicePixelRatio);
};
