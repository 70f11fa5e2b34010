// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it is built: every control's place, size, visibility,
// colours, stacking and focus order, and what the pupil sees of them.
#include "catalogue/Catalogue.h"
#include "tests/support/Checked.h"
#include "tests/support/DifferingPixels.h"
#include "tests/support/ExpectedBrands.h"
#include "tests/support/ShownWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// One control as the tests expect it. The table below drives controls() row by row and also gives
// the other tests their expected orders: by stackingPlace, by tabIndex, or by place on the screen.
struct Expected {
    QString name;
    // Picture2 is the one control whose parent is not the window: its (8, 16) counts from the
    // corner of Frame1.
    QRect geometry; // pixels, in the parent's client area
    bool shown;
    int tabIndex;
    // 1 is the frontmost. Picture2 has the same 11 as Frame1, which causes no clash because
    // stackingOrder() compares the window's direct children only.
    int stackingPlace;
    // controls() skips the colour check when this is invalid.
    QColor colour; // invalid: the system's
};

// The design in pixels, written out again from the design's own tables.
// clang-format off
const QList<Expected> Design{
    {u"Label1(0)"_s,   {208,   0, 273,  25}, true,   2, 35, QColor(255, 192, 128)},
    {u"Command1(0)"_s, { 24,   0,  81,  25}, true,  19, 16, QColor(128, 255, 128)},
    {u"Command1(1)"_s, {480,   0,  81,  25}, true,  20, 15, QColor(255, 128, 128)},
    {u"Frame1"_s,      {  0,  32, 161, 113}, true,  24, 11, QColor(192, 192, 255)},
    {u"Picture2"_s,    {  8,  16, 121,  73}, true,  25, 11, QColor(255, 192, 128)},
    {u"List1(0)"_s,    {  8, 296, 249,  61}, true,  21, 14, QColor()},
    {u"List1(1)"_s,    {144, 288,  97,  61}, false, 22, 13, QColor()},
    {u"List1(2)"_s,    {240, 288,  49,  61}, false, 23, 12, QColor()},
    {u"Text1(0)"_s,    {  8, 360, 577,  89}, true,   0, 34, QColor()},
    {u"Text1(1)"_s,    {152, 424, 297, 121}, false,  1, 33, QColor()},
    {u"Picture1(0)"_s, {496, 312,  94,  47}, true,   3, 32, QColor()},
    {u"Picture1(1)"_s, { 80, 152,  82,  85}, true,   4, 31, QColor()},
    {u"Picture1(2)"_s, {168,  80, 134,  41}, true,   5, 30, QColor()},
    {u"Picture1(3)"_s, {168,  32, 144,  51}, true,   6, 29, QColor()},
    {u"Picture1(4)"_s, {344, 296,  65,  64}, true,   7, 28, QColor()},
    {u"Picture1(5)"_s, { 80, 240,  82,  46}, true,   8, 27, QColor()},
    {u"Picture1(6)"_s, {408,  72,  94,  89}, true,   9, 26, QColor()},
    {u"Picture1(7)"_s, {408,  32,  94,  41}, true,  10, 25, QColor()},
    {u"Picture1(8)"_s, {264, 296,  68,  64}, true,  11, 24, QColor()},
    {u"Picture1(9)"_s, {320,  32,  89,  77}, true,  12, 23, QColor()},
    {u"Picture1(10)"_s,{248, 120,  62,  84}, true,  13, 22, QColor()},
    {u"Picture1(11)"_s,{312, 104,  99,  56}, true,  14, 21, QColor()},
    {u"Picture1(12)"_s,{168, 192,  51,  84}, true,  15, 20, QColor()},
    {u"Picture1(13)"_s,{312, 216,  85,  76}, true,  16, 19, QColor()},
    {u"Picture1(14)"_s,{168, 120,  79,  69}, true,  17, 18, QColor()},
    {u"Picture1(15)"_s,{224, 200,  84,  84}, true,  18, 17, QColor()},
    {u"Picture1(16)"_s,{408, 160,  83,  87}, true,  26, 10, QColor()},
    {u"Picture1(17)"_s,{408, 248,  74,  64}, true,  27,  9, QColor()},
    {u"Picture1(18)"_s,{504,  32, 100,  79}, true,  28,  8, QColor()},
    {u"Picture1(19)"_s,{504, 112,  94,  63}, true,  29,  7, QColor()},
    {u"Picture1(20)"_s,{504, 176,  79,  61}, true,  30,  6, QColor()},
    {u"Picture1(21)"_s,{504, 240,  51,  64}, true,  31,  5, QColor()},
    {u"Picture1(22)"_s,{312, 160,  94,  54}, true,  32,  4, QColor()},
    {u"Picture1(23)"_s,{  0, 152,  74,  64}, true,  33,  3, QColor()},
    {u"Picture1(24)"_s,{  8, 232,  60,  54}, true,  34,  2, QColor()},
    {u"Picture1(25)"_s,{408, 312,  84,  52}, true,  35,  1, QColor()},
};
// clang-format on

// The announcements made while RecordAnnouncement is Qt's update handler:
// the name of each notification as it shows.
QStringList& Announcements() {
    // Qt's update handler is a plain function pointer and can carry no state, so the record is a
    // static shared by all rows. Each row must therefore clear it first.
    static QStringList announcements;
    return announcements;
}

void RecordAnnouncement(QAccessibleEvent* event) {
    QAccessibleInterface* object = event->accessibleInterface();
    // Other accessibility events, such as focus changes, arrive here too; only a notification
    // being shown counts as something said aloud. The interface may be null and is tested before
    // its role is read.
    if (event->type() == QAccessible::ObjectShow && object != nullptr &&
        object->role() == QAccessible::Notification) {
        Announcements() << object->text(QAccessible::Name);
    }
}

QWidget* Control(const ShownWindow& shown, const QString& name) {
    // Searches all levels by object name, so it also finds Picture2 inside Frame1. An unknown name
    // gives null.
    return shown.window->findChild<QWidget*>(name);
}

// Picture boxes and buttons are asked for their own BackColor; for other controls, such as the
// heading and the frame, the colour is read from the palette's Window role.
QColor BackColourOf(QWidget* control) {
    if (auto* box = qobject_cast<PictureBox*>(control)) {
        return box->BackColor();
    }
    if (auto* button = qobject_cast<CommandButton*>(control)) {
        return button->BackColor();
    }
    return control->palette().color(QPalette::Window);
}

// The window's rendering at a point, and the control's own rendering there.
QColor WindowPixel(const ShownWindow& shown, QPoint at) {
    // Grabbing the window draws all its visible children, so the pixel belongs to whatever is in
    // front at that point.
    return shown.window->grab().toImage().pixelColor(at);
}
// Draws the control by itself, without the siblings that may cover it. The point is converted to
// the control's own coordinates: (450, 361) in the window is (42, 49) in Picture1(25), which
// starts at (408, 312).
QColor OwnPixel(QWidget* control, QPoint windowPoint) {
    const QPoint local = control->mapFrom(control->window(), windowPoint);
    return control->grab().toImage().pixelColor(local);
}

} // namespace

// Compares the built window with the Design table, then with what can be seen, clicked, focused
// and read aloud. Each test shows a fresh window, so the order of the tests does not matter; the
// one thing they share is the list behind Announcements().
class TestWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void window() {
        ShownWindow shown;
        const Form& window = *shown.window;
        QCOMPARE(window.Caption(), u"https://varnolis.example.org "
                                   u"География - марка кола,  държава, фирма производител"_s);
        QCOMPARE(window.size(), QSize(603, 454));
        // Equal minimum and maximum sizes keep the window from being resized.
        QCOMPARE(window.minimumSize(), QSize(603, 454));
        QCOMPARE(window.maximumSize(), QSize(603, 454));
        QCOMPARE(window.BackColor(), QColor(192, 192, 255));
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        // The thin, fixed frame on Windows.
        QVERIFY(flags & Qt::MSWindowsFixedSizeDialogHint);
        QVERIFY(!window.windowIcon().isNull());
        QVERIFY(!(window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)));
        // Centred on the screen.
        const QRect screen = window.screen()->availableGeometry();
        // One pixel of play allows for rounding: a window 603 wide on a screen 800 wide leaves 197
        // pixels, which cannot be split evenly.
        QVERIFY2(qAbs(window.geometry().center().x() - screen.center().x()) <= 1,
                 qPrintable(u"%1 in %2"_s.arg(window.geometry().center().x()).arg(screen.width())));
        QVERIFY(qAbs(window.geometry().center().y() - screen.center().y()) <= 1);
    }

    // Building the window leaves other windows, such as the message box of a
    // run-time error, in the application's own font.
    void applicationFontIsLeftAsItWas() {
        // Taken before the window exists, since it is the building of the window that must not
        // change it.
        const QFont before = QApplication::font();
        ShownWindow shown;
        QCOMPARE(QApplication::font(), before);
        // The window does use another font, so the comparison above would notice if that font had
        // been set for the whole application.
        QVERIFY(shown.window->font() != before);
    }

    void controls_data() {
        QTest::addColumn<Expected>("expected");
        for (const Expected& e : Design) {
            // Named after the control, so a failure says at once which one is wrong.
            QTest::newRow(qPrintable(e.name)) << e;
        }
    }
    void controls() {
        QFETCH(Expected, expected);
        ShownWindow shown;
        QWidget* control = Control(shown, expected.name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->geometry(), expected.geometry);
        // isVisible() is true only while the window itself is shown too, so this check needs a
        // window on the screen and not merely a built one.
        QCOMPARE(control->isVisible(), expected.shown);
        const QString parent = expected.name == u"Picture2" ? u"Frame1"_s : u"Varnolis"_s;
        QCOMPARE(control->parentWidget()->objectName(), parent);
        if (expected.colour.isValid()) {
            QCOMPARE(BackColourOf(control), expected.colour);
        }
        const QFont font = control->font();
        // QFontInfo names the font really in use, which may differ from the one asked for. Either
        // family is accepted, as not every machine has the first.
        QVERIFY2(QStringList({u"Times New Roman"_s, u"Liberation Serif"_s})
                     .contains(QFontInfo(font).family()),
                 qPrintable(QFontInfo(font).family()));
        QCOMPARE(font.pointSize(), 12);
        QVERIFY(!font.bold() && !font.italic() && !font.underline() && !font.strikeOut());
    }

    void captionsAndTexts() {
        ShownWindow shown;
        Varnolis& c = *shown.window;
        QCOMPARE(c.Label1(0).Caption(), u"География - марка коли, емблеми"_s);
        QVERIFY(c.Label1(0).alignment() & Qt::AlignHCenter);
        QCOMPARE(c.Command1(0).Caption(), u"Провери"_s);
        QCOMPARE(c.Command1(1).Caption(), u"Чисти"_s);
        for (qint16 i : {0, 1}) {
            QVERIFY(!c.Command1(i).isDefault());
        }
        QCOMPARE(c.Frame1.Caption(), QString());
        QCOMPARE(c.Text1(1).Text(), QString());

        // The statement of the exercise, line for line, each line ending in
        // CR LF: blanks, commas and Cyrillic letters as the exercise has them.
        const QStringList lines{
            u"Да се състави проект, чрез което се илюстрират междупредметни връзки География "
            u"и Информатика. "_s,
            u"Тема на проекта:  География - марка коли, емблеми."_s,
            u"В проекта, чрез списъчно поле да се въведат имената поне на 10 известни марки "
            u"коли подредени в азбучен ред. Пример:"_s,
            u"Audi, Alfa-Romeo, Aston Martin, Bentley, BMW, Bugatti, Buick, Chevrolet, Chrysler, "
            u"Citroen, Dacia, Daewoo, Ferrari, ГАЗ, Honda,Mercedes-Benz."_s,
            u"Да се илюстрират като графика техните емблеми. Броят на марките коли е равен на "
            u"броя емблеми."_s,
            u"При посочени от потребителя марка кола и емблема проектът да извежда адекватна "
            u"информация за верността на направения избор."_s,
            u"Да се обяснят проблемите с различните размери и формат на ползваните "
            u"изображения."_s,
            u"Съберете допълнително информация за географския район/държава, в който се "
            u"извършва производството на дадения автомобил, както и за географската "
            u"район/държава на фирмите начален собственик и текущ собственик."_s,
        };
        // The text ends in CR LF as well, so splitting it leaves one empty piece after the last
        // line; the added empty string stands for that.
        QCOMPARE(c.Text1(0).Text().split(u"\r\n"_s), lines + QStringList{QString()});
    }

    void listsAndTextBoxes() {
        ShownWindow shown;
        Varnolis& c = *shown.window;
        for (qint16 i : {0, 1, 2}) {
            ListBox& list = c.List1(i);
            QCOMPARE(list.selectionMode(), QAbstractItemView::SingleSelection);
            // Only the brand list is sorted. The two hidden lists keep the order in which they
            // were filled, so that a row in one matches the same row in the other.
            QCOMPARE(list.Sorted(), i == 0);
            QCOMPARE(list.frameWidth(), 2);
        }
        ListBox& brands = c.List1(0);
        QCOMPARE(brands.visualItemRect(brands.item(0)).height(), 19);
        // Exactly three whole rows: 57 pixels, which with the frame of 2 above and below make up
        // the list's height of 61.
        QCOMPARE(brands.viewport()->height(), 3 * 19);
        // 26 entries in three rows need the vertical bar. A horizontal bar would take its height
        // from the rows.
        QVERIFY(brands.verticalScrollBar()->isVisible());
        QVERIFY(!brands.horizontalScrollBar()->isVisible());
        for (qint16 i : {0, 1}) {
            TextBox& box = c.Text1(i);
            QCOMPARE(box.lineWrapMode(), QPlainTextEdit::WidgetWidth);
            QCOMPARE(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            QCOMPARE(box.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        }
    }

    // Every brand reads whole in the list, which neither scrolls sideways
    // nor widens its entries: each name fits its entry, less the margin
    // the style leaves on either side of an entry's text.
    void everyBrandFitsTheList() {
        ShownWindow shown;
        ListBox& brands = shown.window->List1(0);
        // Without this an empty list would pass, as the loop would have nothing to measure.
        QCOMPARE(brands.count(), 26);
        const int margin =
            brands.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &brands) + 1;
        for (int row = 0; row < brands.count(); ++row) {
            const QListWidgetItem* entry = brands.item(row);
            // The entry's width is what the frame and the vertical scroll bar leave of the list,
            // so a wider bar in another style reduces the room as well.
            const int room = brands.visualItemRect(entry).width() - 2 * margin;
            const int width = brands.fontMetrics().horizontalAdvance(entry->text());
            QVERIFY2(width <= room,
                     qPrintable(u"%1: %2 pixels, room for %3"_s.arg(
                         entry->text(), QString::number(width), QString::number(room))));
        }
    }

    void stackingOrder() {
        ShownWindow shown;
        // Qt draws later siblings in front of earlier ones.
        QList<int> places;
        // Collected along with the places, to prove that the order below was checked for every
        // control and not for a few that happened to be found.
        QStringList found;
        // children() runs from back to front and may hold objects that are not controls; those
        // match no name in the table and are passed over.
        for (QObject* child : shown.window->children()) {
            for (const Expected& e : Design) {
                if (child->objectName() == e.name) {
                    places << e.stackingPlace;
                    found << e.name;
                }
            }
        }
        // Every control of the window but Picture2, which is Frame1's.
        QStringList inWindow;
        for (const Expected& e : Design) {
            if (e.name != u"Picture2") {
                inWindow << e.name;
            }
        }
        // Both lists are sorted because only their content matters here; a control that is missing
        // or there twice makes them differ.
        found.sort();
        inWindow.sort();
        QCOMPARE(found, inWindow);
        for (int i = 1; i < places.size(); ++i) {
            // Later children are in front and smaller places are in front, so the places must fall
            // strictly: Label1(0) with 35 comes first and Picture1(25) with 1 last.
            QVERIFY2(places[i - 1] > places[i], qPrintable(QString::number(places[i])));
        }
    }

    void focusStartsInTheStatementAndTabFollowsTheDesign() {
        ShownWindow shown;
        QWidget& window = *shown.window;
        // Waits, because the focus arrives only once the window has become active, which may take
        // a few turns of the event loop.
        QTRY_COMPARE(QApplication::focusWidget(), Control(shown, u"Text1(0)"_s));
        // Every control in tab order, but the heading, the frame and the
        // hidden lists and text box, which take no focus.
        const QStringList noFocus{u"Label1(0)"_s, u"Frame1"_s, u"List1(1)"_s, u"List1(2)"_s,
                                  u"Text1(1)"_s};
        QStringList expected;
        QList<Expected> byTab = Design;
        // Sorts a copy by the tabIndex member; the empty braces stand for the default "less than".
        // With the controls that take no focus left out, Text1(0) with 0 is followed by
        // Picture1(0) with 3.
        std::ranges::sort(byTab, {}, &Expected::tabIndex);
        for (const Expected& e : byTab) {
            if (!noFocus.contains(e.name)) {
                expected << e.name;
            }
        }
        QStringList forward;
        for (int i = 0; i < expected.size(); ++i) {
            // The name is noted before the key is pressed, so the list begins with the control
            // that has the focus at the start. This also shows that Tab leaves the text box
            // instead of typing a tab into it.
            forward << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(forward, expected);
        QCOMPARE(QApplication::focusWidget()->objectName(), expected.first()); // wraps round
        QStringList backward;
        for (int i = 0; i < expected.size(); ++i) {
            // Here the key comes first: from the first control it wraps to the last one. Putting
            // each name in front of those before it gives the list in forward order again, ready
            // for the same comparison.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward.prepend(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(backward, expected);
        Q_UNUSED(window);
    }

    // Facts about what the pupil sees, read from the rendered window.
    void renderedInFront_data() {
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("behind");
        QTest::addColumn<QPoint>("at");
        // Picture1(25) reaches down to row 363 and Text1(0) begins at row 360, so they share only
        // four rows. Changing a geometry in the table can move a point out of such a narrow
        // overlap.
        QTest::newRow("Picture1(25) over the top of Text1(0)")
            << u"Picture1(25)"_s << u"Text1(0)"_s << QPoint(450, 361);
        QTest::newRow("Picture1(25) over Text1(0), its top row")
            << u"Picture1(25)"_s << u"Text1(0)"_s << QPoint(440, 360);
        QTest::newRow("Picture1(11) over the bottom of Picture1(9)")
            << u"Picture1(11)"_s << u"Picture1(9)"_s << QPoint(360, 104);
        QTest::newRow("Picture1(11) over the left of Picture1(6)")
            << u"Picture1(11)"_s << u"Picture1(6)"_s << QPoint(409, 130);
        QTest::newRow("Picture1(15) over the bottom of Picture1(10)")
            << u"Picture1(15)"_s << u"Picture1(10)"_s << QPoint(270, 201);
        QTest::newRow("Picture1(3) over the top of Picture1(2)")
            << u"Picture1(3)"_s << u"Picture1(2)"_s << QPoint(230, 81);
        // The heading covers columns 208 to 480 and the button starts at 480, so this is the only
        // column they share.
        QTest::newRow("Чисти over the heading's last column")
            << u"Command1(1)"_s << u"Label1(0)"_s << QPoint(480, 12);
    }
    void renderedInFront() {
        QFETCH(QString, front);
        QFETCH(QString, behind);
        QFETCH(QPoint, at);
        ShownWindow shown;
        QWidget* frontControl = Control(shown, front);
        QWidget* behindControl = Control(shown, behind);
        // Both controls must cover the point, or its colour would say nothing about which of them
        // is in front.
        QVERIFY(frontControl->geometry().contains(at));
        QVERIFY(behindControl->geometry().contains(at));
        const QColor own = OwnPixel(frontControl, at);
        // If both drew the same colour there, the last comparison would pass in either stacking
        // order.
        QVERIFY2(own != OwnPixel(behindControl, at), "the point cannot tell the two apart");
        QCOMPARE(WindowPixel(shown, at), own);
    }

    void pictureOneEighteenIsCutOffByOnePixel() {
        ShownWindow shown;
        QWidget* emblem = Control(shown, u"Picture1(18)"_s);
        // 504 + 100 - 1 = 603, while the window's columns run from 0 to 602.
        QCOMPARE(emblem->geometry().right(), 603);
        const QImage window = shown.window->grab().toImage();
        QCOMPARE(window.width(), 603);
        // The window ends one column before the emblem's border does.
        for (int y : {40, 70, 100}) {
            // Column 602 is the emblem's last but one. The three heights lie within its rows 32 to
            // 110, where it must be drawn right up to the window's edge.
            QCOMPARE(window.pixelColor(602, y), OwnPixel(emblem, QPoint(602, y)));
        }
    }

    void framedBoxShowsTheWidestAndTallestWhole_data() {
        QTest::addColumn<int>("emblem");
        QTest::newRow("widest, Picture1(3)") << 3;
        QTest::newRow("tallest, Picture1(6)") << 6;
    }
    void framedBoxShowsTheWidestAndTallestWhole() {
        QFETCH(int, emblem);
        ShownWindow shown;
        CHECKED(shown.driver.Play({Emblem(emblem)}));
        QWidget* frame = Control(shown, u"Frame1"_s);
        PictureBox& box = shown.driver.FramedBox();
        // The box grows with its emblem while the frame does not. From (8, 16) in a frame of 161
        // by 113, the widest emblem's box of 144 by 51 ends at column 151, and the tallest one's
        // of 94 by 89 at row 104.
        QVERIFY(frame->rect().contains(box.geometry()));
        const QImage image = Catalogue::Emblem(qint16(emblem), 1.0).toImage();
        const QImage window = shown.window->grab().toImage();
        // Skips the box's border of 2 pixels and converts through the frame to window coordinates,
        // as the picture is looked for in the grab of the whole window.
        const QPoint origin = box.mapTo(shown.window.get(), QPoint(2, 2));
        QCOMPARE(DifferingPixels(window, origin, image), 0);
    }

    void emblemsDrawnOneToOne() {
        ShownWindow shown;
        const QImage window = shown.window->grab().toImage();
        // Picture1(0) is not covered by any other control.
        const QImage image = Catalogue::Emblem(0, 1.0).toImage();
        // The place of Picture1(0) in the table plus its border of 2 pixels. A scaled or shifted
        // emblem would differ from the catalogue's image.
        const QPoint origin(496 + 2, 312 + 2);
        QCOMPARE(DifferingPixels(window, origin, image), 0);
    }

    void hiddenListsTakeNoClicks_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("receiver");
        // Each point lies in a hidden list and in the control behind it: (150, 305) is inside both
        // List1(1) and List1(0). The hidden lists stand in front in the stacking order, so if they
        // were shown they would take the click.
        QTest::newRow("under List1(1): the brand list") << QPoint(150, 305) << u"List1(0)"_s;
        QTest::newRow("under List1(2): Picture1(8)") << QPoint(270, 320) << u"Picture1(8)"_s;
    }
    void hiddenListsTakeNoClicks() {
        QFETCH(QPoint, at);
        QFETCH(QString, receiver);
        ShownWindow shown;
        QWidget& window = *shown.window;
        // Through the window, as the platform delivers a click.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        if (receiver == u"List1(0)") {
            // Which row was hit is left open; it is enough that the brand list got the click and
            // that the game looked the name up, which lifts PickedBrand from -1 to 0 or more.
            QVERIFY(shown.driver.BrandList().ListIndex() != -1);
            QVERIFY(shown.window->Game().PickedBrand >= 0);
        } else {
            QCOMPARE(shown.window->Game().PickedEmblem, qint16(8));
        }
    }

    void accessibleNames() {
        ShownWindow shown;
        Varnolis& c = *shown.window;
        const auto name = [](QWidget& w) {
            return QAccessible::queryAccessibleInterface(&w)->text(QAccessible::Name);
        };
        QCOMPARE(name(c.Command1(0)), u"Провери"_s);
        QCOMPARE(name(c.Command1(1)), u"Чисти"_s);
        // For these controls only the presence of a name is required, so its wording can change
        // without touching this test.
        QVERIFY(!name(c.List1(0)).isEmpty());
        QVERIFY(!name(c.Text1(0)).isEmpty());
        QVERIFY(!name(c.Picture2).isEmpty());
        // Numbered in reading order on the screen: by top, then by left.
        QList<Expected> emblems;
        for (const Expected& e : Design) {
            if (e.name.startsWith(u"Picture1")) {
                emblems << e;
            }
        }
        // The pair compares tops first and lefts only between equal tops. Picture1(3), (9), (7)
        // and (18) all have top 32 and so become 1 to 4 from left to right; Picture1(6) with top
        // 72 is number 5.
        std::ranges::stable_sort(emblems, {}, [](const Expected& e) {
            return std::pair(e.geometry.top(), e.geometry.left());
        });
        QCOMPARE(emblems.first().name, u"Picture1(3)"_s);
        for (int i = 0; i < 26; ++i) {
            QAccessibleInterface* emblem =
                QAccessible::queryAccessibleInterface(Control(shown, emblems[i].name));
            QCOMPARE(emblem->text(QAccessible::Name), u"Емблема %1"_s.arg(i + 1));
            const QString said =
                emblem->text(QAccessible::Name) + u' ' + emblem->text(QAccessible::Description);
            for (const QString& brand : ExpectedBrands::InCatalogueOrder()) {
                // A brand in the name or the description would give the answer away to whoever
                // listens, so the two are searched together and without regard to case.
                QVERIFY2(!said.contains(brand, Qt::CaseInsensitive), qPrintable(said));
            }
        }
    }

    // An assistive technology finds the shown controls only, in reading
    // order; the hidden lists and text box, which hold the answer, are not
    // there at all, nor is an emblem once it is hidden.
    void accessibleTreeHoldsTheShownControls() {
        ShownWindow shown;
        // Each child's name, marked where the child does not find itself.
        const auto children = [&shown] {
            // Built anew on each call, so the same lambda shows the tree before and after an
            // emblem is hidden.
            QStringList names;
            QAccessibleInterface* window =
                QAccessible::queryAccessibleInterface(shown.window.get());
            for (int i = 0; i < window->childCount(); ++i) {
                QAccessibleInterface* child = window->child(i);
                const QString name = child->object()->objectName();
                // Looks the child up again from its parent. If the index does not come back, the
                // name gets "lost " in front, and the comparison fails with a message that shows
                // which child it was.
                names << (window->indexOfChild(child) == i ? name : u"lost "_s + name);
            }
            return names;
        };
        // Every control of the window in reading order, but the hidden lists
        // and text box; Picture2 is Frame1's.
        const QStringList notThere{u"Picture2"_s, u"List1(1)"_s, u"List1(2)"_s, u"Text1(1)"_s};
        QStringList expected;
        QList<Expected> byPlace = Design;
        // Picture2 is sorted along by its place in the frame, which cannot be compared with places
        // in the window; it is dropped from the list just below.
        std::ranges::stable_sort(byPlace, {}, [](const Expected& e) {
            return std::pair(e.geometry.top(), e.geometry.left());
        });
        for (const Expected& e : byPlace) {
            if (!notThere.contains(e.name)) {
                expected << e.name;
            }
        }
        QCOMPARE(children(), expected);

        shown.driver.PickBrandWithMouse(u"BMW"_s);
        shown.driver.ClickEmblem(4);
        shown.driver.PressCheck();
        // A correct pair hides its emblem, and only that one may leave the tree; the others must
        // keep their order.
        expected.removeOne(u"Picture1(4)"_s);
        QCOMPARE(children(), expected);

        QAccessibleInterface* frame =
            QAccessible::queryAccessibleInterface(Control(shown, u"Frame1"_s));
        QCOMPARE(frame->childCount(), 1);
        QCOMPARE(frame->child(0)->object(), Control(shown, u"Picture2"_s));
    }

    // The framed box's description says what the box shows: the emblem in
    // it, by the emblem's name (its place in reading order: Picture1(6) is
    // "Емблема 5"), else the verdict its colour tells, else nothing.
    void verdictIsAnnounced_data() {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QString>("description");
        // BMW belongs to emblem 4, so 5 makes the wrong pair. The steps are only described here;
        // they run when Play() gets a driver in the test itself.
        const QList<Step> wrongPair{Brand(u"BMW"_s), Emblem(5), Check()};
        const QList<Step> rightPair{Brand(u"BMW"_s), Emblem(4), Check()};
        QTest::newRow("at start-up") << QList<Step>{} << QString();
        QTest::newRow("an emblem picked") << QList<Step>{Emblem(6)} << u"Емблема 5"_s;
        QTest::newRow("a correct pair") << rightPair << u"вярно"_s;
        QTest::newRow("a wrong pair") << wrongPair << u"грешно"_s;
        QTest::newRow("a new emblem after a correct pair")
            << rightPair + QList<Step>{Emblem(6)} << u"Емблема 5"_s;
        QTest::newRow("a new emblem after a wrong pair")
            << wrongPair + QList<Step>{Emblem(6)} << u"Емблема 5"_s;
        // The first verdict has emptied the box, so the second check has no emblem to judge, and
        // the verdict already given must stay readable.
        QTest::newRow("Провери again after a verdict")
            << wrongPair + QList<Step>{Check()} << u"грешно"_s;
        // BMW stays selected after a wrong pair, so a new emblem alone is enough for the next
        // verdict.
        QTest::newRow("wrong, a new emblem, wrong again")
            << wrongPair + QList<Step>{Emblem(6), Check()} << u"грешно"_s;
        QTest::newRow("Чисти after a pair") << wrongPair + QList<Step>{Clear()} << QString();
        QTest::newRow("Чисти with an emblem after a verdict")
            << wrongPair + QList<Step>{Emblem(6), Clear()} << QString();
    }
    void verdictIsAnnounced() {
        QFETCH(QList<Step>, steps);
        QFETCH(QString, description);
        ShownWindow shown;
        CHECKED(shown.driver.Play(steps));
        // Asked for only after the steps, so the description is the one a screen reader would find
        // when it comes to the box at that moment.
        QAccessibleInterface* box =
            QAccessible::queryAccessibleInterface(&shown.driver.FramedBox());
        QCOMPARE(box->text(QAccessible::Description), description);
    }

    // What a screen reader is told aloud as the game goes on, wherever the
    // keyboard focus is: the emblem picked, by its name, each verdict and
    // the cleared board, once each and in the order they happen. Each
    // picked(N) below is "Избрана е" and the name of Picture1(N).
    void announcements_data() {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QStringList>("said");
        const QList<Step> rightPair{Brand(u"BMW"_s), Emblem(4), Check()};
        const QList<Step> wrongPair{Brand(u"BMW"_s), Emblem(5), Check()};
        // picked(6) is a placeholder, as the emblem's name comes from a window and none exists yet
        // while the rows are made. announcements() puts the real name in.
        QTest::newRow("an emblem picked") << QList<Step>{Emblem(6)} << QStringList{u"picked(6)"_s};
        QTest::newRow("two emblems picked")
            << QList<Step>{Emblem(6), Emblem(4)} << QStringList{u"picked(6)"_s, u"picked(4)"_s};
        QTest::newRow("a right pair") << rightPair << QStringList{u"picked(4)"_s, u"вярно"_s};
        QTest::newRow("a wrong pair") << wrongPair << QStringList{u"picked(5)"_s, u"грешно"_s};
        // The same words have to be said a second time: dropping a text because it equals an
        // earlier one would leave the pupil without the second verdict.
        QTest::newRow("the same emblem after a wrong pair")
            << wrongPair + QList<Step>{Emblem(5), Check()}
            << QStringList{u"picked(5)"_s, u"грешно"_s, u"picked(5)"_s, u"грешно"_s};
        // Nothing at all is expected: neither picking a brand nor a check without an emblem makes
        // an announcement.
        QTest::newRow("Провери with no emblem picked")
            << QList<Step>{Brand(u"BMW"_s), Check()} << QStringList{};
        // The board was untouched, yet clearing it is still confirmed aloud.
        QTest::newRow("Чисти") << QList<Step>{Clear()} << QStringList{u"Дъската е изчистена"_s};
        QTest::newRow("Чисти with an emblem in the box")
            << QList<Step>{Emblem(6), Clear()}
            << QStringList{u"picked(6)"_s, u"Дъската е изчистена"_s};
    }
    void announcements() {
        QFETCH(QList<Step>, steps);
        QFETCH(QStringList, said);
        // Qt tells of changes only while its platform's accessibility is on,
        // as a screen reader turns it on.
        QPlatformAccessibility* accessibility =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        // Not every platform plugin has accessibility support; the pointer is used on the next
        // line and again in the clean-up.
        QVERIFY(accessibility != nullptr);
        accessibility->setActive(true);
        ShownWindow shown;
        for (QString& text : said) {
            if (text.startsWith(u"picked("_s)) {
                // "picked(" has seven characters, so "picked(6)" leaves "6)", and without its last
                // character "6".
                const qint16 index = qint16(text.sliced(7).chopped(1).toInt());
                text = u"Избрана е "_s + shown.window->Picture1(index).accessibleName();
            }
        }
        // Empties what an earlier row recorded. The handler goes in after the window is up, so
        // anything told while it was being built is not counted.
        Announcements().clear();
        const QAccessible::UpdateHandler before =
            QAccessible::installUpdateHandler(&RecordAnnouncement);
        // Runs on every way out, also when a failed check returns early, so the next test gets
        // back the former handler and has accessibility switched off. Both values are captured by
        // copy.
        const auto restore = qScopeGuard([before, accessibility] {
            QAccessible::installUpdateHandler(before);
            accessibility->setActive(false);
        });
        CHECKED(shown.driver.Play(steps));
        // Compares number and order as well as wording, so an announcement made twice or too late
        // fails too.
        QCOMPARE(Announcements(), said);
    }
};

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
