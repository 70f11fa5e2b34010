// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a screen scaled to 200 %: everything twice as large, and the
// emblems drawn from their double-resolution images, pixel for pixel.
#include "catalogue/Catalogue.h"
#include "tests/support/DifferingPixels.h"
#include "tests/support/ShownWindow.h"

#include <QTest>

// Each test builds a fresh window and compares its grab, in device pixels, with expected sizes or
// image files. The expectations hold at a ratio of exactly 2, so initTestCase checks that first.
// If it fails, Qt Test runs none of the others.
class TestWindowScaled : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    void windowScalesWhole() {
        ShownWindow shown;
        const QPixmap grab = shown.window->grab();
        QCOMPARE(grab.devicePixelRatio(), 2.0);
        // In layout units this is a window of 603 by 454.
        QCOMPARE(grab.size(), QSize(1206, 908));
        // Layout stays in device-independent pixels.
        QCOMPARE(shown.driver.Emblem(0).geometry(), QRect(496, 312, 94, 47));
    }

    void emblemsAreAsSharpAsTheirDoubleImages_data() {
        QTest::addColumn<int>("emblem");
        QTest::newRow("Audi, uncovered") << 0;
        QTest::newRow("BMW") << 4;
        QTest::newRow("Ferrari") << 12;
    }
    void emblemsAreAsSharpAsTheirDoubleImages() {
        QFETCH(int, emblem);
        ShownWindow shown;
        const QImage window = shown.window->grab().toImage();
        const QImage sharp = QImage(Catalogue::Entry(qint16(emblem)).ImagePath(true))
                                 .convertToFormat(window.format());
        const QImage normal = Catalogue::Emblem(qint16(emblem), 1.0).toImage();
        QCOMPARE(sharp.size(), normal.size() * 2);
        const PictureBox& box = shown.driver.Emblem(emblem);
        // The image begins 2 layout pixels inside the box, past its sunken edge. The doubling
        // follows the mapping: a box at 496, 312 in the window has its image at 996, 628.
        const QPoint origin = box.mapTo(shown.window.get(), QPoint(2, 2)) * 2;
        QCOMPARE(DifferingPixels(window, origin, sharp), 0);
    }
};

QTEST_MAIN(TestWindowScaled)
#include "tst_window_scaled.moc"
