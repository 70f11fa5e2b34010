// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>

// Turns an emblem's compiled-in JPEG data into a picture. Data that does not
// decode is a run-time error naming the emblem, never a blank picture.
namespace EmblemDecoder {

// path: a resource path; brandName names the emblem in the error;
// devicePixelRatio: 2 for a double-resolution image.
QPixmap Decode(const QString& path, const QString& brandName, qreal devicePixelRatio);

} // namespace EmblemDecoder
