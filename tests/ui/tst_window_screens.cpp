// SPDX-License-Identifier: GPL-3.0-or-later
// The emblems follow the scale of the screen the window is on: moved from a
// plain screen to one scaled by 2 they come from their double-resolution
// images, and back; and so they do when the scale of the screen changes
// under the window, as when the user sets another display scale while the
// game runs. Runs on an offscreen platform with two such screens.
#include "catalogue/Catalogue.h"
#include "tests/support/Checked.h"
#include "tests/support/ShownWindow.h"

#include <QAccessible>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

namespace {

// The design's pixels per inch: a screen at that logical DPI is at 100 %.
constexpr int PlainDpi = 96;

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

// The offscreen platform's configuration, read and replaced through its
// native interface as its own tests do.
QPlatformNativeInterface& Platform() {
    return *QGuiApplication::platformNativeInterface();
}

QJsonObject Configuration() {
    using Get = QJsonObject (*)(QPlatformNativeInterface*);
    const auto get =
        reinterpret_cast<Get>(Platform().nativeResourceForIntegration("configuration"));
    return get(&Platform());
}

void Configure(const QJsonObject& configuration) {
    using Set = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    const auto set =
        reinterpret_cast<Set>(Platform().nativeResourceForIntegration("setConfiguration"));
    set(configuration, &Platform());
}

// Sets the logical DPI of the named screen, as a user's new display scale
// reaches Qt on Windows and X11 (96 for 100 %), and waits until Qt has told
// the screen of it.
void SetScreenDpi(const QString& name, int dpi) {
    QJsonObject configuration = Configuration();
    QJsonArray screens = configuration[u"screens"].toArray();
    bool changed = false;
    for (qsizetype i = 0; i < screens.size(); ++i) {
        QJsonObject screen = screens[i].toObject();
        if (screen[u"name"].toString() == name && screen[u"logicalDpi"].toInt(PlainDpi) != dpi) {
            screen[u"logicalDpi"] = dpi;
            screens[i] = screen;
            changed = true;
        }
    }
    if (!changed) {
        return;
    }
    configuration[u"screens"] = screens;
    QSignalSpy told(ScreenNamed(name), &QScreen::logicalDotsPerInchChanged);
    Configure(configuration);
    QVERIFY(told.wait());
}

// Every emblem as a screen of this device pixel ratio wants it, and the
// framed box showing the same image as emblem 4, picked before.
void VerifyEmblemsFor(const ShownWindow& shown, qreal ratio) {
    for (int index : {0, 4, 25}) {
        const QPixmap expected = Catalogue::Emblem(qint16(index), ratio);
        const QPixmap shownPicture = shown.driver.Emblem(index).Picture();
        QCOMPARE(shownPicture.devicePixelRatio(), expected.devicePixelRatio());
        QCOMPARE(shownPicture.toImage(), expected.toImage());
    }
    const QPixmap framed = shown.driver.FramedBox().Picture();
    QCOMPARE(framed.cacheKey(), shown.driver.Emblem(4).Picture().cacheKey());
    QCOMPARE(shown.driver.FramedBox().size(), shown.driver.Emblem(4).size());
}

} // namespace

class TestWindowScreens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(ScreenNamed(QStringLiteral("plain")) && ScreenNamed(QStringLiteral("doubled")),
                 "the offscreen platform was not given the two screens");
    }

    void cleanup() { SetScreenDpi(QStringLiteral("plain"), PlainDpi); }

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
        // The framed box still shows the emblem picked, now as the screen
        // wants it.
        CHECKED(VerifyEmblemsFor(shown, ScreenNamed(second)->devicePixelRatio()));
        // A screen reader is still told which emblem it is.
        QCOMPARE(QAccessible::queryAccessibleInterface(&shown.driver.FramedBox())
                     ->text(QAccessible::Description),
                 QStringLiteral("Емблема 24"));
    }

    // The window stays on its screen while the screen's scale changes.
    void emblemsFollowTheScaleOfTheirScreen_data() {
        QTest::addColumn<int>("firstDpi");
        QTest::addColumn<int>("secondDpi");
        QTest::newRow("100 % to 200 %") << 96 << 192;
        QTest::newRow("200 % to 100 %") << 192 << 96;
        QTest::newRow("100 % to 125 %") << 96 << 120;
    }
    void emblemsFollowTheScaleOfTheirScreen() {
        QFETCH(int, firstDpi);
        QFETCH(int, secondDpi);
        const QString plain = QStringLiteral("plain");
        CHECKED(SetScreenDpi(plain, firstDpi));
        ShownWindow shown;
        Varnolis& window = *shown.window;
        MoveTo(window, ScreenNamed(plain));
        const qreal firstRatio = qreal(firstDpi) / PlainDpi;
        QCOMPARE(window.devicePixelRatioF(), firstRatio);
        shown.driver.ClickEmblem(4);
        CHECKED(VerifyEmblemsFor(shown, firstRatio));

        CHECKED(SetScreenDpi(plain, secondDpi));
        QCOMPARE(window.screen(), ScreenNamed(plain));
        const qreal secondRatio = qreal(secondDpi) / PlainDpi;
        QCOMPARE(window.devicePixelRatioF(), secondRatio);
        CHECKED(VerifyEmblemsFor(shown, secondRatio));
    }
};

QTEST_MAIN(TestWindowScreens)
#include "tst_window_screens.moc"
