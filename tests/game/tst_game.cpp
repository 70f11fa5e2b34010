// SPDX-License-Identifier: GPL-3.0-or-later
// Picking an emblem, judging a pair and starting again, as a pupil plays.
#include "tests/support/CatalogueFacts.h"
#include "tests/support/Checked.h"
#include "tests/support/ExpectedBrands.h"
#include "tests/support/Scenario.h"
#include "tests/support/ShownWindow.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;
using namespace BoxColour;

namespace {

// Two pairs matched, a wrong one judged, and one more emblem picked.
const QList<Step> SomeMatches{Brand(u"BMW"_s), Emblem(4), Check(),          Brand(u"ГАЗ"_s),
                              Emblem(13),      Check(),   Brand(u"Audi"_s), Emblem(9),
                              Check(),         Emblem(2)};

// The result is a new list, so SomeMatches stays unchanged and several rows can extend it.
// Scenarios calls this while it is being initialised, so SomeMatches has to be defined above it:
// within one file such objects are set up in order of definition.
QList<Step> After(const QList<Step>& before, const QList<Step>& steps) {
    return before + steps;
}

// clang-format off
const QList<Scenario> Scenarios{
    {.name = "check at start-up changes nothing", .steps = {Check()}, .board = {}},
    {.name = "check with an emblem but no brand changes nothing", .steps = {Emblem(3), Check()}, .board = {.picture = 3, .pickedEmblem = 3}},
    {.name = "check with a brand but no emblem changes nothing", .steps = {Brand(u"BMW"_s), Check()}, .board = {.selected = u"BMW"_s, .pickedBrand = 4}},
    {.name = "BMW with its emblem: green, gone, hidden", .steps = {Brand(u"BMW"_s), Emblem(4), Check()}, .board = {.colour = Green, .removed = {u"BMW"_s}, .pickedBrand = 4}},
    {.name = "the same by keyboard and Space", .steps = {BrandByKeys(u"BMW"_s), Emblem(4), CheckBySpace()}, .board = {.colour = Green, .removed = {u"BMW"_s}, .pickedBrand = 4}},
    {.name = "of two emblem clicks the second is judged", .steps = {Brand(u"BMW"_s), Emblem(5), Emblem(4), Check()}, .board = {.colour = Green, .removed = {u"BMW"_s}, .pickedBrand = 4}},
    {.name = "BMW with Bugatti's emblem: red, BMW stays selected", .steps = {Brand(u"BMW"_s), Emblem(5), Check()}, .board = {.colour = Red, .selected = u"BMW"_s, .pickedBrand = 4}},
    {.name = "a red box keeps its colour behind the next emblem", .steps = {Brand(u"BMW"_s), Emblem(5), Check(), Emblem(4)}, .board = {.colour = Red, .picture = 4, .selected = u"BMW"_s, .pickedBrand = 4, .pickedEmblem = 4}},
    {.name = "red, then the right emblem: green", .steps = {Brand(u"BMW"_s), Emblem(5), Check(), Emblem(4), Check()}, .board = {.colour = Green, .removed = {u"BMW"_s}, .pickedBrand = 4}},
    {.name = "after a correct pair, a new emblem alone is judged wrong", .steps = {Brand(u"BMW"_s), Emblem(4), Check(), Emblem(7), Check()}, .board = {.colour = Red, .removed = {u"BMW"_s}, .pickedBrand = 4}},
    {.name = "a new brand after a correct pair is judged as usual", .steps = {Brand(u"BMW"_s), Emblem(4), Check(), BrandByKeys(u"Chevrolet"_s), Emblem(7), Check()}, .board = {.colour = Green, .removed = {u"BMW"_s, u"Chevrolet"_s}, .pickedBrand = 7}},
    {.name = "Чисти restores the board and empties the statement", .steps = After(SomeMatches, {Clear()}), .board = {.colour = Blue, .statementEmpty = true}},
    {.name = "Чисти twice leaves the same board", .steps = After(SomeMatches, {Clear(), ClearBySpace()}), .board = {.colour = Blue, .statementEmpty = true}},
    {.name = "after Чисти a check with an emblem alone changes nothing", .steps = After(SomeMatches, {Clear(), Emblem(3), Check()}), .board = {.colour = Blue, .picture = 3, .pickedEmblem = 3, .statementEmpty = true}},
    {.name = "after Чисти Audi maps to 0 again", .steps = After(SomeMatches, {Clear(), Brand(u"Audi"_s)}), .board = {.colour = Blue, .selected = u"Audi"_s, .pickedBrand = 0, .statementEmpty = true}},
    {.name = "after Чисти Infinity maps to 25 again", .steps = After(SomeMatches, {Clear(), BrandByKeys(u"Infinity"_s)}), .board = {.colour = Blue, .selected = u"Infinity"_s, .pickedBrand = 25, .statementEmpty = true}},
};
// clang-format on

} // namespace

// Each test function, and each row of a table, builds its own ShownWindow, so no pick or removed
// brand carries over from one row to the next.
class TestGame : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this with scenarios() by the _data suffix. The column name and type must match
    // the QFETCH there.
    void scenarios_data() {
        QTest::addColumn<Scenario>("scenario");
        for (const Scenario& scenario : Scenarios) {
            QTest::newRow(scenario.name) << scenario;
        }
    }
    // The board is compared once, after the last step. A state in the middle of a sequence
    // therefore needs a row that stops there: one row ends at the red box, the next adds
    // Emblem(4), and a third adds the Check that turns it green.
    void scenarios() {
        QFETCH(Scenario, scenario);
        ShownWindow shown;
        CHECKED(shown.driver.Play(scenario.steps));
        CHECKED(shown.driver.VerifyBoard(scenario.board));
    }

    // The numbers are emblem indices, used both for the click and for looking up the expected
    // size, so both must count in the same order.
    void framedBoxTakesTheSizeOfEachEmblem_data() {
        QTest::addColumn<int>("emblem");
        QTest::newRow("the widest, Bentley") << 3;
        QTest::newRow("the tallest, Buick") << 6;
        QTest::newRow("the smallest, Aston Martin's height") << 2;
    }
    void framedBoxTakesTheSizeOfEachEmblem() {
        QFETCH(int, emblem);
        ShownWindow shown;
        CHECKED(shown.driver.Play({Emblem(emblem)}));
        // The emblem's image and the box's border of 2 pixels on each side.
        const QSize boxed = CatalogueFacts::Emblem(emblem).Size() + QSize(4, 4);
        // The border adds 2 + 2 pixels in each direction, so an emblem of 30 by 20 would need a
        // box of 34 by 24.
        QCOMPARE(shown.driver.FramedBox().size(), boxed);
        // An empty box keeps the size it had.
        CHECKED(shown.driver.Play({Brand(u"Seat"_s), Check()}));
        // Seat has index 24, which is none of the rows' emblems, so the pair is judged wrong and
        // the emblem leaves the box. This has to be established first, because with the picture
        // still there the size below would match anyway.
        QVERIFY(!shown.driver.FramedBox().HasPicture());
        QCOMPARE(shown.driver.FramedBox().size(), boxed);
    }

    // Unlike the table rows, all 26 pairs are played in one window, so the removed brands add up
    // until the list is empty.
    void wholeGameInAShuffledOrder() {
        ShownWindow shown;
        QList<int> order;
        // Each index from 0 to 25 goes in once and shuffling only reorders them, so no brand is
        // picked again after its removal.
        for (int i = 0; i < 26; ++i) {
            order << i;
        }
        // A fixed seed repeats the same order on every run with the same standard library, so a
        // failure can be reproduced.
        QRandomGenerator random(20261212);
        std::shuffle(order.begin(), order.end(), random);
        bool keyboard = false;
        for (int index : order) {
            // One index names both halves of a pair: 4 gives BMW here and the BMW emblem below.
            const QString name = ExpectedBrands::InCatalogueOrder().at(index);
            // The first pick uses the mouse, the second the keyboard and so on, 13 of each.
            const Step pick = keyboard ? BrandByKeys(name) : Brand(name);
            keyboard = !keyboard;
            CHECKED(shown.driver.Play({pick, Emblem(index), Check()}));
            // A failed comparison returns at once, so the test ends at the first pair that is not
            // green.
            QCOMPARE(shown.driver.FramedBox().BackColor(), Green);
        }
        // A correct pair does not reset the picked brand, so the index played last remains: an
        // order ending in 7 leaves 7.0.
        const ExpectedBoard finished{.colour = Green,
                                     .removed = ExpectedBrands::Sorted(),
                                     .pickedBrand = double(order.last())};
        CHECKED(shown.driver.VerifyBoard(finished));

        // Nothing is left to pick: "Провери" changes nothing.
        CHECKED(shown.driver.Play({Check(), CheckBySpace()}));
        // The same expected board as before the two extra checks, one by click and one by Space,
        // shows that neither altered it.
        CHECKED(shown.driver.VerifyBoard(finished));

        CHECKED(shown.driver.Play({Clear()}));
        // No removed brands and no picked brand are named here, so the full list must be back and
        // the last index forgotten.
        CHECKED(shown.driver.VerifyBoard({.colour = Blue, .statementEmpty = true}));
    }
};

// The generated main creates the application object before any test runs, which widgets need; that
// is why windows are built inside the tests and the static tables hold plain values only.
QTEST_MAIN(TestGame)
#include "tst_game.moc"
