// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTranslator>
#include <functional>
#include <optional>

class PlatformStartGuard;

// The program's top level, in Bulgarian down to Qt's own texts: its context
// menus and standard buttons speak the program's language whatever the
// user's locale. A run-time error is never lost: one raised while
// the window is built, or let escape by a handler (ErrorBoundary::Run), is
// shown in a modal message box, and when the box is closed the program ends
// with status 1.
// Without a display to show its window on, the program ends with status 1
// and one line on standard error that names the display (PlatformStartGuard).
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    // Runs the program: installs Qt's Bulgarian texts, runs startUp (which
    // builds and shows its windows) inside the error boundary, then the
    // event loop, and returns the program's exit status.
    int Run(const std::function<void()>& startUp);

    // Shows a fatal run-time error; closing its box ends the event loop
    // with status 1. What goes wrong while the first error is shown is a
    // consequence of it and is not shown again.
    static void Fail(const QString& message);
    // True once an error is reported (within the same scope, where failures
    // are reported to a test program).
    static bool Failed();

    // Where Fail reports the error instead of the box and the end of the
    // loop: a test program, which has no user to close the box and runs
    // test after test in one event loop, makes it a failure of the test.
    // scope names the running test: an error counts as reported only while
    // it names the same one, so that each test starts with none.
    using FailureReport = std::function<void(const QString& message)>;
    using FailureScope = std::function<QString()>;
    static void ReportFailuresTo(FailureReport report, FailureScope scope);
    // Forgets the error reported, so that handlers run again.
    static void ClearFailure() { s_failedIn.reset(); }

    // Where the event loop cannot return (in the browser, it never does),
    // what ends the program once its loop is ended with a status: the
    // target's own start-up code sets it.
    using LoopEnd = void (*)(int status);
    static void EndLoopWith(LoopEnd end) { s_loopEnd = end; }
    // Ends the event loop, and so the program, with status.
    static void EndLoop(int status);

private:
    // Opens the box that shows a fatal error to the user, without waiting:
    // closing it ends the event loop with status 1.
    static void ReportFatal(const QString& message);

    // The guard lives until this constructor, QApplication's included, ends.
    Application(int& argc, char** argv, const PlatformStartGuard& startingPlatform);

    void InstallQtTexts();

    // The scope an error was reported in (empty without a scope), if any.
    static inline std::optional<QString> s_failedIn;
    static inline FailureReport s_report;
    static inline FailureScope s_scope;
    static inline LoopEnd s_loopEnd = nullptr;
    QTranslator m_qtTexts;
};
