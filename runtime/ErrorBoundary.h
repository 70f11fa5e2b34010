// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <utility>

// The one place where an exception of the program's own code stops: every
// handler the forms layer calls (the window's Load, every control array's
// Click), every slot the program connects, and the start-up run through it.
// Qt's code never sees an exception unwind through it. A run-time error is
// shown as it says; an exception of any other type, which no code of the
// program throws on purpose, is shown as a run-time error too, in Bulgarian.
// Either way the program then ends (Application::Fail).
namespace ErrorBoundary {

// Runs code and returns true if it ended normally. Returns false, running
// nothing, once a run-time error is being reported: the program is ending,
// and the events still queued run no more handlers.
bool Run(const std::function<void()>& code) noexcept;

// A slot for QObject::connect that runs slot through Run, with as many of
// the signal's arguments as slot takes (Qt tries the call with all of them,
// then fewer: hence the call's type in the declaration).
template <typename Slot> class Guarded {
public:
    explicit Guarded(Slot slot) : m_slot(std::move(slot)) {}

    template <typename... Arguments>
    auto operator()(Arguments&&... arguments) const
        -> decltype(std::declval<const Slot&>()(std::forward<Arguments>(arguments)...), void()) {
        Run([&] { m_slot(std::forward<Arguments>(arguments)...); });
    }

private:
    Slot m_slot;
};

} // namespace ErrorBoundary
