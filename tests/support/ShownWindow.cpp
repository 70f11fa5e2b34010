// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownWindow.h"

#include <QTest>

ShownWindow::ShownWindow() : window(std::make_unique<VarnolisWindow>()), driver(*window) {
    window->Show();
    if (!QTest::qWaitForWindowExposed(&window->Window())) {
        qFatal("the window was not shown");
    }
}
