// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include "ErrorBoundary.h"
#include "PlatformStartGuard.h"
#include "RuntimeError.h"

#include <QMessageBox>
#include <cstdlib>

Application::Application(int& argc, char** argv)
    : Application(argc, argv, PlatformStartGuard(argc > 0 ? argv[0] : nullptr)) {}

Application::Application(int& argc, char** argv, const PlatformStartGuard& startingPlatform)
    : QApplication(argc, argv) {
    startingPlatform.RequireScreen();
    ErrorBoundary::ReportTo(&Application::ReportFatal, ErrorBoundary::AfterFailure::ProgramEnds);
}

int Application::Run(const std::function<void()>& startUp) {
    const bool started = ErrorBoundary::Run([this, &startUp] {
        InstallQtTexts();
        startUp();
    });
    // Also after an error in startUp: the loop shows its box, and ends when
    // the box is closed. Where errors are reported elsewhere, and the
    // program goes on after them, there is no box to wait for.
    if (!started && !ErrorBoundary::Failed()) {
        return EXIT_FAILURE;
    }
    return exec();
}

void Application::InstallQtTexts() {
    // Compiled in: only a broken build can miss it.
    if (!m_qtTexts.load(QStringLiteral(":/translations/qtbase_bg.qm"))) {
        throw RuntimeError(QStringLiteral("Application"), QStringLiteral("Load"),
                           QStringLiteral("преводът на текстовете на Qt липсва"));
    }
    installTranslator(&m_qtTexts);
}

void Application::EndLoop(int status) {
    QCoreApplication::exit(status);
    if (s_loopEnd != nullptr) {
        s_loopEnd(status);
    }
}

void Application::ReportFatal(const QString& message) {
    // Opened, not executed: a nested event loop, which exec() would run,
    // is not to be had in the browser. The program's own loop shows the
    // box, and closing it ends that loop.
    auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Varnolis"),
                                QStringLiteral("Грешка по време на изпълнение"), QMessageBox::Ok);
    box->setInformativeText(message);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    // The box may be the last window, and closing it must end the program
    // with the error's status, not as a closed window would.
    setQuitOnLastWindowClosed(false);
    QObject::connect(box, &QMessageBox::finished, [] { EndLoop(EXIT_FAILURE); });
    box->show();
}
