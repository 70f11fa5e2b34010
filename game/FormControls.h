// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ControlArray.h"
#include "platform/ListBox.h"
#include "platform/PictureBox.h"
#include "platform/TextBox.h"

// The controls of the window that the game's handlers work on, by their
// design names. The window owns them; the game only uses them.
struct FormControls {
    // 0: the brand list, 1: the master list, 2: the index list.
    ControlArray<ListBox>& List1;
    // The emblem pictures, one per catalogue entry.
    ControlArray<PictureBox>& Picture1;
    // The framed box: the emblem picked last and the verdict colour.
    PictureBox& Picture2;
    // 0: the statement of the exercise.
    ControlArray<TextBox>& Text1;
};
