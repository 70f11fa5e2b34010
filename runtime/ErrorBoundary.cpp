// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErrorBoundary.h"

#include "RuntimeError.h"

#include <QtGlobal>
#include <exception>
#include <optional>

namespace {

// The boundaries' state: one user-interface thread runs them all.
struct State {
    // How many boundaries the running code is in.
    int depth = 0;
    // A failure caught inside another boundary, for the outermost to report.
    std::optional<QString> held;
    // Set once a failure ended the program.
    bool ended = false;
    ErrorBoundary::Report report;
    ErrorBoundary::AfterFailure after = ErrorBoundary::AfterFailure::ProgramEnds;
};

State& Boundaries() {
    static State state;
    return state;
}

// Thrown by Raise to stop the code around a failed handler. It unwinds the
// program's own code only, from a control operation to the boundary around
// the handler that called it, which catches it.
struct HandlerStopped {};

void Hold(const QString& message) {
    State& state = Boundaries();
    if (!state.held) {
        state.held = message;
    }
}

void ReportHeld() {
    State& state = Boundaries();
    const QString message = *std::exchange(state.held, std::nullopt);
    if (state.after == ErrorBoundary::AfterFailure::ProgramEnds) {
        state.ended = true;
    }
    if (state.report) {
        state.report(message);
    } else {
        qCritical("%s", qUtf8Printable(message));
    }
}

} // namespace

void ErrorBoundary::ReportTo(Report report, AfterFailure after) {
    State& state = Boundaries();
    state.report = std::move(report);
    state.after = after;
    // A program that goes on after a failure runs its handlers again.
    if (after == AfterFailure::ProgramGoesOn) {
        state.ended = false;
    }
}

bool ErrorBoundary::Run(const std::function<void()>& code) noexcept {
    State& state = Boundaries();
    if (state.ended || state.held) {
        return false;
    }
    bool ended = false;
    ++state.depth;
    try {
        code();
        ended = true;
    } catch (const HandlerStopped&) {
        // The failure that stopped it is held already.
    } catch (const RuntimeError& error) {
        Hold(error.Message());
    } catch (const std::exception& error) {
        Hold(RuntimeError::Unexpected(QString::fromLocal8Bit(error.what())));
    } catch (...) {
        Hold(RuntimeError::Unexpected(QString()));
    }
    --state.depth;
    const bool failed = state.held.has_value();
    if (failed && state.depth == 0) {
        ReportHeld();
    }
    return ended && !failed;
}

bool ErrorBoundary::Raise(const std::function<void()>& code) {
    if (Run(code)) {
        return true;
    }
    if (Boundaries().depth > 0) {
        throw HandlerStopped();
    }
    return false;
}

bool ErrorBoundary::Failed() {
    return Boundaries().ended;
}
