// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <utility>

// The one place where an exception of the program's own code stops: every
// handler the forms layer calls (the window's Load, every control array's
// Click), every slot the program connects, and the start-up run through it.
// Qt's code never sees an exception unwind through it. A run-time error is
// reported as it says; an exception of any other type, which no code of the
// program throws on purpose, is reported as a run-time error too, in
// Bulgarian.
//
// Boundaries nest: code run inside one may run another, directly (start-up
// shows the window, whose Load runs in a boundary of its own) or through
// Qt (a handler writes a list's ListIndex, which raises the list's Click).
// A failure is reported once, by the outermost boundary, when the code in
// it has stopped: the inner boundary holds it, and where the forms layer
// raised the inner handler (Raise), the code around it stops there too,
// running no further step.
namespace ErrorBoundary {

// What becomes of the program once a failure is reported.
enum class AfterFailure {
    // It ends: no boundary runs anything any more, so that the events
    // still queued run no more handlers.
    ProgramEnds,
    // It goes on, and the next handler runs as usual.
    ProgramGoesOn,
};

using Report = std::function<void(const QString& message)>;

// Where failures are reported from now on, and what becomes of the
// program then. The program's top level shows them to the user (and
// ends); a test program fails the running test (and goes on). Until it is
// given, a failure is written to standard error, and the program ends.
void ReportTo(Report report, AfterFailure after);

// Runs code in a boundary and returns true if it ended normally. Returns
// false, running nothing, once a failure ended the program or while one is
// held for the boundary around.
bool Run(const std::function<void()>& code) noexcept;

// How the forms layer raises a handler from within a control operation:
// runs code (the handler, or the emission of a signal whose slots are
// guarded) in a boundary. Returns true if it ended normally. If it failed
// inside another boundary, the code around stops: an exception of the
// boundary's own unwinds it, through the program's code only, to the
// boundary around, which reports the failure. Otherwise returns false.
bool Raise(const std::function<void()>& code);

// True once a failure has ended the program.
bool Failed();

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
