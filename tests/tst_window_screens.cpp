// SPDX-License-Identifier: GPL-3.0-or-later
// The emblems follow the screen the window is on: moved from a plain screen
// to one scaled by 2 they come from their double-resolution images, and back.
// Runs on an offscreen platform with two such screens.
#include "catalogue/Catalogue.h"
#include "tests/support/ShownWindow.h"

#include <QAccessible>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

QScreen* ScreenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            return screen;
        }
    }
    return nullptr;
}

// Moves the window as the platform does when the user drags it across.
void MoveTo(Varnolis& window, QScreen* screen) {
    window.windowHandle()->setScreen(screen);
    QTRY_COMPARE(window.devicePixelRatioF(), screen->devicePixelRatio());
}

} // namespace

class TestWindowScreens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(ScreenNamed(QStringLiteral("plain")) && ScreenNamed(QStringLiteral("doubled")),
                 "the offscreen platform was not given the two screens");
    }

    void emblemsFollowTheScreen_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("plain to doubled") << QStringLiteral("plain") << QStringLiteral("doubled");
        QTest::newRow("doubled to plain") << QStringLiteral("doubled") << QStringLiteral("plain");
    }
    void emblemsFollowTheScreen() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        ShownWindow shown;
        Varnolis& window = *shown.window;
        MoveTo(window, ScreenNamed(first));
        shown.driver.ClickEmblem(4);

        MoveTo(window, ScreenNamed(second));
        const qreal ratio = ScreenNamed(second)->devicePixelRatio();
        for (int index : {0, 4, 25}) {
            const QPixmap expected = Catalogue::Emblem(qint16(index), ratio);
            const QPixmap shownPicture = shown.driver.Emblem(index).Picture();
            QCOMPARE(shownPicture.devicePixelRatio(), expected.devicePixelRatio());
            QCOMPARE(shownPicture.toImage(), expected.toImage());
        }
        // The framed box still shows the emblem picked, now as the screen wants it.
        const QPixmap framed = shown.driver.FramedBox().Picture();
        QCOMPARE(framed.cacheKey(), shown.driver.Emblem(4).Picture().cacheKey());
        QCOMPARE(shown.driver.FramedBox().size(), shown.driver.Emblem(4).size());
        // A screen reader is still told which emblem it is.
        QCOMPARE(QAccessible::queryAccessibleInterface(&shown.driver.FramedBox())
                     ->text(QAccessible::Description),
                 QStringLiteral("Емблема 24"));
    }
};

QTEST_MAIN(TestWindowScreens)
#include "tst_window_screens.moc"
