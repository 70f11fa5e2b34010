// SPDX-License-Identifier: GPL-3.0-or-later
// The game's handlers on a small set of controls of their own, for what the
// window's fixed catalogue cannot show: equal names in the master list, names
// the master list does not hold, an empty master list, and a Click of the
// master list or the index list while the brand list holds a selection that
// the game has not looked up.
#include "forms/CommandButton.h"
#include "forms/ControlArray.h"
#include "forms/ListBox.h"
#include "forms/PictureBox.h"
#include "forms/TextBox.h"
#include "game/MatchingGame.h"
#include "runtime/ErrorBoundary.h"
#include "tests/support/Checked.h"
#include "tests/support/GameDriver.h"

#include <QTest>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint16 MasterList = 1;
constexpr qint16 IndexList = 2;

// The controls the game works on, side by side in one shown widget, with one
// emblem picture per name of the master list. Unlike the window, it shows
// the master list and the index list, so that their entries can be clicked.
// The handlers are connected as the window connects them, and Form_Load runs
// once before the widget is shown, as the window's Load does.
struct SmallBoard {
    // indexTexts, if given, are written over the index list after Form_Load.
    SmallBoard(const QStringList& master, const QStringList& indexTexts) {
        host.resize(360, 260);
        for (qint16 i = 0; i < 3; ++i) {
            List1.Load(i, &host).setGeometry(8 + 116 * i, 8, 108, 100);
        }
        List1(0).SetSorted(true);
        for (const QString& name : master) {
            List1(MasterList).AddItem(name);
        }
        for (qint16 p = 0; p < qint16(master.size()); ++p) {
            PictureBox& emblem = Picture1.Load(p, &host);
            emblem.setGeometry(8 + 44 * p, 116, 40, 40);
            QPixmap picture(36, 36);
            picture.fill(QColor::fromHsv(40 * p, 255, 255));
            emblem.SetPicture(picture);
        }
        Picture2.setGeometry(8, 164, 44, 44);
        Command1.Load(0, &host).setGeometry(80, 164, 80, 25);
        Command1.Load(1, &host).setGeometry(170, 164, 80, 25);
        Command1(0).SetCaption(u"Провери"_s);
        Command1(1).SetCaption(u"Чисти"_s);
        Text1.Load(0, &host).setGeometry(80, 196, 272, 56);
        Text1(0).SetText(u"Свържете всяка марка с емблемата ѝ."_s);
        // Before the first handler, Form_Load, runs.
        driver.emplace(List1, Picture1, Picture2, Command1, Text1, game);

        List1.OnClick([this](qint16 index) { game.List1_Click(index); });
        Picture1.OnClick([this](qint16 index) { game.Picture1_Click(index); });
        Command1.OnClick([this](qint16 index) { game.Command1_Click(index); });
        ErrorBoundary::Run([this] { game.Form_Load(); });
        if (!indexTexts.isEmpty()) {
            List1(IndexList).Clear();
            for (const QString& text : indexTexts) {
                List1(IndexList).AddItem(text);
            }
        }

        host.show();
        if (!QTest::qWaitForWindowExposed(&host)) {
            qFatal("the controls were not shown");
        }
    }

    // The host owns every control, as a window does, Picture2 included.
    QWidget host;
    ControlArray<ListBox> List1{u"List1"_s};
    ControlArray<PictureBox> Picture1{u"Picture1"_s};
    PictureBox& Picture2 = *new PictureBox(&host);
    ControlArray<CommandButton> Command1{u"Command1"_s};
    ControlArray<TextBox> Text1{u"Text1"_s};
    MatchingGame game{List1, Picture1, Picture2, Text1};
    std::optional<GameDriver> driver;
};

struct HandlerCase {
    const char* name = "";
    QStringList master = {};     // the master list, in order
    QStringList indexTexts = {}; // written over the index list; none: as Form_Load fills it
    QList<Step> steps = {};
    QStringList brands = {}; // the brand list afterwards, in its order
    QString selected = {};   // the selected name afterwards, empty for none
    double pickedBrand = -1; // the integer -1 for none, otherwise a double
};

const QStringList Three{u"BMW"_s, u"Citroen"_s, u"Audi"_s};
const QStringList ThreeSorted{u"Audi"_s, u"BMW"_s, u"Citroen"_s};
const QStringList TwoBMW{u"BMW"_s, u"Audi"_s, u"BMW"_s};
const QStringList TwoBMWSorted{u"Audi"_s, u"BMW"_s, u"BMW"_s};

// clang-format off
const QList<HandlerCase> Cases{
    {.name = "a name of the master list: the double of its index text", .master = Three, .steps = {Brand(u"Audi"_s)}, .brands = ThreeSorted, .selected = u"Audi"_s, .pickedBrand = 2},
    {.name = "the index text at the matching place counts, not the place", .master = Three, .indexTexts = {u"7"_s, u"5"_s, u"9"_s}, .steps = {Brand(u"Audi"_s)}, .brands = ThreeSorted, .selected = u"Audi"_s, .pickedBrand = 9},
    {.name = "a Click of the master list: the selection is not looked up", .master = Three, .steps = {SelectWithoutClick(0, 1), ClickEntry(MasterList, 2)}, .brands = ThreeSorted, .selected = u"BMW"_s},
    {.name = "a Click of the index list: the selection is not looked up", .master = Three, .steps = {Brand(u"Audi"_s), SelectWithoutClick(0, 1), ClickEntry(IndexList, 0)}, .brands = ThreeSorted, .selected = u"BMW"_s, .pickedBrand = 2},
    {.name = "a Click with nothing selected changes nothing", .master = Three, .steps = {Brand(u"Audi"_s), ListIndexFromCode(0, -1)}, .brands = ThreeSorted, .pickedBrand = 2},
    {.name = "equal names: the later one counts, first entry picked", .master = TwoBMW, .steps = {ClickEntry(0, 1)}, .brands = TwoBMWSorted, .selected = u"BMW"_s, .pickedBrand = 2},
    {.name = "equal names: the later one counts, second entry picked", .master = TwoBMW, .indexTexts = {u"3"_s, u"8"_s, u"6"_s}, .steps = {ClickEntry(0, 2)}, .brands = TwoBMWSorted, .selected = u"BMW"_s, .pickedBrand = 6},
    {.name = "names differing in letter case are different names", .master = {u"BMW"_s, u"bmw"_s}, .steps = {Brand(u"BMW"_s)}, .brands = {u"BMW"_s, u"bmw"_s}, .selected = u"BMW"_s, .pickedBrand = 0},
    {.name = "a name differing only in letter case finds nothing", .master = {u"Audi"_s, u"BMW"_s}, .steps = {Brand(u"Audi"_s), AddEntry(0, u"bmw"_s), Brand(u"bmw"_s)}, .brands = {u"Audi"_s, u"BMW"_s, u"bmw"_s}, .selected = u"bmw"_s, .pickedBrand = 0},
    {.name = "a name with a trailing blank finds nothing", .master = {u"Audi"_s, u"BMW"_s}, .steps = {Brand(u"Audi"_s), AddEntry(0, u"BMW "_s), Brand(u"BMW "_s)}, .brands = {u"Audi"_s, u"BMW"_s, u"BMW "_s}, .selected = u"BMW "_s, .pickedBrand = 0},
    {.name = "an empty master list leaves the lists empty", .master = {}, .steps = {}, .brands = {}},
    {.name = "with an empty master list a lookup finds nothing", .master = {}, .steps = {AddEntry(0, u"Audi"_s), Brand(u"Audi"_s)}, .brands = {u"Audi"_s}, .selected = u"Audi"_s},
    {.name = "with an empty master list Чисти empties the lists", .master = {}, .steps = {AddEntry(0, u"Audi"_s), Brand(u"Audi"_s), Clear()}, .brands = {}},
};
// clang-format on

QStringList Positions(qsizetype count) {
    QStringList texts;
    for (qsizetype p = 0; p < count; ++p) {
        texts << QString::number(p);
    }
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(HandlerCase)

class TestHandlers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lookup_data() {
        QTest::addColumn<HandlerCase>("row");
        for (const HandlerCase& row : Cases) {
            QTest::newRow(row.name) << row;
        }
    }
    void lookup() {
        QFETCH(HandlerCase, row);
        SmallBoard board(row.master, row.indexTexts);
        GameDriver& driver = *board.driver;
        CHECKED(driver.Play(row.steps));

        QCOMPARE(driver.BrandEntries(), row.brands);
        QCOMPARE(driver.SelectedBrand(), row.selected);
        QCOMPARE(GameDriver::Entries(board.List1(MasterList)), row.master);
        QCOMPARE(GameDriver::Entries(board.List1(IndexList)),
                 row.indexTexts.isEmpty() ? Positions(row.master.size()) : row.indexTexts);

        const MatchingGame& game = board.game;
        QCOMPARE(game.PickedBrand.IsInteger(), row.pickedBrand < 0);
        QCOMPARE(game.PickedBrand.ToDouble(), row.pickedBrand);
        QCOMPARE(game.PickedEmblem, qint16(-1));
    }
};

QTEST_MAIN(TestHandlers)
#include "tst_handlers.moc"
