// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <span>

// What the tests know of each emblem image beyond what the program holds:
// its size and how it is encoded. The facts come from catalogue/brands.tsv,
// the one table the program's catalogue and the image script are made from.
struct EmblemFacts {
    int width;       // pixels, at 1:1; the double-resolution image is twice as large
    int height;      // pixels
    bool subsampled; // 4:2:0 (Y 2 x 2, Cb and Cr 1 x 1); otherwise 4:4:4
    bool exif;       // an Exif segment follows the JFIF header

    QSize Size() const { return {width, height}; }
};

namespace CatalogueFacts {

// In catalogue order: the facts of emblem i at position i.
std::span<const EmblemFacts> Emblems();
const EmblemFacts& Emblem(int emblemIndex);

} // namespace CatalogueFacts
