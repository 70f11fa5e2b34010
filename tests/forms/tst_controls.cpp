// SPDX-License-Identifier: GPL-3.0-or-later
// The classic controls of the forms layer: what a user can do to them and
// what code may ask of them.
#include "forms/ControlArray.h"
#include "forms/Frame.h"
#include "forms/ListBox.h"
#include "forms/PictureBox.h"
#include "runtime/RuntimeError.h"
#include "tests/support/GameDriver.h"

#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// A shown list of two entries with room to spare below them, "BMW" selected
// by a mouse click.
struct TwoEntryList {
    // Leaves the list shown with row 1 selected. The tests build on that state, and on the
    // selecting click being over before they attach a spy.
    TwoEntryList() {
        host.resize(300, 120);
        // The host owns the list as its child, so nothing here deletes it.
        list = new ListBox(&host);
        list->setObjectName(QStringLiteral("List1(0)"));
        // Set before the entries come: "BMW" is added first, yet "Audi" goes in above it, giving
        // Audi at row 0 and BMW at row 1.
        list->SetSorted(true);
        list->SetRowHeight(19);
        list->setGeometry(8, 8, 249, 80);
        list->AddItem(QStringLiteral("BMW"));
        list->AddItem(QStringLiteral("Audi"));
        host.show();
        if (!QTest::qWaitForWindowExposed(&host)) {
            // Ends the whole run: on a list that is not on the screen the gestures would prove
            // nothing.
            qFatal("the list was not shown");
        }
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(1));
    }
    // In the viewport's coordinates, which is why the mouse events go to the viewport and not to
    // the list itself.
    QPoint RowCentre(int row) const { return list->visualItemRect(list->item(row)).center(); }
    // Two rows of 19 pixels fill the top 38 of a list 80 high, so a point 5 above the viewport's
    // bottom lies under both entries.
    QPoint BelowTheEntries() const { return {40, list->viewport()->height() - 5}; }

    // Held by value: when the fixture goes at the end of a test, the window and the list in it go
    // as well.
    QWidget host;
    ListBox* list = nullptr;
};

using Gesture = std::function<void(TwoEntryList&)>;

} // namespace

// Lets a gesture be stored in a test table's column and fetched again.
Q_DECLARE_METATYPE(Gesture)

class TestControls : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Traces an insertion in sorted order: Seat; audi before it; BMW between them; then Audi,
    // which ties with audi and goes in after it. Upper case does not sort ahead of lower case
    // here.
    void sortedListInsertsAtTheAlphabeticalPlace() {
        ListBox list;
        list.SetSorted(true);
        for (const QString& name : {QStringLiteral("Seat"), QStringLiteral("audi"),
                                    QStringLiteral("BMW"), QStringLiteral("Audi")}) {
            list.AddItem(name);
        }
        QCOMPARE(list.List(0), QStringLiteral("audi"));
        // Equal under the collation: kept in the order added.
        QCOMPARE(list.List(1), QStringLiteral("Audi"));
        QCOMPARE(list.List(2), QStringLiteral("BMW"));
        QCOMPARE(list.List(3), QStringLiteral("Seat"));

        // Without SetSorted a list keeps the order of adding, so Seat stays ahead of Audi.
        ListBox unsorted;
        unsorted.AddItem(QStringLiteral("Seat"));
        unsorted.AddItem(QStringLiteral("Audi"));
        QCOMPARE(unsorted.List(0), QStringLiteral("Seat"));
    }

    // Each row is an action on a fresh fixture, written as a function so that mouse and keyboard
    // gestures of different lengths share one test. They are the ways in which a plain Qt list
    // might drop its selection or have none picked.
    void userCannotLeaveTheListWithoutASelection_data() {
        QTest::addColumn<Gesture>("gesture");
        QTest::newRow("Ctrl+click on the selected entry") << Gesture([](TwoEntryList& l) {
            QTest::mouseClick(l.list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              l.RowCentre(0));
        });
        QTest::newRow("Ctrl+Space") << Gesture(
            [](TwoEntryList& l) { QTest::keyClick(l.list, Qt::Key_Space, Qt::ControlModifier); });
        QTest::newRow("Ctrl+Shift+click") << Gesture([](TwoEntryList& l) {
            QTest::mouseClick(l.list->viewport(), Qt::LeftButton,
                              Qt::ControlModifier | Qt::ShiftModifier, l.RowCentre(0));
        });
        QTest::newRow("click below the entries") << Gesture([](TwoEntryList& l) {
            QTest::mouseClick(l.list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              l.BelowTheEntries());
        });
        QTest::newRow("Ctrl+click below the entries") << Gesture([](TwoEntryList& l) {
            QTest::mouseClick(l.list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              l.BelowTheEntries());
        });
        QTest::newRow("double click below the entries") << Gesture([](TwoEntryList& l) {
            QTest::mouseDClick(l.list->viewport(), Qt::LeftButton, Qt::NoModifier,
                               l.BelowTheEntries());
        });
        QTest::newRow("right and middle click below") << Gesture([](TwoEntryList& l) {
            QTest::mouseClick(l.list->viewport(), Qt::RightButton, Qt::NoModifier,
                              l.BelowTheEntries());
            QTest::mouseClick(l.list->viewport(), Qt::MiddleButton, Qt::NoModifier,
                              l.BelowTheEntries());
        });
        // The press lands on an entry and the release on empty space, so the selection must hold
        // through the whole drag and not just at the press.
        QTest::newRow("drag from the entry to below") << Gesture([](TwoEntryList& l) {
            QTest::mousePress(l.list->viewport(), Qt::LeftButton, Qt::NoModifier, l.RowCentre(0));
            QTest::mouseMove(l.list->viewport(), l.BelowTheEntries());
            QTest::mouseRelease(l.list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                l.BelowTheEntries());
        });
        QTest::newRow("Escape, Ctrl+A, Ctrl+arrows") << Gesture([](TwoEntryList& l) {
            QTest::keyClick(l.list, Qt::Key_Escape);
            QTest::keyClick(l.list, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(l.list, Qt::Key_Down, Qt::ControlModifier);
            QTest::keyClick(l.list, Qt::Key_Space, Qt::ControlModifier);
        });
        // Neither Audi nor BMW starts with z or q, so the search by typing finds nothing to move
        // to.
        QTest::newRow("typing a letter no entry starts with") << Gesture(
            [](TwoEntryList& l) { GameDriver::TypeText(*l.list, QStringLiteral("zq")); });
    }
    void userCannotLeaveTheListWithoutASelection() {
        QFETCH(Gesture, gesture);
        TwoEntryList fixture;
        // Makes sure there is a selection to lose; without it the last check could pass or fail
        // for another reason.
        QCOMPARE(fixture.list->ListIndex(), 1);
        // The keyboard gestures need the focus in the list.
        fixture.list->setFocus();
        gesture(fixture);
        // Asks for some selection, not for the same one: a gesture on row 0 may move it from BMW
        // to Audi.
        QVERIFY(fixture.list->ListIndex() != -1);
    }

    // As in a classic list box, the right and the middle button select
    // nothing: a context menu or a paste is not a pick.
    void onlyTheLeftButtonSelects_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("twice");
        QTest::newRow("right click") << Qt::RightButton << false;
        QTest::newRow("middle click") << Qt::MiddleButton << false;
        QTest::newRow("right double click") << Qt::RightButton << true;
        QTest::newRow("middle double click") << Qt::MiddleButton << true;
    }
    // Tries a button on the entry that is not selected, then drags with it, and ends with a left
    // click in the same place.
    void onlyTheLeftButtonSelects() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, twice);
        TwoEntryList fixture;
        // Attached after the fixture's own click on BMW, so the count starts at 0.
        QSignalSpy clicks(fixture.list, &ListBox::Click);
        QWidget* viewport = fixture.list->viewport();
        if (twice) {
            QTest::mouseDClick(viewport, button, Qt::NoModifier, fixture.RowCentre(0));
        } else {
            QTest::mouseClick(viewport, button, Qt::NoModifier, fixture.RowCentre(0));
        }
        QCOMPARE(fixture.list->ListIndex(), 1);
        // The current row is where the keyboard goes on from. It could move while the selection
        // stays, so it is checked as well.
        QCOMPARE(fixture.list->currentRow(), 1);
        // Pressed with the button still down, a left drag selects nothing
        // either.
        QTest::mousePress(viewport, button, Qt::NoModifier, fixture.RowCentre(1));
        // The drag uses the row's own button, right or middle, and goes from the selected BMW up
        // to Audi. Neither the selection nor the count of clicks may change.
        QTest::mouseMove(viewport, fixture.RowCentre(0));
        QTest::mouseRelease(viewport, button, Qt::NoModifier, fixture.RowCentre(0));
        QCOMPARE(fixture.list->ListIndex(), 1);
        QCOMPARE(clicks.count(), 0);

        // The counter-check: the left button at the same point does select, so the zero above is
        // not owed to events that missed the entry.
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, fixture.RowCentre(0));
        QCOMPARE(fixture.list->ListIndex(), 0);
        QCOMPARE(clicks.count(), 1);
    }

    // Filled again after Clear, a list shows its first entries, wherever it
    // was scrolled before, as when it was first filled.
    void clearedListShowsItsFirstEntries() {
        TwoEntryList fixture;
        ListBox& list = *fixture.list;
        // 26 entries of 19 pixels need 494 pixels of height in a list of 80, so the list has to
        // scroll.
        const auto fill = [&list] {
            for (char letter = 'A'; letter <= 'Z'; ++letter) {
                list.AddItem(QString(QLatin1Char(letter)));
            }
        };
        list.Clear();
        fill();
        // The point (5, 5) falls within the topmost visible row, so its index tells how far the
        // list is scrolled.
        QCOMPARE(list.indexAt(QPoint(5, 5)).row(), 0);
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_End);
        // About four rows fit, so with Z, row 25, at the bottom, the top row lies past 20. The
        // check is repeated for a while, since the view may scroll only when events are processed.
        QTRY_VERIFY(list.indexAt(QPoint(5, 5)).row() > 20);
        // Clearing while scrolled to the end is the case that matters: a scroll position kept from
        // before would show the refilled list from its middle or end.
        list.Clear();
        fill();
        QTRY_COMPARE(list.indexAt(QPoint(5, 5)).row(), 0);
        QCOMPARE(list.verticalScrollBar()->value(), 0);
    }

    // Keeps one running count through the whole test: two clicks by the user, none from changes to
    // the entries, then two from writing ListIndex, four in all.
    void clickIsRaisedForTheUsersSelectionsOnly() {
        TwoEntryList fixture;
        QSignalSpy clicks(fixture.list, &ListBox::Click);
        // From BMW to Audi, the first change. The Down key then goes back to BMW for the second.
        QTest::mouseClick(fixture.list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          fixture.RowCentre(0));
        QCOMPARE(clicks.count(), 1);
        fixture.list->setFocus();
        QTest::keyClick(fixture.list, Qt::Key_Down);
        QCOMPARE(clicks.count(), 2);
        QCOMPARE(fixture.list->ListIndex(), 1);

        // Code that changes the entries raises nothing.
        fixture.list->AddItem(QStringLiteral("Citroen"));
        // Citroen sorts after BMW, so BMW is still at row 1 and the next line removes the selected
        // entry itself.
        QCOMPARE(fixture.list->List(1), QStringLiteral("BMW"));
        fixture.list->RemoveItem(1);
        // The selection does not pass to a neighbour when its entry goes, and losing it this way
        // raises no Click.
        QCOMPARE(fixture.list->ListIndex(), -1);
        fixture.list->Clear();
        QCOMPARE(clicks.count(), 2);

        // Writing ListIndex raises Click when it changes the selection.
        fixture.list->AddItem(QStringLiteral("Opel"));
        // Clear left nothing selected, so this is a change from -1 to 0 and raises Click. Writing
        // 0 again changes nothing and raises none.
        fixture.list->SetListIndex(0);
        QCOMPARE(clicks.count(), 3);
        fixture.list->SetListIndex(0);
        QCOMPARE(clicks.count(), 3);
        // Taking the selection away is a change too, from 0 to -1, and counts like any other when
        // code writes it.
        fixture.list->SetListIndex(-1);
        QCOMPARE(clicks.count(), 4);
        QCOMPARE(fixture.list->ListIndex(), -1);
    }

    // The list has two entries, so 2 is the first index past the end. List also takes -1, which is
    // why its low case is -2, while for RemoveItem -1 is already wrong.
    void failedOperationRaisesARunTimeError_data() {
        QTest::addColumn<std::function<void(ListBox&)>>("operation");
        QTest::addColumn<QString>("operationName");
        QTest::addColumn<QString>("badValue");
        QTest::newRow("List past the end")
            << std::function<void(ListBox&)>([](ListBox& l) { l.List(2); })
            << QStringLiteral("List") << QStringLiteral("2");
        QTest::newRow("List below -1")
            << std::function<void(ListBox&)>([](ListBox& l) { l.List(-2); })
            << QStringLiteral("List") << QStringLiteral("-2");
        QTest::newRow("RemoveItem -1")
            << std::function<void(ListBox&)>([](ListBox& l) { l.RemoveItem(-1); })
            << QStringLiteral("RemoveItem") << QStringLiteral("-1");
        QTest::newRow("RemoveItem past the end")
            << std::function<void(ListBox&)>([](ListBox& l) { l.RemoveItem(30); })
            << QStringLiteral("RemoveItem") << QStringLiteral("30");
        QTest::newRow("ListIndex past the end")
            << std::function<void(ListBox&)>([](ListBox& l) { l.SetListIndex(2); })
            << QStringLiteral("ListIndex") << QStringLiteral("2");
    }
    // Runs each operation on a list that is never shown, and checks that the error names the
    // control, the operation and the value, and that the entries are as before.
    void failedOperationRaisesARunTimeError() {
        QFETCH(std::function<void(ListBox&)>, operation);
        QFETCH(QString, operationName);
        QFETCH(QString, badValue);
        ListBox list;
        // The error takes the control's name from here: the message for RemoveItem has to contain
        // "List1(0).RemoveItem".
        list.setObjectName(QStringLiteral("List1(0)"));
        list.AddItem(QStringLiteral("Audi"));
        list.AddItem(QStringLiteral("BMW"));
        try {
            operation(list);
            // Reached when the operation returns normally; QFAIL then records the failure and
            // leaves the test.
            QFAIL("no run-time error");
        } catch (const RuntimeError& error) {
            QVERIFY2(error.Message().contains(QStringLiteral("List1(0).") + operationName),
                     qPrintable(error.Message()));
            QVERIFY2(error.Message().contains(badValue), qPrintable(error.Message()));
        }
        // A refused operation must not have done part of its work: both entries are still there.
        QCOMPARE(list.ListCount(), 2);
    }

    // ListIndex is -1 while nothing is selected, so List(ListIndex()) gives an empty text then
    // instead of an error. That holds for an empty list and for a filled one.
    void listOfMinusOneIsTheEmptyText() {
        ListBox list;
        QCOMPARE(list.List(-1), QString());
        list.AddItem(QStringLiteral("Audi"));
        QCOMPARE(list.List(-1), QString());
    }

    // An error for a missing member has no control to take a name from, so the array makes it from
    // its own name and the index asked for.
    void controlArrayNamesAMissingMember() {
        QWidget host;
        ControlArray<ListBox> lists(QStringLiteral("List1"));
        lists.Load(0, &host);
        // Load names the member after the array and its index, the form that run-time errors show,
        // and puts it in the container given.
        QCOMPARE(lists(0).objectName(), QStringLiteral("List1(0)"));
        QCOMPARE(lists(0).parentWidget(), &host);
        try {
            lists.Item(3);
            QFAIL("no run-time error");
        } catch (const RuntimeError& error) {
            QVERIFY2(error.Message().contains(QStringLiteral("List1(3)")),
                     qPrintable(error.Message()));
        }
        // Members come in the order of their Index, without gaps.
        QVERIFY_THROWS_EXCEPTION(RuntimeError, lists.Load(0, &host));
        // With only member 0 there, loading 2 would leave a gap at 1.
        QVERIFY_THROWS_EXCEPTION(RuntimeError, lists.Load(2, &host));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, lists.Item(-1));
    }

    // The container owns each member; the array only names them.
    void controlArrayMembersGoWithTheirContainer() {
        ControlArray<PictureBox> pictures(QStringLiteral("Picture1"));
        // On the heap, so that the test can destroy the container while the array lives on.
        auto host = std::make_unique<QWidget>();
        // A QPointer turns null when its object is deleted, which makes it possible to ask after
        // the member without touching freed memory.
        QPointer<PictureBox> member = &pictures.Load(0, host.get());
        // Deletes the window and, with it, the picture box that is its child.
        host.reset();
        QVERIFY(member.isNull());
        try {
            // The array was told nothing of the deletion, yet has to answer with an error naming
            // the member and not with a reference to a deleted control.
            pictures.Item(0);
            QFAIL("no run-time error");
        } catch (const RuntimeError& error) {
            QVERIFY2(error.Message().contains(QStringLiteral("Picture1(0)")),
                     qPrintable(error.Message()));
        }
        // A member with no container would have no owner.
        QVERIFY_THROWS_EXCEPTION(RuntimeError, pictures.Load(1, nullptr));
    }

    // One handler serves the whole array and learns from its argument which member was clicked.
    void controlArrayHandlerReceivesTheIndex() {
        QWidget host;
        ControlArray<PictureBox> pictures(QStringLiteral("Picture1"));
        for (qint16 i = 0; i < 3; ++i) {
            // Boxes 40 wide, placed 50 apart, cover 0 to 39, 50 to 89 and 100 to 139, so none lies
            // over another.
            pictures.Load(i, &host).setGeometry(i * 50, 0, 40, 40);
        }
        QList<qint16> received;
        pictures.OnClick([&received](qint16 index) { received << index; });
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTest::mouseClick(&pictures(2), Qt::LeftButton);
        QTest::mouseClick(&pictures(0), Qt::LeftButton);
        // Clicked in the order 2, 0, against the order of loading, so that a handler given a
        // running count instead of the index would fail. The parentheses keep the comma in the
        // braces from splitting the macro's arguments.
        QCOMPARE(received, (QList<qint16>{2, 0}));
    }

    void pictureBoxClickIsALeftPressAndReleaseInside_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("releaseAt");
        QTest::addColumn<int>("clicks");
        QTest::newRow("left, inside") << Qt::LeftButton << QPoint(10, 10) << 1;
        // The box is 40 wide, so x = 80 lies outside it: moving off before letting go takes the
        // click back.
        QTest::newRow("left, released outside") << Qt::LeftButton << QPoint(80, 10) << 0;
        QTest::newRow("right") << Qt::RightButton << QPoint(10, 10) << 0;
        QTest::newRow("middle") << Qt::MiddleButton << QPoint(10, 10) << 0;
    }
    // Press and release are sent apart, both to the box, so that the release can fall elsewhere
    // than the press.
    void pictureBoxClickIsALeftPressAndReleaseInside() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, releaseAt);
        QFETCH(int, clicks);
        QWidget host;
        host.resize(200, 100);
        auto* box = new PictureBox(&host);
        box->setGeometry(0, 0, 40, 40);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QSignalSpy spy(box, &PictureBox::Click);
        QTest::mousePress(box, button, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(box, button, Qt::NoModifier, releaseAt);
        QCOMPARE(spy.count(), clicks);
    }

    // Goes through the sizes first, then through the painted pixels. The border takes 2 pixels on
    // each side, and both halves of the test rest on that.
    void pictureBoxAutoSizeAndBorder() {
        QWidget host;
        auto* box = new PictureBox(&host);
        box->setGeometry(0, 0, 121, 73);
        QPixmap picture(20, 10);
        picture.fill(Qt::black);
        box->SetBackColor(QColor(255, 192, 128));
        box->SetPicture(picture);
        QCOMPARE(box->size(), QSize(121, 73)); // AutoSize is off
        box->SetAutoSize(true);
        // 20 + 2 * 2 = 24 wide and 10 + 2 * 2 = 14 high. Turning AutoSize on fits the box to the
        // picture it already has.
        QCOMPARE(box->size(), QSize(24, 14));
        box->SetPicture(QPixmap());
        QCOMPARE(box->size(), QSize(24, 14)); // no picture: keeps its size

        QPixmap doubleResolution(40, 20);
        // 40 x 20 pixels at ratio 2 measure 20 x 10 in the layout, so the box comes to 24 x 14
        // again and not to 44 x 24.
        doubleResolution.setDevicePixelRatio(2.0);
        box->SetPicture(doubleResolution);
        QCOMPARE(box->size(), QSize(24, 14));

        box->resize(30, 20);
        // Off before the picture is set, or the box would shrink back to 24 x 14 and leave no back
        // colour to look at beside the picture.
        box->SetAutoSize(false);
        box->SetPicture(picture);
        const QImage image = box->grab().toImage();
        QCOMPARE(image.pixelColor(2, 2), QColor(Qt::black));       // picture at 2, 2
        // The picture starts at 2, 2 and is 20 x 10, so it ends at 21, 11; the pixel at 22, 12 is
        // the first one diagonally past it.
        QCOMPARE(image.pixelColor(21, 11), QColor(Qt::black));     // its last pixel
        QCOMPARE(image.pixelColor(22, 12), QColor(255, 192, 128)); // back colour beside it
        QVERIFY(image.pixelColor(1, 1) != QColor(255, 192, 128));  // border
        // In a box of 30 x 20 the lower right border begins at 28, 18.
        QVERIFY(image.pixelColor(28, 18) != QColor(255, 192, 128));
    }

    // Without a caption the etched line runs along the top edge; with one it
    // runs through the middle of the caption's text and stops beside it.
    void frameCaptionStandsInTheLine() {
        Frame frame;
        frame.resize(160, 60);
        const QRgb lavender = qRgb(192, 192, 255);
        frame.SetBackColor(lavender);
        // Read after the back colour is set, so that it is the shade in the palette the frame has
        // when it is drawn.
        const QRgb dark = frame.palette().color(QPalette::Dark).rgb();
        // Draws the frame anew at each call, so the same helper shows it before and after the
        // caption is set.
        const auto row = [&frame](int y) {
            const QImage image = frame.grab().toImage();
            QList<QRgb> pixels;
            for (int x = 0; x < image.width(); ++x) {
                pixels << image.pixel(x, y);
            }
            return pixels;
        };
        // All but one of the 160 pixels in the top row are dark: the line runs along the edge.
        QCOMPARE(row(0).count(dark), 159);

        frame.SetCaption(QStringLiteral("Рамка"));
        QCOMPARE(frame.Caption(), QStringLiteral("Рамка"));
        const QFontMetrics metrics = frame.fontMetrics();
        // With a caption the top row is back colour from end to end, as the line has moved down to
        // the middle of the text.
        QCOMPARE(row(0).count(lavender), 160);
        const QList<QRgb> line = row(metrics.height() / 2);
        // The text starts at 6 and has 4 pixels of space after it. With a text 40 wide, textEnd is
        // 6 + 40 + 4 = 50, the line has to be dark at 1 and at 51, and no pixel from 6 to 49 may
        // be.
        const int textEnd = 6 + metrics.horizontalAdvance(QStringLiteral("Рамка")) + 4;
        QCOMPARE(line[1], dark);
        QCOMPARE(line[textEnd + 1], dark);
        QVERIFY(!line.mid(6, textEnd - 6).contains(dark));
        const QImage image = frame.grab().toImage().copy(6, 0, textEnd - 6, metrics.height());
        int text = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The comparison adds 1 for each pixel that is not back colour.
                text += image.pixel(x, y) != lavender;
            }
        }
        // The gap in the line must hold drawn text and not be merely blank. A low bound is enough,
        // since the exact count depends on the font.
        QVERIFY(text > 20);
    }
};

// Widgets need an application object, which this main makes before the tests run.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
