// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>

// Calls a helper that checks with QVERIFY or QCOMPARE. A failed check there
// returns only from the helper; CHECKED returns from the test function too,
// so that the test stops at its first failure.
#define CHECKED(call)                                                                              \
    do {                                                                                           \
        call;                                                                                      \
        if (QTest::currentTestFailed()) {                                                          \
            return;                                                                                \
        }                                                                                          \
    } while (false)
