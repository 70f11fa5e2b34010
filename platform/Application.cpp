// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include "PlatformStartGuard.h"
#include "RuntimeError.h"

#include <QMessageBox>
#include <cstdlib>
#include <exception>

Application::Application(int& argc, char** argv)
    : Application(argc, argv, PlatformStartGuard(argc > 0 ? argv[0] : nullptr)) {}

Application::Application(int& argc, char** argv, const PlatformStartGuard& /*startingPlatform*/)
    : QApplication(argc, argv) {}

int Application::Run(const std::function<void()>& startUp) {
    // startUp is the program's own code up to the first handler: an error
    // thrown here has crossed no Qt frame.
    try {
        InstallQtTexts();
        startUp();
    } catch (const RuntimeError& error) {
        Fail(error.Message());
    } catch (const std::exception& error) {
        Fail(QString::fromLocal8Bit(error.what()));
    }
    // Also when a handler failed during startUp: exit() before exec() would
    // not end the loop that has not started yet.
    if (s_failed) {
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

void Application::Fail(const QString& message) {
    if (s_failed) {
        return;
    }
    s_failed = true;
    if (s_report) {
        s_report(message);
        return;
    }
    ReportFatal(message);
    QCoreApplication::exit(EXIT_FAILURE);
}

void Application::ReportFatal(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Varnolis"),
                    QStringLiteral("Грешка по време на изпълнение"), QMessageBox::Ok);
    box.setInformativeText(message);
    box.exec();
}
