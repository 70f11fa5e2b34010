// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// The one place where the forms layer calls the game: the window's Load and
// the Click of every control array. A run-time error that a handler lets
// escape is caught right here, inside the slot that Qt called, so that no
// exception ever unwinds through Qt's code; it is then shown and the program
// ends (Application::Fail).
namespace EventHandler {

void Call(const std::function<void()>& handler) noexcept;

} // namespace EventHandler
