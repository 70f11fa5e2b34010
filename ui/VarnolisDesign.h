// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/WindowDesign.h"

// The design of the window Varnolis: its own settings and its 36 controls.
extern const WindowDesign VarnolisDesign;
