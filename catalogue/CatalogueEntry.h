// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

// One brand of the catalogue. Its emblem index is its place in catalogue
// order and the Index of the emblem picture that shows it.
struct CatalogueEntry {
    qint16 emblemIndex;
    QStringView brandName;
    // The emblem's image in the resources, without extension; "@2x" after
    // it names the double-resolution image.
    QStringView imageName;

    QString ImagePath(bool doubleResolution) const {
        return QStringLiteral(":/emblems/%1%2.jpg")
            .arg(imageName, doubleResolution ? QStringLiteral("@2x") : QString());
    }
};
