// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/ExpectedBoard.h"
#include "tests/support/Step.h"
#include "ui/Varnolis.h"

#include <QStringList>

// Plays the game as a pupil does: real mouse and key events on the real
// widgets, never calls to the handlers. Reads back what the pupil sees and
// the game's two picks. It plays the window, or any set of controls that a
// game is given. Made before the game's first handler runs, it makes a
// run-time error a failure of the test (TestRuntimeErrors).
class GameDriver {
public:
    explicit GameDriver(Varnolis& window);
    GameDriver(ControlArray<ListBox>& List1, ControlArray<PictureBox>& Picture1,
               PictureBox& Picture2, ControlArray<CommandButton>& Command1,
               ControlArray<TextBox>& Text1, const MatchingGame& game);

    // Plays the steps in order and stops at the first that fails. Call it
    // inside CHECKED.
    void Play(const QList<Step>& steps);

    // Compares the window's board with the expected one, the 26 brands of
    // ExpectedBrands. Call it inside CHECKED.
    void VerifyBoard(const ExpectedBoard& expected) const;

    ListBox& List(qint16 index) const;
    ListBox& BrandList() const;
    PictureBox& Emblem(int index) const;
    PictureBox& FramedBox() const;
    CommandButton& CheckButton() const;
    CommandButton& ClearButton() const;
    TextBox& Statement() const;

    // The gestures behind the steps. Those that check their precondition
    // (the entry is there, the emblem is shown) are to be called inside
    // CHECKED.
    // Scrolls the brand list to the name and clicks it.
    void PickBrandWithMouse(const QString& name, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Gives the brand list the focus and moves its selection to the name
    // with Home, End and arrow keys.
    void PickBrandWithKeyboard(const QString& name);
    // Gives the brand list the focus and presses the key.
    void KeyOnBrandList(Qt::Key key);
    // Scrolls List1(list) to entry row and clicks it.
    void ClickEntry(qint16 list, int row);
    void ClickEmblem(int index, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void PressCheck();
    void PressClear();
    // Gives the button the focus and presses Space.
    void PressWithSpace(CommandButton& button);

    // Types the text into the widget, one key per character; unlike
    // QTest::keyClicks it also types letters outside ASCII.
    static void TypeText(QWidget& widget, const QString& text);

    static QStringList Entries(const ListBox& list);
    QStringList BrandEntries() const;
    QString SelectedBrand() const;
    QList<int> ShownEmblems() const;

private:
    ControlArray<ListBox>& m_List1;
    ControlArray<PictureBox>& m_Picture1;
    PictureBox& m_Picture2;
    ControlArray<CommandButton>& m_Command1;
    ControlArray<TextBox>& m_Text1;
    const MatchingGame& m_game;
    // The statement as it was before the first step.
    QString m_statement;
};
