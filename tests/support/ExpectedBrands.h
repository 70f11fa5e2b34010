// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The 26 brands as the pupil should meet them, written out here rather than
// taken from the program, so that tests hold the program to them.
namespace ExpectedBrands {

// Catalogue order: the name at position i goes with emblem i.
const QStringList& InCatalogueOrder();
// The brand list's order.
const QStringList& Sorted();

} // namespace ExpectedBrands
