// SPDX-License-Identifier: GPL-3.0-or-later
#include "MatchingGame.h"

#include "values/Conversions.h"

using Conversions::CStr;
using Conversions::TextEquals;
using Conversions::Val;

MatchingGame::MatchingGame(ControlArray<ListBox>& List1, ControlArray<PictureBox>& Picture1,
                           PictureBox& Picture2, ControlArray<TextBox>& Text1)
    : List1(List1), Picture1(Picture1), Picture2(Picture2), Text1(Text1) {}

void MatchingGame::Form_Load() {
    List1(IndexList).Clear();
    List1(BrandList).Clear();
    const int N = List1(MasterList).ListCount();
    for (int p = 0; p < N; ++p) {
        List1(IndexList).AddItem(CStr(p));
        List1(BrandList).AddItem(List1(MasterList).List(p));
    }
    Picture2.SetAutoSize(true);
    Picture2.SetPicture(QPixmap());
    PickedEmblem = -1;
    PickedBrand = qint16(-1);
}

void MatchingGame::List1_Click(qint16 Index) {
    if (Index > 0) {
        return;
    }
    const int a = List1(BrandList).ListIndex();
    const int N = List1(MasterList).ListCount();
    // The brand list is sorted, so only the name leads back to the catalogue.
    // The scan goes on to the end: of equal names, the last one counts.
    for (int p = 0; p < N; ++p) {
        const QString picked = List1(BrandList).List(a);
        if (TextEquals(picked, List1(MasterList).List(p))) {
            PickedBrand = Val(List1(IndexList).List(p));
        }
    }
}

void MatchingGame::Picture1_Click(qint16 Index) {
    Picture2.SetPicture(Picture1(Index).Picture());
    PickedEmblem = Index;
    Q_EMIT EmblemPicked(Index);
}

void MatchingGame::Command1_Click(qint16 Index) {
    switch (Index) {
    case CheckButton:
        CheckMatch();
        break;
    case ClearButton:
        RestartQuiz();
        Text1(Statement).SetText(QString());
        break;
    default:
        break;
    }
}

void MatchingGame::CheckMatch() {
    if (PickedEmblem < 0 || PickedBrand < 0) {
        return;
    }
    const int c = List1(BrandList).ListIndex();
    const bool correct = PickedBrand == PickedEmblem;
    if (correct) {
        Picture2.SetBackColor(CorrectColor);
        List1(BrandList).RemoveItem(c);
        Picture1(PickedBrand.ToInteger()).SetVisible(false);
    } else {
        Picture2.SetBackColor(WrongColor);
    }
    Picture2.SetPicture(QPixmap());
    PickedEmblem = -1;
    Q_EMIT PairJudged(correct);
}

void MatchingGame::RestartQuiz() {
    Picture2.SetPicture(QPixmap());
    List1(BrandList).Clear();
    List1(IndexList).Clear();
    const int N = List1(MasterList).ListCount();
    for (int p = 0; p < N; ++p) {
        List1(IndexList).AddItem(CStr(p));
        List1(BrandList).AddItem(List1(MasterList).List(p));
        Picture1(qint16(p)).SetVisible(true);
    }
    Picture2.SetBackColor(RestartColor);
    List1(BrandList).SetListIndex(-1);
    PickedEmblem = -1;
    PickedBrand = qint16(-1);
    Q_EMIT BoardCleared();
}
