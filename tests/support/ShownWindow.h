// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/GameDriver.h"
#include "ui/Varnolis.h"

#include <memory>

// A freshly built and shown window with a driver, for one test.
struct ShownWindow {
    ShownWindow();

    std::unique_ptr<Varnolis> window;
    GameDriver driver;
};
