// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>

// The marker segments of a JPEG file, read the way a decoder walks them:
// from SOI through the scans to EOI.
struct JpegMarkers {
    struct Component {
        int id = 0;
        int horizontal = 0;
        int vertical = 0;
    };

    static JpegMarkers Read(const QByteArray& data);

    bool valid = false; // SOI first, EOI reached, every segment in bounds
    QList<int> markers; // the second byte of every marker, in order (0xD8 ...)
    QList<Component> components;
    int precision = 0;
    int width = 0;
    int height = 0;
    int scans = 0;
    int jfifMajor = 0;
    int jfifMinor = 0;
    int densityUnits = -1;
    int xDensity = 0;
    int yDensity = 0;
    bool exif = false;
    bool ducky = false;
    int adobeTransform = -1;
    qsizetype bytesAfterEoi = 0;

    bool Has(int marker) const { return markers.contains(marker); }
};
