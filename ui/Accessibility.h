// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class MatchingGame;
struct VarnolisControls;

// What a screen reader says of the window's controls, in Bulgarian. The
// emblem pictures get neutral names numbered in reading order on the
// screen: a brand's name there, or a number in catalogue order, would give
// the answer away. What the game tells (an emblem picked, a verdict, the
// board cleared) becomes the framed box's description, and is said aloud
// too (Announcer).
namespace Accessibility {

void Describe(VarnolisControls& window, const MatchingGame& game);

} // namespace Accessibility
