// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/Varnolis.h"

#include <QStringList>

// Plays the window as a pupil does: real mouse and key events on the real
// widgets, never calls to the handlers. Reads back what the pupil sees.
class GameDriver {
public:
    explicit GameDriver(Varnolis& window);

    ListBox& BrandList() const;
    PictureBox& Emblem(int index) const;
    PictureBox& FramedBox() const;
    CommandButton& CheckButton() const;
    CommandButton& ClearButton() const;
    TextBox& Statement() const;

    // Scrolls the brand list to the name and clicks it.
    void PickBrandWithMouse(const QString& name, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Gives the brand list the focus and moves its selection to the name
    // with Home, End and arrow keys.
    void PickBrandWithKeyboard(const QString& name);
    void ClickEmblem(int index, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void PressCheck();
    void PressClear();
    // Gives the button the focus and presses Space.
    void PressWithSpace(CommandButton& button);

    // Types the text into the widget, one key per character; unlike
    // QTest::keyClicks it also types letters outside ASCII.
    static void TypeText(QWidget& widget, const QString& text);

    QStringList BrandEntries() const;
    QString SelectedBrand() const;
    QList<int> ShownEmblems() const;

private:
    Varnolis& m_window;
};
