// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShownWindow.h"

#include <QTest>

ShownWindow::ShownWindow(const WindowDesign& design)
    : window(std::make_unique<Varnolis>(design)), driver(*window) {
    window->Show();
    if (!QTest::qWaitForWindowExposed(&*window)) {
        qFatal("the window was not shown");
    }
}
