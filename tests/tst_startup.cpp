// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and the brand lookup, played through the real window.
#include "tests/support/ExpectedBrands.h"
#include "tests/support/ShownWindow.h"

#include <QTest>

namespace {

// Rows shared by the mouse and the keyboard lookup. The number is the brand's place in the
// catalogue, not its row in the sorted list: Audi is third in the list but has 0. The column names
// must match the QFETCH names in both tests.
void AddLookupRows() {
    QTest::addColumn<QString>("brand");
    QTest::addColumn<double>("emblemIndex");
    QTest::newRow("Audi, first in the catalogue, third in the list")
        << QStringLiteral("Audi") << 0.0;
    QTest::newRow("Alfa-Romeo, first in the list") << QStringLiteral("Alfa-Romeo") << 1.0;
    QTest::newRow("BMW") << QStringLiteral("BMW") << 4.0;
    QTest::newRow("ГАЗ in Cyrillic, last in the list") << QStringLiteral("ГАЗ") << 13.0;
    QTest::newRow("Mercedes-Benz") << QStringLiteral("Mercedes-Benz") << 15.0;
    QTest::newRow("Volkswagen") << QStringLiteral("Volkswagen") << 16.0;
    QTest::newRow("Infinity, last in the catalogue") << QStringLiteral("Infinity") << 25.0;
}

} // namespace

// Checks the board as it first appears, then the way from a selection in the brand list to the
// game's PickedBrand. The lookup tests each show a window of their own, so no pick carries over
// from one row to the next; the sort order is tested on a bare ListBox.
class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void boardAfterStartUp() {
        ShownWindow shown;
        const Varnolis& controls = *shown.window;
        QCOMPARE(shown.driver.BrandEntries(), ExpectedBrands::Sorted());
        QCOMPARE(controls.List1(0).ListIndex(), -1);

        // List1(2) holds the numbers "0" to "25" as text, in step with the names in List1(1): row
        // 13 is "ГАЗ" in the one and "13" in the other. Sorting either list would break that
        // pairing.
        QStringList indexTexts;
        for (int i = 0; i < controls.List1(2).ListCount(); ++i) {
            indexTexts << controls.List1(2).List(i);
        }
        QStringList expected;
        for (int i = 0; i < 26; ++i) {
            expected << QString::number(i);
        }
        QCOMPARE(indexTexts, expected);

        QCOMPARE(controls.List1(1).ListCount(), 26);
        QCOMPARE(controls.List1(1).List(0), QStringLiteral("Audi"));
        QCOMPARE(controls.List1(1).List(13), QStringLiteral("ГАЗ"));
        QVERIFY(!controls.Picture2.HasPicture());
        QVERIFY(controls.Picture2.AutoSize());
        QCOMPARE(shown.driver.ShownEmblems().size(), 26);

        const MatchingGame& game = shown.window->Game();
        // The type is checked beside the value, because a lookup stores a double and only the
        // untouched starting value is an integer.
        QVERIFY(game.PickedBrand.IsInteger());
        QVERIFY(game.PickedBrand == -1);
        QCOMPARE(game.PickedEmblem, qint16(-1));
    }

    void sortOrderIgnoresTheUserLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("Bulgarian") << QStringLiteral("bg_BG");
        QTest::newRow("Russian") << QStringLiteral("ru_RU");
        QTest::newRow("German") << QStringLiteral("de_DE");
        QTest::newRow("C") << QStringLiteral("C");
    }
    void sortOrderIgnoresTheUserLocale() {
        QFETCH(QString, locale);
        // A default-constructed QLocale is a copy of the current default, kept here to put it
        // back.
        const QLocale before;
        // Set before the list exists, so a sort that took the default locale, whether on
        // construction or on adding, would show it in the order.
        QLocale::setDefault(QLocale(locale));
        ListBox list;
        // Sorting is turned on while the list is still empty, so each AddItem below has to find
        // the entry's place by itself.
        list.SetSorted(true);
        // Added in an order that is neither sorted nor reversed.
        for (const QString& name : {QStringLiteral("ГАЗ"), QStringLiteral("bmw"),
                                    QStringLiteral("Audi"), QStringLiteral("Aston Martin"),
                                    QStringLiteral("BMX"), QStringLiteral("Alfa-Romeo")}) {
            list.AddItem(name);
        }
        // Restored before the comparison, since a failing QCOMPARE returns at once and would leave
        // the foreign locale to the tests that follow.
        QLocale::setDefault(before);
        QStringList order;
        for (int i = 0; i < list.ListCount(); ++i) {
            order << list.List(i);
        }
        // "bmw" before "BMX" shows that case does not decide: by character code the capital B
        // would come first. The brackets around the list keep its commas from splitting the
        // macro's arguments.
        QCOMPARE(order, (QStringList{QStringLiteral("Alfa-Romeo"), QStringLiteral("Aston Martin"),
                                     QStringLiteral("Audi"), QStringLiteral("bmw"),
                                     QStringLiteral("BMX"), QStringLiteral("ГАЗ")}));
    }

    void lookupWithTheMouse_data() { AddLookupRows(); }
    void lookupWithTheMouse() {
        QFETCH(QString, brand);
        QFETCH(double, emblemIndex);
        ShownWindow shown;
        // The emblem is picked first, so the last check can show that looking up a brand leaves
        // PickedEmblem at 7.
        shown.driver.ClickEmblem(7);
        shown.driver.PickBrandWithMouse(brand);
        const MatchingGame& game = shown.window->Game();
        QCOMPARE(shown.driver.SelectedBrand(), brand);
        QVERIFY(game.PickedBrand.IsDouble());
        QCOMPARE(game.PickedBrand.ToDouble(), emblemIndex);
        QCOMPARE(game.PickedEmblem, qint16(7));
    }

    void lookupWithTheKeyboard_data() { AddLookupRows(); }
    void lookupWithTheKeyboard() {
        QFETCH(QString, brand);
        QFETCH(double, emblemIndex);
        ShownWindow shown;
        shown.driver.PickBrandWithKeyboard(brand);
        QCOMPARE(shown.driver.SelectedBrand(), brand);
        QCOMPARE(shown.window->Game().PickedBrand.ToDouble(), emblemIndex);
        // No emblem was clicked here: picking a brand by keyboard must not set one on its way
        // through the list.
        QCOMPARE(shown.window->Game().PickedEmblem, qint16(-1));
    }

    void keysThatSelect_data() {
        // Key names separated by blanks, pressed in turn; a word that is not one of the four names
        // known below is typed as text.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("brand");
        QTest::addColumn<double>("emblemIndex");
        QTest::newRow("Home") << QStringLiteral("Home") << QStringLiteral("Alfa-Romeo") << 1.0;
        QTest::newRow("End") << QStringLiteral("End") << QStringLiteral("ГАЗ") << 13.0;
        QTest::newRow("Down with nothing selected takes the first")
            << QStringLiteral("Down") << QStringLiteral("Alfa-Romeo") << 1.0;
        // As in a classic list box: the last entry of the page shown.
        QTest::newRow("Page Down from the top")
            << QStringLiteral("Home PageDown") << QStringLiteral("Audi") << 0.0;
        QTest::newRow("typing a letter") << QStringLiteral("t") << QStringLiteral("Toyota") << 19.0;
        QTest::newRow("typing a Cyrillic letter")
            << QStringLiteral("г") << QStringLiteral("ГАЗ") << 13.0;
    }
    void keysThatSelect() {
        QFETCH(QString, keys);
        QFETCH(QString, brand);
        QFETCH(double, emblemIndex);
        ShownWindow shown;
        ListBox& list = shown.driver.BrandList();
        list.setFocus(Qt::TabFocusReason);
        for (const QString& key : keys.split(u' ')) {
            if (key == QStringLiteral("Home")) {
                QTest::keyClick(&list, Qt::Key_Home);
            } else if (key == QStringLiteral("End")) {
                QTest::keyClick(&list, Qt::Key_End);
            } else if (key == QStringLiteral("Down")) {
                QTest::keyClick(&list, Qt::Key_Down);
            } else if (key == QStringLiteral("PageDown")) {
                // The list shows three rows, so from row 0 this lands on row 2, which is Audi.
                QTest::keyClick(&list, Qt::Key_PageDown);
            } else {
                GameDriver::TypeText(list, key);
            }
        }
        QCOMPARE(shown.driver.SelectedBrand(), brand);
        QCOMPARE(shown.window->Game().PickedBrand.ToDouble(), emblemIndex);
    }

    void secondPickReplacesTheFirst() {
        ShownWindow shown;
        // Stays the picked emblem through all three brand picks that follow, as the last line
        // checks.
        shown.driver.ClickEmblem(2);
        shown.driver.PickBrandWithMouse(QStringLiteral("BMW"));
        shown.driver.PickBrandWithKeyboard(QStringLiteral("Seat"));
        QCOMPARE(shown.window->Game().PickedBrand.ToDouble(), 24.0);
        shown.driver.PickBrandWithMouse(QStringLiteral("Audi"));
        QCOMPARE(shown.window->Game().PickedBrand.ToDouble(), 0.0);
        QCOMPARE(shown.window->Game().PickedEmblem, qint16(2));
    }

    void clickWithNothingSelectedChangesNothing() {
        ShownWindow shown;
        shown.driver.PickBrandWithMouse(QStringLiteral("Opel"));
        // Writing -1 from code raises the list's Click with nothing selected.
        shown.driver.BrandList().SetListIndex(-1);
        // Makes sure the selection really went, so that the 18 below is a value kept from Opel and
        // not the result of a write without effect.
        QCOMPARE(shown.driver.BrandList().ListIndex(), -1);
        QCOMPARE(shown.window->Game().PickedBrand.ToDouble(), 18.0);
    }

    void clicksOfTheHiddenListsChangeNothing_data() {
        // The column's type must be the one QFETCH asks for, hence the qint16 casts in the rows.
        QTest::addColumn<qint16>("index");
        QTest::newRow("master list") << qint16(1);
        QTest::newRow("index list") << qint16(2);
    }
    void clicksOfTheHiddenListsChangeNothing() {
        QFETCH(qint16, index);
        ShownWindow shown;
        const MatchingGame& game = shown.window->Game();
        // Writing ListIndex from code raises the hidden list's Click.
        shown.window->List1(index).SetListIndex(3);
        // Nothing has been picked in the brand list yet, so a hidden list's Click that reached the
        // lookup would replace the integer -1.
        QVERIFY(game.PickedBrand.IsInteger());
        QVERIFY(game.PickedBrand == -1);
        shown.driver.PickBrandWithMouse(QStringLiteral("Lexus"));
        // Even with the hidden lists' own selections pointing elsewhere.
        shown.window->List1(index).SetListIndex(5);
        // Lexus is 20; a lookup that followed the hidden list's new selection would have replaced
        // it.
        QCOMPARE(game.PickedBrand.ToDouble(), 20.0);
        QCOMPARE(game.PickedEmblem, qint16(-1));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
