// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/GameDriver.h"
#include "ui/Varnolis.h"
#include "ui/VarnolisDesign.h"

#include <memory>

// A freshly built and shown window with a driver, for one test: the
// program's own window, or one built from another design.
struct ShownWindow {
    explicit ShownWindow(const WindowDesign& design = VarnolisDesign);

    std::unique_ptr<Varnolis> window;
    GameDriver driver;
};
