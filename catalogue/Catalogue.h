// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/CatalogueEntry.h"

#include <QIcon>
#include <QPixmap>
#include <span>

// The 26 brands and their emblems, in catalogue order, built into the
// program. The emblem index of a brand is its position here.
namespace Catalogue {

// How many brands there are: the emblem indexes run from 0 to one less.
constexpr qint16 EntryCount = 26;

std::span<const CatalogueEntry> Entries();
const CatalogueEntry& Entry(qint16 emblemIndex);

// The emblem of an entry, decoded from the compiled-in image that suits the
// device pixel ratio: the double-resolution one above 1.
QPixmap Emblem(qint16 emblemIndex, qreal devicePixelRatio);

// The hamburger icon of the window and the program.
QIcon WindowIcon();

} // namespace Catalogue
