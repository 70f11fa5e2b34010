// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>
#include <QString>
#include <functional>

class GameDriver;

// One thing done to the game in a test, played by GameDriver::Play: mostly a
// pupil's gesture with real input events, sometimes what the program's own
// code does to a list. Tests write their steps with the functions below, as
// {Brand(u"BMW"_s), Emblem(4), Check()}.
struct Step {
    // The step as a test writes it, for the message of a failed step.
    QString text;
    std::function<void(GameDriver&)> play;
};

Q_DECLARE_METATYPE(Step)

// Clicks the name in the brand list with the mouse, scrolled into view.
Step Brand(const QString& name);
// Gives the brand list the focus and moves its selection to the name with
// Home, End and arrow keys.
Step BrandByKeys(const QString& name);
// Gives the brand list the focus and presses the key, or types the text one
// key per character.
Step Key(Qt::Key key);
Step Typed(const QString& text);
// Clicks the emblem picture Picture1(index).
Step Emblem(int index);
// Presses "Провери" or "Чисти" with the mouse, or with Space once the button
// has the focus.
Step Check();
Step Clear();
Step CheckBySpace();
Step ClearBySpace();
// Clicks entry row of List1(list) with the mouse. The window hides lists 1
// and 2; a test's own controls may show them.
Step ClickEntry(qint16 list, int row);

// What code does to List1(list):
// - writes its ListIndex (row, or -1 for none), which raises its Click;
Step ListIndexFromCode(qint16 list, int row);
// - selects entry row with the list's signals blocked, so that no Click is
//   raised: a selection the game has not looked up;
Step SelectWithoutClick(qint16 list, int row);
// - adds an entry, at its alphabetical place in a sorted list.
Step AddEntry(qint16 list, const QString& text);
