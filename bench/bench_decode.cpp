// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding the catalogue: the 26 emblems from their compiled-in JPEG data to
// pictures, as the window does while it is built, at both resolutions.
#include "catalogue/Catalogue.h"

#include <QTest>

class BenchDecode : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decode_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("single resolution") << 1.0;
        QTest::newRow("double resolution") << 2.0;
    }
    void decode() {
        QFETCH(qreal, ratio);
        QBENCHMARK {
            for (const CatalogueEntry& entry : Catalogue::Entries()) {
                QVERIFY(!Catalogue::Emblem(entry.emblemIndex, ratio).isNull());
            }
        }
    }
};

QTEST_MAIN(BenchDecode)
#include "bench_decode.moc"
