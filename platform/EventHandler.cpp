// SPDX-License-Identifier: GPL-3.0-or-later
#include "EventHandler.h"

#include "Application.h"
#include "RuntimeError.h"

#include <exception>

void EventHandler::Call(const std::function<void()>& handler) noexcept {
    // Once an error is being reported the program is ending: events still
    // queued run no more handlers.
    if (Application::Failed()) {
        return;
    }
    try {
        handler();
    } catch (const RuntimeError& error) {
        Application::Fail(error.Message());
    } catch (const std::exception& error) {
        Application::Fail(QString::fromLocal8Bit(error.what()));
    }
}
