// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QStringList>
#include <utility>

// One snapshot of the game: what the pupil sees of the window, and the
// window's two picks. GameModel predicts it; ObservedState reads it from the
// real window; the two must always be equal.
struct GameState {
    // A value of PickedBrand, kind included: the integer -1 and the double
    // -1.0 are different states.
    struct Number {
        enum class Kind { Empty, Integer, Double };
        Kind kind = Kind::Integer;
        double value = -1;

        bool operator==(const Number&) const = default;
        QString Text() const;
    };

    static constexpr int NoImage = -1;
    // The framed box shows a picture that is no emblem's.
    static constexpr int OtherImage = -2;

    // The brand list, top to bottom, and its selected entry (empty: none).
    QStringList brandEntries;
    QString selectedBrand;
    // Emblem indexes of the emblems shown, ascending.
    QList<int> shownEmblems;
    // The framed box: back colour, the emblem whose image it shows, size.
    QRgb boxColor = 0;
    int boxImage = NoImage;
    QSize boxSize;
    QString statement;
    Number pickedBrand;
    int pickedEmblem = -1;

    bool operator==(const GameState&) const = default;

    // Both states, one field a row, the rows that differ marked.
    static QString SideBySide(const GameState& model, const GameState& window);

private:
    // Field names and their values, one line of text or more each.
    QList<std::pair<QString, QStringList>> Fields() const;
};
