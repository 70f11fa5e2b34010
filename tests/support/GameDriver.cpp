// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameDriver.h"

#include "tests/support/ExpectedBrands.h"
#include "tests/support/TestRuntimeErrors.h"

#include <QTest>

GameDriver::GameDriver(Varnolis& window)
    : GameDriver(window.List1, window.Picture1, window.Picture2, window.Command1, window.Text1,
                 window.Game()) {}

GameDriver::GameDriver(ControlArray<ListBox>& List1, ControlArray<PictureBox>& Picture1,
                       PictureBox& Picture2, ControlArray<CommandButton>& Command1,
                       ControlArray<TextBox>& Text1, const MatchingGame& game)
    : m_List1(List1), m_Picture1(Picture1), m_Picture2(Picture2), m_Command1(Command1),
      m_Text1(Text1), m_game(game), m_statement(Statement().Text()) {
    TestRuntimeErrors::StartTest();
}

void GameDriver::Play(const QList<Step>& steps) {
    for (qsizetype i = 0; i < steps.size(); ++i) {
        steps[i].play(*this);
        if (QTest::currentTestFailed()) {
            qWarning("failed at step %lld of %lld: %s", qlonglong(i + 1), qlonglong(steps.size()),
                     qPrintable(steps[i].text));
            return;
        }
    }
}

void GameDriver::VerifyBoard(const ExpectedBoard& expected) const {
    const PictureBox& box = FramedBox();
    QCOMPARE(box.BackColor(), expected.colour);
    if (expected.picture < 0) {
        QVERIFY(!box.HasPicture());
    } else {
        QVERIFY(box.HasPicture());
        const PictureBox& emblem = Emblem(expected.picture);
        QCOMPARE(box.Picture().cacheKey(), emblem.Picture().cacheKey());
        QCOMPARE(box.size(), emblem.size()); // sized to the emblem, as its own box
    }

    QStringList names = ExpectedBrands::Sorted();
    QList<int> shownEmblems;
    for (int i = 0; i < ExpectedBrands::InCatalogueOrder().size(); ++i) {
        shownEmblems << i;
    }
    for (const QString& name : expected.removed) {
        QVERIFY2(names.removeOne(name), qPrintable(QStringLiteral("no brand %1").arg(name)));
        shownEmblems.removeOne(int(ExpectedBrands::InCatalogueOrder().indexOf(name)));
    }
    QCOMPARE(BrandEntries(), names);
    QCOMPARE(ShownEmblems(), shownEmblems);
    QCOMPARE(SelectedBrand(), expected.selected);

    // The integer -1 for no brand, otherwise the double of an emblem index.
    QCOMPARE(m_game.PickedBrand.IsInteger(), expected.pickedBrand < 0);
    QCOMPARE(m_game.PickedBrand.IsDouble(), expected.pickedBrand >= 0);
    QCOMPARE(m_game.PickedBrand.ToDouble(), expected.pickedBrand);
    QCOMPARE(m_game.PickedEmblem, qint16(expected.pickedEmblem));

    QVERIFY(!m_statement.isEmpty());
    QCOMPARE(Statement().Text(), expected.statementEmpty ? QString() : m_statement);
}

ListBox& GameDriver::List(qint16 index) const {
    return m_List1(index);
}

ListBox& GameDriver::BrandList() const {
    return List(0);
}

PictureBox& GameDriver::Emblem(int index) const {
    return m_Picture1(qint16(index));
}

PictureBox& GameDriver::FramedBox() const {
    return m_Picture2;
}

CommandButton& GameDriver::CheckButton() const {
    return m_Command1(0);
}

CommandButton& GameDriver::ClearButton() const {
    return m_Command1(1);
}

TextBox& GameDriver::Statement() const {
    return m_Text1(0);
}

void GameDriver::PickBrandWithMouse(const QString& name, Qt::KeyboardModifiers modifiers) {
    ListBox& list = BrandList();
    const QList<QListWidgetItem*> found =
        list.findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(!found.isEmpty(), qPrintable(QStringLiteral("no entry %1 in the list").arg(name)));
    list.scrollToItem(found.first());
    const QRect rect = list.visualItemRect(found.first());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, rect.center());
}

void GameDriver::PickBrandWithKeyboard(const QString& name) {
    ListBox& list = BrandList();
    const QList<QListWidgetItem*> found =
        list.findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(!found.isEmpty(), qPrintable(QStringLiteral("no entry %1 in the list").arg(name)));
    const int target = list.row(found.first());
    list.setFocus(Qt::TabFocusReason);
    // Home selects the first entry; from there, Down steps to the target.
    // Near the end, End and Up are shorter.
    if (target > list.count() / 2) {
        QTest::keyClick(&list, Qt::Key_End);
        for (int row = list.count() - 1; row > target; --row) {
            QTest::keyClick(&list, Qt::Key_Up);
        }
    } else {
        QTest::keyClick(&list, Qt::Key_Home);
        for (int row = 0; row < target; ++row) {
            QTest::keyClick(&list, Qt::Key_Down);
        }
    }
}

void GameDriver::KeyOnBrandList(Qt::Key key) {
    BrandList().setFocus(Qt::TabFocusReason);
    QTest::keyClick(&BrandList(), key);
}

void GameDriver::ClickEntry(qint16 list, int row) {
    ListBox& box = List(list);
    QVERIFY2(box.isVisible(), "a hidden list takes no click");
    QVERIFY2(row >= 0 && row < box.count(),
             qPrintable(QStringLiteral("no entry %1 in %2").arg(row).arg(box.objectName())));
    box.scrollToItem(box.item(row));
    QTest::mouseClick(box.viewport(), Qt::LeftButton, Qt::NoModifier,
                      box.visualItemRect(box.item(row)).center());
    QCOMPARE(box.ListIndex(), row);
}

void GameDriver::ClickEmblem(int index, Qt::KeyboardModifiers modifiers) {
    PictureBox& emblem = Emblem(index);
    QVERIFY2(emblem.isVisible(), "a hidden emblem takes no click");
    QTest::mouseClick(&emblem, Qt::LeftButton, modifiers, emblem.rect().center());
}

void GameDriver::PressCheck() {
    QTest::mouseClick(&CheckButton(), Qt::LeftButton);
}

void GameDriver::PressClear() {
    QTest::mouseClick(&ClearButton(), Qt::LeftButton);
}

void GameDriver::PressWithSpace(CommandButton& button) {
    button.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&button, Qt::Key_Space);
}

void GameDriver::TypeText(QWidget& widget, const QString& text) {
    for (const QChar c : text) {
        const auto key = Qt::Key(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, &widget, key, QString(c), Qt::NoModifier);
    }
}

QStringList GameDriver::Entries(const ListBox& list) {
    QStringList entries;
    for (int i = 0; i < list.ListCount(); ++i) {
        entries << list.List(i);
    }
    return entries;
}

QStringList GameDriver::BrandEntries() const {
    return Entries(BrandList());
}

QString GameDriver::SelectedBrand() const {
    return BrandList().List(BrandList().ListIndex());
}

QList<int> GameDriver::ShownEmblems() const {
    QList<int> shown;
    for (int index = 0; const PictureBox& emblem : m_Picture1) {
        if (emblem.Visible()) {
            shown << index;
        }
        ++index;
    }
    return shown;
}
