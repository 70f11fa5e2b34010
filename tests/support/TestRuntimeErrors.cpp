// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestRuntimeErrors.h"

#include "runtime/ErrorBoundary.h"

#include <QTest>

void TestRuntimeErrors::StartTest() {
    ErrorBoundary::ReportTo(
        [](const QString& message) {
            const QString failure = QStringLiteral("run-time error: %1").arg(message);
            QTest::qFail(qUtf8Printable(failure), __FILE__, __LINE__);
        },
        // The failed test ends at the step that met the error; the next
        // test, or the next row of this one, runs its handlers as usual.
        ErrorBoundary::AfterFailure::ProgramGoesOn);
}
