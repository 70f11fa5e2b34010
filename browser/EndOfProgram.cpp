// SPDX-License-Identifier: GPL-3.0-or-later
// In the browser the program's event loop never returns: it runs on after
// main has returned, until the page goes. When the program ends its loop
// with a status (closing the box of a run-time error ends it with 1), the
// program itself ends here with that status, and the page says that it
// stopped.
#include "runtime/Application.h"

#include <QCoreApplication>
#include <cstdlib>

namespace {

void EndProgramWithTheLoop() {
    Application::EndLoopWith([](int status) { std::exit(status); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(EndProgramWithTheLoop)
