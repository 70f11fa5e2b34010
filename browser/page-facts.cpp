// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what the page that loads the program takes from the window's
// design, one per line: the caption (the page's title), then the client
// area's width and height in pixels (the canvas). Built for the build
// machine and run while the page is written, so that the page follows the
// one design table.
#include "ui/VarnolisDesign.h"

#include <cstdio>

int main() {
    std::printf("%s\n%d\n%d\n", VarnolisDesign.caption.toUtf8().constData(),
                ToPixels(VarnolisDesign.clientWidth), ToPixels(VarnolisDesign.clientHeight));
    return 0;
}
