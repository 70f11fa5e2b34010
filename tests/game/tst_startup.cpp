// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and the brand lookup, played through the real window.
#include "tests/support/Checked.h"
#include "tests/support/ExpectedBrands.h"
#include "tests/support/Scenario.h"
#include "tests/support/ShownWindow.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// One brand and the number its lookup must give. scenarios_data() turns each entry into two rows,
// one for the mouse and one for the keyboard.
struct Lookup {
    const char* name;
    QString brand;
    // The brand's place in the catalogue, not in the sorted list: Audi stands third in the list,
    // yet its number is 0. It is a double because the lookup yields one.
    double emblemIndex;
};

// Each picked with the mouse, after an emblem, and with the keyboard.
// clang-format off
const QList<Lookup> Lookups{
    {.name = "Audi, first in the catalogue, third in the list", .brand = u"Audi"_s, .emblemIndex = 0},
    {.name = "Alfa-Romeo, first in the list", .brand = u"Alfa-Romeo"_s, .emblemIndex = 1},
    {.name = "BMW", .brand = u"BMW"_s, .emblemIndex = 4},
    {.name = "ГАЗ in Cyrillic, last in the list", .brand = u"ГАЗ"_s, .emblemIndex = 13},
    {.name = "Mercedes-Benz", .brand = u"Mercedes-Benz"_s, .emblemIndex = 15},
    {.name = "Volkswagen", .brand = u"Volkswagen"_s, .emblemIndex = 16},
    {.name = "Infinity, last in the catalogue", .brand = u"Infinity"_s, .emblemIndex = 25},
};

// Expected numbers are catalogue places, so Home selects the first list entry, Alfa-Romeo, and
// gives 1. The Page Down row depends on the height of the list: starting from the top it ends on
// the third entry, Audi, which means that a page shows three entries. Changing the list's size or
// font can change that row.
const QList<Scenario> Scenarios{
    {.name = "Home", .steps = {Key(Qt::Key_Home)}, .board = {.selected = u"Alfa-Romeo"_s, .pickedBrand = 1}},
    {.name = "End", .steps = {Key(Qt::Key_End)}, .board = {.selected = u"ГАЗ"_s, .pickedBrand = 13}},
    {.name = "Down with nothing selected takes the first", .steps = {Key(Qt::Key_Down)}, .board = {.selected = u"Alfa-Romeo"_s, .pickedBrand = 1}},
    // As in a classic list box: the last entry of the page shown.
    {.name = "Page Down from the top", .steps = {Key(Qt::Key_Home), Key(Qt::Key_PageDown)}, .board = {.selected = u"Audi"_s, .pickedBrand = 0}},
    {.name = "typing a letter", .steps = {Typed(u"t"_s)}, .board = {.selected = u"Toyota"_s, .pickedBrand = 19}},
    {.name = "typing a Cyrillic letter", .steps = {Typed(u"г"_s)}, .board = {.selected = u"ГАЗ"_s, .pickedBrand = 13}},
    {.name = "a second pick replaces the first, the emblem stays", .steps = {Emblem(2), Brand(u"BMW"_s), BrandByKeys(u"Seat"_s)}, .board = {.picture = 2, .selected = u"Seat"_s, .pickedBrand = 24, .pickedEmblem = 2}},
    {.name = "a third pick replaces the second", .steps = {Emblem(2), Brand(u"BMW"_s), BrandByKeys(u"Seat"_s), Brand(u"Audi"_s)}, .board = {.picture = 2, .selected = u"Audi"_s, .pickedBrand = 0, .pickedEmblem = 2}},
    // Writing -1 from code raises the brand list's Click with nothing selected.
    {.name = "a Click with nothing selected changes nothing", .steps = {Brand(u"Opel"_s), ListIndexFromCode(0, -1)}, .board = {.pickedBrand = 18}},
    // Writing ListIndex from code raises the hidden list's Click.
    {.name = "a Click of the master list changes nothing", .steps = {ListIndexFromCode(1, 3)}, .board = {}},
    {.name = "a Click of the index list changes nothing", .steps = {ListIndexFromCode(2, 3)}, .board = {}},
    {.name = "nor after a pick, its selection elsewhere: master list", .steps = {ListIndexFromCode(1, 3), Brand(u"Lexus"_s), ListIndexFromCode(1, 5)}, .board = {.selected = u"Lexus"_s, .pickedBrand = 20}},
    {.name = "nor after a pick, its selection elsewhere: index list", .steps = {ListIndexFromCode(2, 3), Brand(u"Lexus"_s), ListIndexFromCode(2, 5)}, .board = {.selected = u"Lexus"_s, .pickedBrand = 20}},
};
// clang-format on

} // namespace

// The tables run through the real window, one fresh window per row, while the sorting test needs
// only a list box of its own.
class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An empty expected board stands for the state before any input. The lists behind the brand
    // list are then read directly.
    void boardAfterStartUp() {
        ShownWindow shown;
        CHECKED(shown.driver.VerifyBoard({}));
        const Varnolis& window = *shown.window;
        // -1 means that no entry is selected.
        QCOMPARE(window.List1(0).ListIndex(), -1);
        // The master list has to keep catalogue order, unlike the sorted brand list, because a
        // name's place in it leads to the entry at the same place in the index list.
        QCOMPARE(GameDriver::Entries(window.List1(1)), ExpectedBrands::InCatalogueOrder());
        QStringList indexTexts;
        // The index list holds text, "0" to "25", and a lookup converts the text it finds into the
        // picked number.
        for (int i = 0; i < 26; ++i) {
            indexTexts << QString::number(i);
        }
        QCOMPARE(GameDriver::Entries(window.List1(2)), indexTexts);
        QVERIFY(window.Picture2.AutoSize());
    }

    // Only the default locale differs between the rows; the expected order is the same for all of
    // them.
    void sortOrderIgnoresTheUserLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("Bulgarian") << QStringLiteral("bg_BG");
        QTest::newRow("Russian") << QStringLiteral("ru_RU");
        QTest::newRow("German") << QStringLiteral("de_DE");
        QTest::newRow("C") << QStringLiteral("C");
    }
    void sortOrderIgnoresTheUserLocale() {
        QFETCH(QString, locale);
        // A default-constructed QLocale is a copy of the current default, kept here so that it can
        // be put back.
        const QLocale before;
        // Set before the list exists, so that the locale is in force both when the list is built
        // and when names are inserted.
        QLocale::setDefault(QLocale(locale));
        ListBox list;
        list.SetSorted(true);
        // Added in an order that is neither sorted nor reversed.
        for (const QString& name : {QStringLiteral("ГАЗ"), QStringLiteral("bmw"),
                                    QStringLiteral("Audi"), QStringLiteral("Aston Martin"),
                                    QStringLiteral("BMX"), QStringLiteral("Alfa-Romeo")}) {
            list.AddItem(name);
        }
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave the changed locale to the tests that follow.
        QLocale::setDefault(before);
        // Letter case is ignored: "bmw" precedes "BMX" because w comes before x, whereas comparing
        // character codes would put the capital B first. The Cyrillic name follows the Latin ones.
        QCOMPARE(GameDriver::Entries(list),
                 (QStringList{QStringLiteral("Alfa-Romeo"), QStringLiteral("Aston Martin"),
                              QStringLiteral("Audi"), QStringLiteral("bmw"), QStringLiteral("BMX"),
                              QStringLiteral("ГАЗ")}));
    }

    void scenarios_data() {
        QTest::addColumn<Scenario>("scenario");
        // Seven lookups give 14 rows, and the 13 scenarios below bring the table to 27.
        for (const Lookup& lookup : Lookups) {
            // Emblem 7 belongs to none of the brands in Lookups, so a brand number mistaken for
            // the emblem number would show up. The row also proves that picking a brand leaves the
            // picture in place. addRow builds its label in printf style, giving "mouse: BMW".
            QTest::addRow("mouse: %s", lookup.name) << Scenario{
                .steps = {Emblem(7), Brand(lookup.brand)},
                .board = {.picture = 7,
                          .selected = lookup.brand,
                          .pickedBrand = lookup.emblemIndex,
                          .pickedEmblem = 7},
            };
            // No emblem is picked here, so the lookup must work without one and the box must stay
            // empty.
            QTest::addRow("keyboard: %s", lookup.name) << Scenario{
                .steps = {BrandByKeys(lookup.brand)},
                .board = {.selected = lookup.brand, .pickedBrand = lookup.emblemIndex},
            };
        }
        for (const Scenario& scenario : Scenarios) {
            QTest::newRow(scenario.name) << scenario;
        }
    }
    // Only the board after the last step is compared, so in the rows with several picks the
    // earlier ones matter just for what they leave behind.
    void scenarios() {
        QFETCH(Scenario, scenario);
        ShownWindow shown;
        CHECKED(shown.driver.Play(scenario.steps));
        CHECKED(shown.driver.VerifyBoard(scenario.board));
    }
};

// The moc output included below is required because the Q_OBJECT class is defined in a source file
// rather than a header.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
