// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameState.h"
#include "ui/Varnolis.h"

// Reads the game's state from the real window: the controls as the pupil
// sees them, and the two picks from the game behind the window.
class ObservedState {
public:
    static GameState Read(const Varnolis& window);

private:
    static int ImageOfFramedBox(const Varnolis& window);
};
