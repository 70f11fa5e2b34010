// SPDX-License-Identifier: GPL-3.0-or-later
// The window under the desktop's theme: no theme at all (Fusion's own
// colours), GNOME's Adwaita-dark as Qt's GTK 3 theme hands it over, and KDE's
// Breeze Dark, each set as the application's palette before the window is
// built, as a platform theme sets it. Every text must stay readable on what
// it is drawn on, read from the painted pixels: a contrast of at least
// 4.5 : 1 (WCAG 2), the selected brand included, with the keyboard focus in
// the list and elsewhere. Where the design fixes a back colour, the text on
// it is the classic black; where a control keeps the system's colours, text
// and background are both the theme's.
#include "tests/support/ShownWindow.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

const QColor DarkText(252, 252, 252);
const QColor DarkView(27, 30, 32);

enum class Theme { None, AdwaitaDark, BreezeDark };

} // namespace

// Declared before anything uses it as a test's column: a later declaration
// would specialize a template the compiler may already have instantiated.
Q_DECLARE_METATYPE(Theme)

namespace {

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

// The colours that Qt 6.4's GTK 3 platform theme hands over under
// GTK_THEME=Adwaita:dark, in every colour group (read from
// QApplication::palette() in such a session).
QPalette AdwaitaDark() {
    const QColor window(0x32, 0x32, 0x32);
    const QColor text(0xf0, 0xf0, 0xf0);
    QPalette palette(window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    palette.setColor(QPalette::AlternateBase, QColor(0x2b, 0x2b, 0x2b));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    palette.setColor(QPalette::HighlightedText, text);
    return palette;
}

QPalette PaletteOf(Theme theme) {
    switch (theme) {
    case Theme::AdwaitaDark:
        return AdwaitaDark();
    case Theme::BreezeDark:
        return BreezeDark();
    case Theme::None:
        break;
    }
    return QApplication::style()->standardPalette();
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
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    // Each text on its background: the area (in the control's coordinates)
    // holds the text and nothing of other controls; the background is its
    // most frequent colour, the text its pixel of the highest contrast.
    void textsAreReadable_data() {
        QTest::addColumn<Theme>("theme");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("inViewport");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<bool>("selected"); // the list's first entry, "Alfa-Romeo"
        QTest::addColumn<bool>("focusInList");
        const std::pair<Theme, const char*> themes[] = {
            {Theme::None, "no theme"},
            {Theme::AdwaitaDark, "Adwaita-dark"},
            {Theme::BreezeDark, "Breeze Dark"},
        };
        for (const auto& [theme, name] : themes) {
            // The last pixel column of the heading lies under "Чисти".
            QTest::addRow("%s: heading", name)
                << theme << u"Label1(0)"_s << false << QRect(0, 0, 270, 25) << false << false;
            // Inside the bevel and the focus mark.
            QTest::addRow("%s: Провери", name)
                << theme << u"Command1(0)"_s << false << QRect(4, 4, 73, 17) << false << false;
            QTest::addRow("%s: Чисти", name)
                << theme << u"Command1(1)"_s << false << QRect(4, 4, 73, 17) << false << false;
            QTest::addRow("%s: brand list", name)
                << theme << u"List1(0)"_s << true << QRect(0, 0, 200, 57) << false << false;
            // Inside the entry, clear of the focus mark at its edge.
            QTest::addRow("%s: selected brand, list focused", name)
                << theme << u"List1(0)"_s << true << QRect(2, 2, 150, 15) << true << true;
            QTest::addRow("%s: selected brand, focus elsewhere", name)
                << theme << u"List1(0)"_s << true << QRect(2, 2, 150, 15) << true << false;
            // Below the emblem that covers the statement's top.
            QTest::addRow("%s: statement", name)
                << theme << u"Text1(0)"_s << true << QRect(0, 6, 540, 79) << false << false;
        }
    }
    void textsAreReadable() {
        QFETCH(Theme, theme);
        QFETCH(QString, control);
        QFETCH(bool, inViewport);
        QFETCH(QRect, area);
        QFETCH(bool, selected);
        QFETCH(bool, focusInList);
        QApplication::setPalette(PaletteOf(theme));
        ShownWindow shown;
        QWidget& widget = Control(shown, control);
        if (selected) {
            // Picked with the mouse, which puts the focus in the list.
            shown.driver.PickBrandWithMouse(u"Alfa-Romeo"_s);
            if (!focusInList) {
                Control(shown, u"Command1(0)"_s).setFocus();
            }
            QTRY_COMPARE(widget.hasFocus(), focusInList);
        }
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
        // The theme's own text colour, the design's black on its colours.
        const QPalette palette = PaletteOf(theme);
        const bool designColours = !inViewport;
        const QColor text = designColours ? QColor(Qt::black)
                            : selected    ? palette.color(QPalette::HighlightedText)
                                          : palette.color(QPalette::Text);
        // (Fusion's focus mark tints the current entry, its text included.)
        if (!focusInList) {
            QVERIFY2(ink == text.rgb(), qPrintable(seen));
        }
        if (inViewport && !selected) {
            QVERIFY2(painted == palette.color(QPalette::Base).rgb(), qPrintable(seen));
        }
    }
};

QTEST_MAIN(TestWindowDark)
#include "tst_window_dark.moc"
