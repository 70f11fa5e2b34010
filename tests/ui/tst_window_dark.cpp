// SPDX-License-Identifier: GPL-3.0-or-later
// The window under a dark desktop theme: the application's palette is KDE's
// Breeze Dark, set before the window is built, as a platform theme hands it
// to Qt. Every text must stay readable on what it is drawn on, read from the
// painted pixels: a contrast of at least 4.5 : 1 (WCAG 2). Where the design
// fixes a back colour, the text on it is the classic black; where a control
// keeps the system's colours, text and background are both the theme's.
#include "tests/support/ShownWindow.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

const QColor DarkText(252, 252, 252);
const QColor DarkView(27, 30, 32);

// The colours of KDE's Breeze Dark scheme in the roles that Qt's KDE
// platform theme fills from it.
QPalette BreezeDark() {
    QPalette palette(QColor(49, 54, 59), QColor(42, 46, 50)); // button, window
    palette.setColor(QPalette::WindowText, DarkText);
    palette.setColor(QPalette::ButtonText, DarkText);
    palette.setColor(QPalette::Base, DarkView);
    palette.setColor(QPalette::AlternateBase, QColor(35, 38, 41));
    palette.setColor(QPalette::Text, DarkText);
    palette.setColor(QPalette::Highlight, QColor(61, 174, 233));
    palette.setColor(QPalette::HighlightedText, DarkText);
    return palette;
}

// WCAG 2 relative luminance of an sRGB colour.
double Luminance(QRgb colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

double Contrast(QRgb a, QRgb b) {
    // The list form returns values; the pair form, references to its
    // arguments.
    const auto [darker, lighter] = std::minmax({Luminance(a), Luminance(b)});
    return (lighter + 0.05) / (darker + 0.05);
}

QWidget& Control(const ShownWindow& shown, const QString& name) {
    auto* control = shown.window->findChild<QWidget*>(name);
    if (control == nullptr) {
        qFatal("no control %s", qPrintable(name));
    }
    return *control;
}

} // namespace

class TestWindowDark : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QApplication::setPalette(BreezeDark()); }

    // Each text on its background: the area (in the control's coordinates)
    // holds the text and nothing of other controls; the background is its
    // most frequent colour, the text its pixel of the highest contrast.
    void textsAreReadable_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("inViewport");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        const QColor black(Qt::black);
        // The last pixel column of the heading lies under "Чисти".
        QTest::newRow("heading") << u"Label1(0)"_s << false << QRect(0, 0, 270, 25)
                                 << QColor(255, 192, 128) << black;
        // Inside the bevel and the focus mark.
        QTest::newRow("Провери") << u"Command1(0)"_s << false << QRect(4, 4, 73, 17)
                                 << QColor(128, 255, 128) << black;
        QTest::newRow("Чисти") << u"Command1(1)"_s << false << QRect(4, 4, 73, 17)
                               << QColor(255, 128, 128) << black;
        QTest::newRow("brand list")
            << u"List1(0)"_s << true << QRect(0, 0, 200, 57) << DarkView << DarkText;
        // Below the emblem that covers the statement's top.
        QTest::newRow("statement")
            << u"Text1(0)"_s << true << QRect(0, 6, 540, 79) << DarkView << DarkText;
    }
    void textsAreReadable() {
        QFETCH(QString, control);
        QFETCH(bool, inViewport);
        QFETCH(QRect, area);
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        ShownWindow shown;
        QWidget& widget = Control(shown, control);
        const QWidget& drawnOn =
            inViewport ? *dynamic_cast<QAbstractScrollArea&>(widget).viewport() : widget;
        const QImage window = shown.window->grab().toImage();
        QCOMPARE(window.devicePixelRatio(), 1.0);
        const QRect pixels = area.translated(drawnOn.mapTo(shown.window.get(), QPoint(0, 0)));

        std::map<QRgb, int> counts;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                ++counts[window.pixel(x, y)];
            }
        }
        const QRgb painted = std::ranges::max_element(counts, {}, [](const auto& entry) {
                                 return entry.second;
                             })->first;
        const QRgb ink = std::ranges::max_element(counts, {}, [&](const auto& entry) {
                             return Contrast(entry.first, painted);
                         })->first;
        const QString seen = u"%1 on %2, %3 : 1"_s.arg(QColor(ink).name(), QColor(painted).name(),
                                                       QString::number(Contrast(ink, painted)));
        QVERIFY2(Contrast(ink, painted) >= 4.5, qPrintable(seen));
        QVERIFY2(painted == background.rgb(), qPrintable(seen));
        QVERIFY2(ink == text.rgb(), qPrintable(seen));
    }
};

QTEST_MAIN(TestWindowDark)
#include "tst_window_dark.moc"
