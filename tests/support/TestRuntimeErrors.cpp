// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestRuntimeErrors.h"

#include "runtime/Application.h"

#include <QTest>

void TestRuntimeErrors::StartTest() {
    Application::ReportFailuresTo(
        [](const QString& message) {
            const QString failure = QStringLiteral("run-time error: %1").arg(message);
            QTest::qFail(qUtf8Printable(failure), __FILE__, __LINE__);
        },
        // The test function with its data row: each starts with no error.
        [] {
            return QStringLiteral("%1(%2)").arg(QLatin1String(QTest::currentTestFunction()),
                                                QLatin1String(QTest::currentDataTag()));
        });
    Application::ClearFailure();
}
