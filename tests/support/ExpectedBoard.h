// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QStringList>

// The colours of the framed box: as designed, then the verdicts.
namespace BoxColour {
inline constexpr QColor Design{255, 192, 128};
inline constexpr QColor Green{0, 255, 0};
inline constexpr QColor Red{255, 0, 0};
inline constexpr QColor Blue{0, 0, 255};
} // namespace BoxColour

// What the window should show after some steps, and the game's two picks.
// The defaults are the board after start-up; a test names what differs, as
// {.colour = Green, .removed = {u"BMW"_s}, .pickedBrand = 4}.
struct ExpectedBoard {
    QColor colour = BoxColour::Design; // the framed box's back colour
    int picture = -1;                  // the emblem the framed box shows, -1 none
    QStringList removed = {};          // names gone from the brand list, their emblems hidden
    QString selected = {};             // the selected name, empty for none
    double pickedBrand = -1;           // the integer -1 for none, otherwise a double
    int pickedEmblem = -1;
    bool statementEmpty = false; // otherwise the statement is as it was at start-up
};
