// SPDX-License-Identifier: GPL-3.0-or-later
// Picking an emblem, judging a pair and starting again, as a pupil plays.
#include "catalogue/Catalogue.h"
#include "tests/support/CatalogueFacts.h"
#include "tests/support/ShownWindow.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The colours of the framed box as VerifyBoard() expects them: DesignColour before any verdict,
// Green after a correct pair, Red after a wrong one, Blue after "Чисти".
const QColor DesignColour(255, 192, 128);
const QColor Green(0, 255, 0);
const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);

// One step of a pupil: "brand NAME" (mouse), "key NAME" (keyboard),
// "emblem N", "check", "clear", "space-check", "space-clear".
void Play(GameDriver& driver, const QString& step) {
    const QString verb = step.section(u' ', 0, 0);
    // Takes everything after the first blank, so a brand of two words stays whole: "brand Aston
    // Martin" gives the verb "brand" and the argument "Aston Martin". For "check" the argument is
    // empty and unused.
    const QString argument = step.section(u' ', 1);
    if (verb == u"brand") {
        driver.PickBrandWithMouse(argument);
    } else if (verb == u"key") {
        driver.PickBrandWithKeyboard(argument);
    } else if (verb == u"emblem") {
        driver.ClickEmblem(argument.toInt());
    } else if (verb == u"check") {
        driver.PressCheck();
    } else if (verb == u"clear") {
        driver.PressClear();
    } else if (verb == u"space-check") {
        driver.PressWithSpace(driver.CheckButton());
    } else if (verb == u"space-clear") {
        driver.PressWithSpace(driver.ClearButton());
    } else {
        QFAIL(qPrintable(u"unknown step "_s + step));
    }
}

// What the board should look like after the steps.
struct Board {
    // The defaults are the board at start-up, so a row expecting no change can pass Board{} and
    // the others set only what differs.
    QColor colour = DesignColour;
    int picture = -1;    // the emblem the framed box shows, -1 none
    QStringList removed; // names no longer in the brand list
    QString selected;    // the selected name, empty for none
    double pickedBrand = -1;
    // Tells the starting value, the integer -1, from a looked-up brand, which is a double even
    // when its number is whole.
    bool brandIsInteger = true;
    int pickedEmblem = -1;
    // When false, scenarios() also compares the statement with the text it had before the first
    // step.
    bool statementEmpty = false;
};

// Sorts the catalogue's names with ListBox's own Collate, so that the result can be compared entry
// for entry with what the brand list shows.
QStringList SortedNames() {
    QStringList names;
    for (const CatalogueEntry& entry : Catalogue::Entries()) {
        names << entry.brandName.toString();
    }
    std::ranges::sort(
        names, [](const QString& a, const QString& b) { return ListBox::Collate(a, b) < 0; });
    return names;
}

// Gives the emblem that belongs to a name, or -1 for a name the catalogue lacks.
int IndexOf(const QString& brand) {
    for (const CatalogueEntry& entry : Catalogue::Entries()) {
        if (entry.brandName == brand) {
            return entry.emblemIndex;
        }
    }
    return -1;
}

// Compares the whole visible and internal state, not just what a step was meant to change. A
// failed check returns from this function only, so a caller with further steps still runs them,
// though the test already counts as failed.
void VerifyBoard(const ShownWindow& shown, const Board& expected) {
    const GameDriver& driver = shown.driver;
    const MatchingGame& game = shown.window->Game();
    const PictureBox& box = driver.FramedBox();
    QCOMPARE(box.BackColor(), expected.colour);
    if (expected.picture < 0) {
        QVERIFY(!box.HasPicture());
    } else {
        QVERIFY(box.HasPicture());
        const PictureBox& emblem = driver.Emblem(expected.picture);
        // Equal cache keys mean that both boxes share one pixmap; a separate pixmap with the same
        // pixels would have another key.
        QCOMPARE(box.Picture().cacheKey(), emblem.Picture().cacheKey());
        QCOMPARE(box.size(), emblem.size()); // sized to the emblem, as its own box
    }
    // The expected lists start full and lose a name and its emblem for each matched brand:
    // removing BMW takes "BMW" from the names and 4 from the emblems. What is left must match in
    // order as well as content.
    QStringList names = SortedNames();
    QList<int> shownEmblems;
    for (int i = 0; i < 26; ++i) {
        shownEmblems << i;
    }
    for (const QString& name : expected.removed) {
        names.removeOne(name);
        shownEmblems.removeOne(IndexOf(name));
    }
    QCOMPARE(driver.BrandEntries(), names);
    QCOMPARE(driver.ShownEmblems(), shownEmblems);
    QCOMPARE(driver.SelectedBrand(), expected.selected);
    QCOMPARE(game.PickedBrand.IsInteger(), expected.brandIsInteger);
    QCOMPARE(game.PickedBrand.ToDouble(), expected.pickedBrand);
    QCOMPARE(game.PickedEmblem, qint16(expected.pickedEmblem));
    QCOMPARE(driver.Statement().Text().isEmpty(), expected.statementEmpty);
}

// Builds the board after a brand was looked up. Any brand from 0 up counts as a double, so
// Picked(0, ...) is not an integer. Without an emblem both the box and PickedEmblem are -1, as
// they also are once a pair has been judged.
Board Picked(double brand, const QString& selected, int emblem = -1) {
    Board b;
    b.pickedBrand = brand;
    b.brandIsInteger = brand < 0;
    b.selected = selected;
    b.pickedEmblem = emblem;
    b.picture = emblem;
    return b;
}

} // namespace

// Lets a Board travel through a test data column and QFETCH. The macro specialises a Qt template,
// so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Board)

class TestGame : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void scenarios_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<Board>("board");

        QTest::newRow("check at start-up changes nothing") << QStringList{u"check"_s} << Board{};
        {
            Board b;
            b.picture = 3;
            b.pickedEmblem = 3;
            QTest::newRow("check with an emblem but no brand changes nothing")
                << QStringList{u"emblem 3"_s, u"check"_s} << b;
        }
        QTest::newRow("check with a brand but no emblem changes nothing")
            << QStringList{u"brand BMW"_s, u"check"_s} << Picked(4, u"BMW"_s);
        {
            // A correct pair takes the name out of the list, so nothing is selected, yet
            // PickedBrand keeps its 4. The emblem goes back to -1 and the box is empty.
            Board b = Picked(4, QString());
            b.colour = Green;
            b.removed = QStringList{u"BMW"_s};
            QTest::newRow("BMW with its emblem: green, gone, hidden")
                << QStringList{u"brand BMW"_s, u"emblem 4"_s, u"check"_s} << b;
            QTest::newRow("the same by keyboard and Space")
                << QStringList{u"key BMW"_s, u"emblem 4"_s, u"space-check"_s} << b;
            QTest::newRow("of two emblem clicks the second is judged")
                << QStringList{u"brand BMW"_s, u"emblem 5"_s, u"emblem 4"_s, u"check"_s} << b;
        }
        {
            Board b = Picked(4, u"BMW"_s);
            b.colour = Red;
            QTest::newRow("BMW with Bugatti's emblem: red, BMW stays selected")
                << QStringList{u"brand BMW"_s, u"emblem 5"_s, u"check"_s} << b;
            // The same board goes on from the wrong pair: only the picture and the picked emblem
            // change, and the colour stays Red until the next verdict.
            b.picture = 4;
            b.pickedEmblem = 4;
            QTest::newRow("a red box keeps its colour behind the next emblem")
                << QStringList{u"brand BMW"_s, u"emblem 5"_s, u"check"_s, u"emblem 4"_s} << b;
        }
        {
            Board b = Picked(4, QString());
            b.colour = Green;
            b.removed = QStringList{u"BMW"_s};
            QTest::newRow("red, then the right emblem: green")
                << QStringList{u"brand BMW"_s, u"emblem 5"_s, u"check"_s, u"emblem 4"_s, u"check"_s}
                << b;
            // PickedBrand is still 4 from the pair before, so emblem 7 is judged against 4 and
            // comes out wrong. BMW stays removed, and emblem 7 stays on the board.
            b.colour = Red;
            QTest::newRow("after a correct pair, a new emblem alone is judged wrong")
                << QStringList{u"brand BMW"_s, u"emblem 4"_s, u"check"_s, u"emblem 7"_s, u"check"_s}
                << b;
            b.colour = Green;
            b.removed << u"Chevrolet"_s;
            b.pickedBrand = 7;
            QTest::newRow("a new brand after a correct pair is judged as usual")
                << QStringList{u"brand BMW"_s,     u"emblem 4"_s, u"check"_s,
                               u"key Chevrolet"_s, u"emblem 7"_s, u"check"_s}
                << b;
        }
        {
            Board b;
            b.colour = Blue;
            b.statementEmpty = true;
            // Leaves something of each kind for "Чисти" to undo: two matched pairs (BMW with 4,
            // ГАЗ with 13), a wrong one (Audi is 0, not 9) that leaves Audi selected, and emblem 2
            // waiting in the box.
            const QStringList someMatches{
                u"brand BMW"_s, u"emblem 4"_s,   u"check"_s,    u"brand ГАЗ"_s, u"emblem 13"_s,
                u"check"_s,     u"brand Audi"_s, u"emblem 9"_s, u"check"_s,     u"emblem 2"_s};
            QTest::newRow("Чисти restores the board and empties the statement")
                << (someMatches + QStringList{u"clear"_s}) << b;
            QTest::newRow("Чисти twice leaves the same board")
                << (someMatches + QStringList{u"clear"_s, u"space-clear"_s}) << b;
            // With PickedBrand back at -1 the check gives no verdict, so the box stays Blue and
            // keeps emblem 3.
            Board picked = b;
            picked.picture = 3;
            picked.pickedEmblem = 3;
            QTest::newRow("after Чисти a check with an emblem alone changes nothing")
                << (someMatches + QStringList{u"clear"_s, u"emblem 3"_s, u"check"_s}) << picked;
            Board audi = b;
            // 0 is a valid lookup result and differs from the untouched -1 both in number and in
            // type.
            audi.pickedBrand = 0;
            audi.brandIsInteger = false;
            audi.selected = u"Audi"_s;
            QTest::newRow("after Чисти Audi maps to 0 again")
                << (someMatches + QStringList{u"clear"_s, u"brand Audi"_s}) << audi;
            Board infinity = audi;
            infinity.pickedBrand = 25;
            infinity.selected = u"Infinity"_s;
            QTest::newRow("after Чисти Infinity maps to 25 again")
                << (someMatches + QStringList{u"clear"_s, u"key Infinity"_s}) << infinity;
        }
    }

    void scenarios() {
        QFETCH(QStringList, steps);
        QFETCH(Board, board);
        ShownWindow shown;
        // Read before the first step, as the reference for the rows where the statement must
        // survive.
        const QString statement = shown.driver.Statement().Text();
        QVERIFY(!statement.isEmpty());
        for (const QString& step : steps) {
            Play(shown.driver, step);
        }
        VerifyBoard(shown, board);
        if (!board.statementEmpty) {
            QCOMPARE(shown.driver.Statement().Text(), statement);
        }
    }

    void framedBoxTakesTheSizeOfEachEmblem_data() {
        QTest::addColumn<int>("emblem");
        QTest::newRow("the widest, Bentley") << 3;
        QTest::newRow("the tallest, Buick") << 6;
        QTest::newRow("the smallest, Aston Martin's height") << 2;
    }
    void framedBoxTakesTheSizeOfEachEmblem() {
        QFETCH(int, emblem);
        ShownWindow shown;
        shown.driver.ClickEmblem(emblem);
        // The box is larger than the image by a border of 2 pixels on each side, hence 4 in width
        // and in height.
        const QSize boxed = CatalogueFacts::Emblem(emblem).Size() + QSize(4, 4);
        QCOMPARE(shown.driver.FramedBox().size(), boxed);
        // An empty box keeps the size it had.
        shown.driver.PickBrandWithMouse(u"Seat"_s);
        // Seat belongs to emblem 24, which is none of the rows' emblems, so the pair is wrong and
        // the verdict empties the box.
        shown.driver.PressCheck();
        QVERIFY(!shown.driver.FramedBox().HasPicture());
        QCOMPARE(shown.driver.FramedBox().size(), boxed);
    }

    void wholeGameInAShuffledOrder() {
        ShownWindow shown;
        QList<int> order;
        for (int i = 0; i < 26; ++i) {
            order << i;
        }
        // The fixed seed yields the same numbers on each run, so a failure can be repeated. How
        // std::shuffle uses them is up to the standard library, so another toolchain may play
        // another order.
        QRandomGenerator random(20261212);
        std::shuffle(order.begin(), order.end(), random);
        bool keyboard = false;
        for (int index : order) {
            const QString name = Catalogue::Entry(qint16(index)).brandName.toString();
            // Mouse and keyboard take turns, starting with the mouse, so both ways of picking meet
            // a list that shrinks with each pair.
            keyboard ? shown.driver.PickBrandWithKeyboard(name)
                     : shown.driver.PickBrandWithMouse(name);
            keyboard = !keyboard;
            shown.driver.ClickEmblem(index);
            shown.driver.PressCheck();
            QCOMPARE(shown.driver.FramedBox().BackColor(), Green);
        }
        // The last pair's number stays in PickedBrand although no name is left to select. With all
        // names removed, VerifyBoard() expects both the list and the emblems to be empty.
        Board finished = Picked(order.last(), QString());
        finished.colour = Green;
        finished.removed = SortedNames();
        VerifyBoard(shown, finished);

        // Nothing is left to pick: "Провери" changes nothing.
        shown.driver.PressCheck();
        shown.driver.PressWithSpace(shown.driver.CheckButton());
        VerifyBoard(shown, finished);

        shown.driver.PressClear();
        Board restored;
        restored.colour = Blue;
        restored.statementEmpty = true;
        VerifyBoard(shown, restored);
    }
};

QTEST_MAIN(TestGame)
#include "tst_game.moc"
