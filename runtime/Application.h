// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTranslator>
#include <functional>

class PlatformStartGuard;

// The program's top level, in Bulgarian down to Qt's own texts: its context
// menus and standard buttons speak the program's language whatever the
// user's locale. A run-time error is never lost: the error boundary reports
// one raised while the window is built, or let escape by a handler, to the
// application, which shows it in a modal message box; when the box is
// closed the program ends with status 1.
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

    // Where the event loop cannot return (in the browser, it never does),
    // what ends the program once its loop is ended with a status: the
    // target's own start-up code sets it.
    using LoopEnd = void (*)(int status);
    static void EndLoopWith(LoopEnd end) { s_loopEnd = end; }
    // Ends the event loop, and so the program, with status.
    static void EndLoop(int status);

private:
    // Opens the box that shows a fatal error to the user, without waiting:
    // closing it ends the event loop with status 1. What goes wrong while
    // it is shown is a consequence of the error and is not shown again.
    static void ReportFatal(const QString& message);

    // The guard lives until this constructor, QApplication's included, ends.
    Application(int& argc, char** argv, const PlatformStartGuard& startingPlatform);

    void InstallQtTexts();

    static inline LoopEnd s_loopEnd = nullptr;
    QTranslator m_qtTexts;
};
