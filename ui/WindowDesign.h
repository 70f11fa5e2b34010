// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/ControlDesign.h"

#include <QRgb>
#include <QString>
#include <QStringList>
#include <span>

// The design of the window Varnolis: its own settings and its 36 controls.
class WindowDesign {
public:
    static QString Caption();
    static int ClientWidth() { return 9045; }  // twips
    static int ClientHeight() { return 6810; } // twips
    static QRgb BackColor() { return qRgb(192, 192, 255); }
    // Times New Roman, with a metric-compatible serif where it is missing.
    static QStringList FontFamilies();
    static int FontPointSize() { return 12; }
    // The height of a row of the window's font in a list box, in pixels.
    static int ListRowHeight() { return 19; }

    // The statement of the exercise: eight lines, each ending in CR LF.
    static QString Statement();

    static std::span<const ControlDesign> Controls();
};
