// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

// Says a short text to a screen reader, wherever the keyboard focus is: a
// notification with the text as its name that shows and hides again at
// once. A screen reader speaks a notification as it shows; one that is
// put inside a status (the framed box) is spoken without its role, as
// the status's own news. It has no size, takes neither focus nor mouse,
// and is never in the tree of what the window shows.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void Announce(const QString& text);
};
