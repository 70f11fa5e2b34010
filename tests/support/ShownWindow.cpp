// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownWindow.h"

#include <QTest>

ShownWindow::ShownWindow() : window(std::make_unique<Varnolis>()), driver(*window) {
    window->Show();
    if (!QTest::qWaitForWindowExposed(&*window)) {
        qFatal("the window was not shown");
    }
}
