// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include "RuntimeError.h"

#include <QMessageBox>
#include <cstdlib>
#include <exception>

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const RuntimeError& error) {
        Fail(error.Message());
    } catch (const std::exception& error) {
        Fail(QString::fromLocal8Bit(error.what()));
    }
    return true;
}

int Application::Run(const std::function<void()>& startUp) {
    try {
        startUp();
    } catch (const RuntimeError& error) {
        Fail(error.Message());
    } catch (const std::exception& error) {
        Fail(QString::fromLocal8Bit(error.what()));
    }
    // Also when the error escaped an event handler during startUp: exit()
    // before exec() would not end the loop that has not started yet.
    if (m_failing) {
        return EXIT_FAILURE;
    }
    return exec();
}

void Application::Fail(const QString& message) {
    // Whatever goes wrong while the first error is shown is a consequence.
    if (m_failing) {
        return;
    }
    m_failing = true;
    ReportFatal(message);
    exit(EXIT_FAILURE);
}

void Application::ReportFatal(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Varnolis"),
                    QStringLiteral("Грешка по време на изпълнение"), QMessageBox::Ok);
    box.setInformativeText(message);
    box.exec();
}
