// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

struct VarnolisControls;

// What a screen reader says of the window's controls, in Bulgarian. The
// emblem pictures get neutral names numbered in reading order on the
// screen: a brand's name there, or a number in catalogue order, would give
// the answer away. The framed box's description says what the box shows,
// and changes with it; each verdict, the cleared board and each emblem
// picked are also said aloud (Announcer).
namespace Accessibility {

void Describe(VarnolisControls& window);

// The verdict that the framed box's back colour tells: "вярно" for a
// correct pair, "грешно" for a wrong one, else nothing.
QString VerdictFor(const QColor& color);

// What a screen reader is told aloud as the framed box takes color: the
// verdict, or that the board was cleared; else nothing.
QString NewsOf(const QColor& color);

} // namespace Accessibility
