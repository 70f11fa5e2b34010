// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErrorBoundary.h"

#include "Application.h"
#include "RuntimeError.h"

#include <exception>

bool ErrorBoundary::Run(const std::function<void()>& code) noexcept {
    if (Application::Failed()) {
        return false;
    }
    try {
        code();
        return true;
    } catch (const RuntimeError& error) {
        Application::Fail(error.Message());
    } catch (const std::exception& error) {
        Application::Fail(RuntimeError::Unexpected(QString::fromLocal8Bit(error.what())));
    } catch (...) {
        Application::Fail(RuntimeError::Unexpected(QString()));
    }
    return false;
}
