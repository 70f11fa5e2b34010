// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <functional>

// The program's top level. A run-time error that escapes a handler never
// crosses the event loop unreported: it is shown in a modal message box and
// the event loop ends with a non-zero status.
class Application : public QApplication {
    Q_OBJECT

public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs the program: startUp (which builds and shows its windows), then the
    // event loop, and returns the program's exit status. A run-time error in
    // startUp is shown like one in a handler, and the loop never starts.
    int Run(const std::function<void()>& startUp);

    // Shows a fatal error to the user and waits until the box is closed.
    static void ReportFatal(const QString& message);

private:
    void Fail(const QString& message);

    bool m_failing = false;
};
