// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/ControlArray.h"
#include "forms/ListBox.h"
#include "forms/PictureBox.h"
#include "forms/TextBox.h"
#include "values/NumericVariant.h"

#include <QColor>
#include <QObject>

// The matching game: the window's two picks and its event handlers. The
// pupil picks a brand in the brand list and clicks an emblem; "Провери"
// judges the pair, "Чисти" restores the starting board. The game works on
// controls that the window owns:
// - List1: 0 the brand list, 1 the master list, 2 the index list;
// - Picture1: the emblem pictures, one per catalogue entry;
// - Picture2: the framed box, with the emblem picked last and the verdict;
// - Text1: 0 the statement of the exercise.
// What happened is told by the game's signals, once the steps of the
// handler or procedure that made it happen are done: those who show or say
// it (a screen reader's announcements, the framed box's description) listen
// to them, never to the colours or pictures the steps set on the way.
class MatchingGame : public QObject {
    Q_OBJECT

public:
    // The verdict colours of the framed box.
    static constexpr QColor CorrectColor{0, 255, 0};
    static constexpr QColor WrongColor{255, 0, 0};
    static constexpr QColor RestartColor{0, 0, 255};

    // The members of the control arrays that the handlers reach by their
    // Index; the window's design must hold each of them.
    static constexpr qint16 BrandList = 0;   // List1
    static constexpr qint16 MasterList = 1;  // List1
    static constexpr qint16 IndexList = 2;   // List1
    static constexpr qint16 CheckButton = 0; // Command1
    static constexpr qint16 ClearButton = 1; // Command1
    static constexpr qint16 Statement = 0;   // Text1

    MatchingGame(ControlArray<ListBox>& List1, ControlArray<PictureBox>& Picture1,
                 PictureBox& Picture2, ControlArray<TextBox>& Text1);

    // The brand picked last, as its emblem index: the integer -1 for none,
    // otherwise a whole double from 0.0 to 25.0.
    NumericVariant PickedBrand;
    // The emblem picked last, -1 for none.
    qint16 PickedEmblem = -1;

    void Form_Load();
    void List1_Click(qint16 Index);
    void Picture1_Click(qint16 Index);
    void Command1_Click(qint16 Index);

Q_SIGNALS:
    // The emblem Picture1(index) was picked: it shows in the framed box.
    void EmblemPicked(qint16 index);
    // "Провери" judged the pair: correct, or wrong.
    void PairJudged(bool correct);
    // The starting board is back.
    void BoardCleared();

private:
    void CheckMatch();
    void RestartQuiz();

    ControlArray<ListBox>& List1;
    ControlArray<PictureBox>& Picture1;
    PictureBox& Picture2;
    ControlArray<TextBox>& Text1;
};
