// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/WindowDesign.h"

class Form;
struct VarnolisControls;

// Turns a window's design into the window: every control with its place,
// size, colours, texts and flags, stacked and in focus order as designed.
namespace WindowBuilder {

// Every row goes to the control its name names in controls, made in window
// or in the frame the row names. devicePixelRatio chooses the emblem
// images: above 1, the double-resolution ones. A design that fails its
// checks (VarnolisDesignCheck) raises a run-time error.
void Build(const WindowDesign& design, Form& window, VarnolisControls& controls,
           qreal devicePixelRatio);

} // namespace WindowBuilder
