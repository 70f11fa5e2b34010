// SPDX-License-Identifier: GPL-3.0-or-later
#include "VarnolisControls.h"

// Creates the two single controls as children of the window, which deletes them; the references
// only name them.
VarnolisControls::VarnolisControls(QWidget& window)
    : Frame1(*new Frame(&window)), Picture2(*new PictureBox(&window)) {}
