// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameDriver.h"

#include <QTest>

GameDriver::GameDriver(Varnolis& window) : m_window(window) {}

ListBox& GameDriver::BrandList() const {
    return m_window.List1(0);
}

PictureBox& GameDriver::Emblem(int index) const {
    return m_window.Picture1(qint16(index));
}

PictureBox& GameDriver::FramedBox() const {
    return m_window.Picture2;
}

CommandButton& GameDriver::CheckButton() const {
    return m_window.Command1(0);
}

CommandButton& GameDriver::ClearButton() const {
    return m_window.Command1(1);
}

TextBox& GameDriver::Statement() const {
    return m_window.Text1(0);
}

void GameDriver::PickBrandWithMouse(const QString& name, Qt::KeyboardModifiers modifiers) {
    ListBox& list = BrandList();
    const QList<QListWidgetItem*> found = list.findItems(name, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(QStringLiteral("no entry %1 in the list").arg(name)));
    list.scrollToItem(found.first());
    const QRect rect = list.visualItemRect(found.first());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, rect.center());
}

void GameDriver::PickBrandWithKeyboard(const QString& name) {
    ListBox& list = BrandList();
    const QList<QListWidgetItem*> found = list.findItems(name, Qt::MatchExactly);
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

QStringList GameDriver::BrandEntries() const {
    QStringList entries;
    const ListBox& list = BrandList();
    for (int i = 0; i < list.ListCount(); ++i) {
        entries << list.List(i);
    }
    return entries;
}

QString GameDriver::SelectedBrand() const {
    return BrandList().List(BrandList().ListIndex());
}

QList<int> GameDriver::ShownEmblems() const {
    QList<int> shown;
    for (int index = 0; const PictureBox& emblem : m_window.Picture1) {
        if (emblem.Visible()) {
            shown << index;
        }
        ++index;
    }
    return shown;
}
