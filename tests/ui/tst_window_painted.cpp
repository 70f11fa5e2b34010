// SPDX-License-Identifier: GPL-3.0-or-later
// What the window paints, read pixel by pixel from its rendering at the scale
// the test runs at (CMake runs it at 100 % to 200 % in steps of 25 %, and
// the sunken edges on up to 300 %): the sunken edges scale with the window,
// whole and even on every side, and leave nothing unpainted inside them, and
// the buttons' faces show their back colours inside the style's bevel.
#include "tests/support/DifferingPixels.h"
#include "tests/support/ShownWindow.h"

#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// A sunken edge is 2 pixels of the design wide on each side.
constexpr int EdgeWidth = 2;

enum class Side { Left, Top, Right, Bottom };

QWidget& Control(const ShownWindow& shown, const QString& name) {
    auto* control = shown.window->findChild<QWidget*>(name);
    if (control == nullptr) {
        qFatal("no control %s", qPrintable(name));
    }
    return *control;
}

// The device pixels Qt gives a control in the window's rendering: its
// edges scaled and rounded to the nearest pixel boundary.
QRect DeviceRect(const QWidget& control, qreal ratio) {
    const QRectF scaled(QPointF(control.mapTo(control.window(), QPoint(0, 0))) * ratio,
                        QSizeF(control.size()) * ratio);
    return QRect(QPoint(qRound(scaled.left()), qRound(scaled.top())),
                 QPoint(qRound(scaled.right()) - 1, qRound(scaled.bottom()) - 1));
}

// The device rectangles of the shown controls that stand in front of
// control, its later siblings.
QList<QRect> InFront(const QWidget& control, qreal ratio) {
    QList<QRect> rects;
    const QObjectList& siblings = control.parentWidget()->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(&control)) + 1; i < siblings.size();
         ++i) {
        const auto* sibling = qobject_cast<const QWidget*>(siblings[i]);
        if (sibling != nullptr && sibling->isVisible()) {
            rects << DeviceRect(*sibling, ratio);
        }
    }
    return rects;
}

// The pixels of image within band pixels of its edge that differ from
// reference's.
int DifferingInBand(const QImage& image, const QImage& reference, int band) {
    int differing = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool inBand =
                x < band || y < band || x >= image.width() - band || y >= image.height() - band;
            differing += inBand && image.pixel(x, y) != reference.pixel(x, y);
        }
    }
    return differing;
}

QString Name(const QColor& colour) {
    return colour.name().mid(1);
}

} // namespace

class TestWindowPainted : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        m_ratio = qApp->devicePixelRatio();
        qInfo("device pixel ratio %g", m_ratio);
    }

    // From every point of a side inwards, but for the corners and where
    // another control stands in front: first the outer line of the edge,
    // then its inner line, together 2 pixels of the design, as many device
    // pixels on every side; then, in the middle of the side, the inside.
    void sunkenEdges_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<Side>("side");
        QTest::addColumn<QColor>("inside"); // invalid: an image or a scroll bar
        const QColor peach(255, 192, 128);
        const QColor white(Qt::white);
        const QList<std::pair<Side, QString>> sides{{Side::Left, u"left"_s},
                                                    {Side::Top, u"top"_s},
                                                    {Side::Right, u"right"_s},
                                                    {Side::Bottom, u"bottom"_s}};
        for (const auto& [side, sideName] : sides) {
            QTest::addRow("framed box, %s", qPrintable(sideName)) << u"Picture2"_s << side << peach;
            QTest::addRow("emblem 0, %s", qPrintable(sideName))
                << u"Picture1(0)"_s << side << QColor();
            const QColor textInside = side == Side::Right ? QColor() : white;
            QTest::addRow("brand list, %s", qPrintable(sideName))
                << u"List1(0)"_s << side << textInside;
            QTest::addRow("statement, %s", qPrintable(sideName))
                << u"Text1(0)"_s << side << textInside;
        }
    }
    void sunkenEdges() {
        QFETCH(QString, control);
        QFETCH(Side, side);
        QFETCH(QColor, inside);
        ShownWindow shown;
        const QWidget& widget = Control(shown, control);
        const QImage window = shown.window->grab().toImage();
        QCOMPARE(window.devicePixelRatio(), m_ratio);

        const QRect box = DeviceRect(widget, m_ratio);
        const QPalette& palette = widget.palette();
        const int edge = qRound(EdgeWidth * m_ratio);
        // The first and last points of the side, and one step inwards.
        QPoint from;
        QPoint to;
        QPoint inward;
        QColor outer = palette.color(QPalette::Dark);
        QColor inner = palette.color(QPalette::Shadow);
        switch (side) {
        case Side::Left:
            from = QPoint(box.left(), box.top() + edge);
            to = QPoint(box.left(), box.bottom() - edge);
            inward = QPoint(1, 0);
            break;
        case Side::Top:
            from = QPoint(box.left() + edge, box.top());
            to = QPoint(box.right() - edge, box.top());
            inward = QPoint(0, 1);
            break;
        case Side::Right:
            from = QPoint(box.right(), box.top() + edge);
            to = QPoint(box.right(), box.bottom() - edge);
            inward = QPoint(-1, 0);
            break;
        case Side::Bottom:
            from = QPoint(box.left() + edge, box.bottom());
            to = QPoint(box.right() - edge, box.bottom());
            inward = QPoint(0, -1);
            break;
        }
        if (side == Side::Right || side == Side::Bottom) {
            outer = palette.color(QPalette::Light);
            inner = palette.color(QPalette::Midlight);
        }
        const QList<QRect> inFront = InFront(widget, m_ratio);
        const QPoint along(inward.y() != 0 ? 1 : 0, inward.x() != 0 ? 1 : 0);
        const QPoint middle = (from + to) / 2;

        int checked = 0;
        bool insideChecked = false;
        for (QPoint at = from; at.x() <= to.x() && at.y() <= to.y(); at += along) {
            const QRect profileRect = QRect(at, at + edge * inward).normalized();
            if (std::ranges::any_of(inFront,
                                    [&](const QRect& r) { return r.intersects(profileRect); })) {
                continue;
            }
            ++checked;
            // Compared as 8-bit RGB: the palette keeps finer values.
            QList<QColor> seen;
            QStringList said;
            for (int i = 0; i <= edge; ++i) {
                seen << window.pixelColor(at + i * inward);
                said << Name(seen.last());
            }
            const QString profile =
                u"at %1, %2: %3 from the edge inwards, the edge %4 pixels of %5 then %6"_s.arg(
                    QString::number(at.x()), QString::number(at.y()), said.join(u' '),
                    QString::number(edge), Name(outer), Name(inner));
            // What lies inside may have either line's colour: a glyph's
            // pixel, say. Only in the middle, where it is known, does the
            // inside tell that the edge ends there.
            int outerRun = 0;
            while (outerRun < edge && seen[outerRun].rgb() == outer.rgb()) {
                ++outerRun;
            }
            int innerRun = 0;
            while (outerRun + innerRun < edge && seen[outerRun + innerRun].rgb() == inner.rgb()) {
                ++innerRun;
            }
            QVERIFY2(outerRun > 0 && innerRun > 0, qPrintable(profile));
            QVERIFY2(outerRun + innerRun == edge, qPrintable(profile));
            if (inside.isValid() && at == middle) {
                QVERIFY2(seen[edge].rgb() == inside.rgb(), qPrintable(profile));
                insideChecked = true;
            }
        }
        QVERIFY(insideChecked || !inside.isValid());
        // Most of every side is in view.
        QVERIFY2(checked > (to - from).manhattanLength() / 2, qPrintable(QString::number(checked)));
    }

    // With WA_OpaquePaintEvent nothing behind the box shows through: every
    // pixel inside the edge is the box's own colour.
    void framedBoxInsideIsItsBackColour() {
        ShownWindow shown;
        const QImage window = shown.window->grab().toImage();
        const int edge = qRound(EdgeWidth * m_ratio);
        const QRect inside =
            DeviceRect(Control(shown, u"Picture2"_s), m_ratio).adjusted(edge, edge, -edge, -edge);
        int other = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                other += window.pixelColor(x, y) != QColor(255, 192, 128);
            }
        }
        QCOMPARE(other, 0);
    }

    // The frame: one etched line, two-toned and unbroken, along its four
    // edges, and inside it nothing but the frame's colour around the framed
    // box.
    void frameIsAnEtchedLineAroundItsColour() {
        ShownWindow shown;
        const QWidget& frame = Control(shown, u"Frame1"_s);
        const QImage window = shown.window->grab().toImage();
        const QRect box = DeviceRect(frame, m_ratio);
        const QRect framedBox = DeviceRect(Control(shown, u"Picture2"_s), m_ratio);
        const QRgb dark = frame.palette().color(QPalette::Dark).rgb();
        const QRgb light = frame.palette().color(QPalette::Light).rgb();
        const QRgb lavender = QColor(192, 192, 255).rgb();
        const auto isLine = [&](QRgb pixel) { return pixel == dark || pixel == light; };

        // The line's width, from the middle of the top edge.
        int width = 0;
        while (width < box.height() / 2 &&
               isLine(window.pixel(box.center().x(), box.top() + width))) {
            ++width;
        }
        QVERIFY2(width >= 2 && width <= 2 * qCeil(m_ratio), qPrintable(QString::number(width)));

        const QRect inside = box.adjusted(width, width, -width, -width);
        int brokenLine = 0;
        int notLavender = 0;
        QSet<QRgb> top;
        QSet<QRgb> bottom;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QRgb pixel = window.pixel(x, y);
                if (!inside.contains(x, y)) {
                    brokenLine += !isLine(pixel);
                    (y < inside.top() ? top : bottom) << pixel;
                } else if (!framedBox.contains(x, y)) {
                    notLavender += pixel != lavender;
                }
            }
        }
        QCOMPARE(brokenLine, 0);
        QCOMPARE(notLavender, 0);
        // Etched: both tones along the top and along the bottom.
        QCOMPARE(top, QSet<QRgb>({dark, light}));
        QVERIFY(bottom.contains(dark) && bottom.contains(light));
    }

    // The face is the back colour at its left and right, beside the caption;
    // the bevel around it, with the focus mark when the button has the focus,
    // is what the style draws for a plain push button.
    void buttonFaces_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QColor>("face");
        QTest::addColumn<bool>("focused");
        QTest::newRow("Провери") << u"Command1(0)"_s << QColor(128, 255, 128) << false;
        QTest::newRow("Чисти") << u"Command1(1)"_s << QColor(255, 128, 128) << false;
        QTest::newRow("Провери, focused") << u"Command1(0)"_s << QColor(128, 255, 128) << true;
    }
    void buttonFaces() {
        QFETCH(QString, button);
        QFETCH(QColor, face);
        QFETCH(bool, focused);
        ShownWindow shown;
        auto& widget = dynamic_cast<QPushButton&>(Control(shown, button));
        QWidget& form = *shown.window;
        const QRect box = DeviceRect(widget, m_ratio);
        // What the button stands on, where its rounded corners let it show.
        widget.hide();
        QImage reference = form.grab().toImage().copy(box);
        widget.show();
        if (focused) {
            widget.setFocus(Qt::TabFocusReason);
            QVERIFY(widget.hasFocus());
        }
        const QImage rendered = form.grab().toImage().copy(box);

        const int bevel = qRound(2 * m_ratio);
        const int side = qRound(6 * m_ratio);
        int other = 0;
        for (int y = bevel; y < rendered.height() - bevel; ++y) {
            for (int x = bevel; x < rendered.width() - bevel; ++x) {
                const bool beside = x < bevel + side || x >= rendered.width() - bevel - side;
                other += beside && rendered.pixel(x, y) != face.rgb();
            }
        }
        QCOMPARE(other, 0);

        reference.setDevicePixelRatio(m_ratio);
        QStyleOptionButton option;
        option.initFrom(&widget);
        // As QPushButton describes itself: a focused auto-default button
        // shows as the default one.
        option.features = QStyleOptionButton::AutoDefaultButton;
        if (widget.isDefault()) {
            option.features |= QStyleOptionButton::DefaultButton;
        }
        option.state |= QStyle::State_Raised;
        option.text = widget.text();
        QVERIFY(bool(option.state & QStyle::State_HasFocus) == focused);
        {
            QPainter painter(&reference);
            painter.setFont(widget.font());
            widget.style()->drawControl(QStyle::CE_PushButton, &option, &painter, &widget);
        }
        QCOMPARE(DifferingInBand(rendered, reference, bevel), 0);
    }

    // A scroll bar looks the same wherever the design puts its control: in
    // the window, pixel for pixel as it draws alone, its separator line
    // from the control's text included, also where its position falls
    // between device pixels.
    void scrollBarsAsAlone_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("brand list") << u"List1(0)"_s;
        QTest::newRow("statement") << u"Text1(0)"_s;
    }
    void scrollBarsAsAlone() {
        QFETCH(QString, control);
        ShownWindow shown;
        const auto& area = dynamic_cast<const QAbstractScrollArea&>(Control(shown, control));
        QScrollBar& bar = *area.verticalScrollBar();
        QVERIFY(bar.isVisible());
        const QImage window = shown.window->grab().toImage();
        const QImage alone = bar.grab().toImage();
        const QRect box = DeviceRect(bar, m_ratio);
        // Alone, a fraction of a pixel at the end counts as a whole one.
        QVERIFY(qAbs(alone.width() - box.width()) <= 1 && qAbs(alone.height() - box.height()) <= 1);
        // The control's sunken edge lies over the bar's far ends.
        const int edge = qRound(EdgeWidth * m_ratio);
        const QRect compared = box & DeviceRect(area, m_ratio).adjusted(edge, edge, -edge, -edge);
        QCOMPARE(compared.left(), box.left());
        QCOMPARE(DifferingPixels(window, compared.topLeft(),
                                 alone.copy(compared.translated(-box.topLeft()))),
                 0);
    }

private:
    qreal m_ratio = 1.0;
};

QTEST_MAIN(TestWindowPainted)
#include "tst_window_painted.moc"
