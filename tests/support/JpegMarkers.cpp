// SPDX-License-Identifier: GPL-3.0-or-later
#include "JpegMarkers.h"

namespace {
int Byte(const QByteArray& data, qsizetype at) {
    return static_cast<unsigned char>(data.at(at));
}
int Word(const QByteArray& data, qsizetype at) {
    return Byte(data, at) << 8 | Byte(data, at + 1);
}
} // namespace

JpegMarkers JpegMarkers::Read(const QByteArray& data) {
    JpegMarkers result;
    if (data.size() < 4 || Byte(data, 0) != 0xFF || Byte(data, 1) != 0xD8) {
        return result;
    }
    result.markers << 0xD8;
    qsizetype at = 2;
    while (at + 2 <= data.size()) {
        if (Byte(data, at) != 0xFF) {
            return result;
        }
        const int marker = Byte(data, at + 1);
        result.markers << marker;
        if (marker == 0xD9) {
            result.valid = true;
            result.bytesAfterEoi = data.size() - (at + 2);
            return result;
        }
        if (at + 4 > data.size()) {
            return result;
        }
        const int length = Word(data, at + 2);
        const qsizetype body = at + 4;
        if (length < 2 || at + 2 + length > data.size()) {
            return result;
        }
        const QByteArray segment = data.mid(body, length - 2);
        if (marker == 0xE0 && segment.startsWith(QByteArray("JFIF\0", 5))) {
            result.jfifMajor = Byte(segment, 5);
            result.jfifMinor = Byte(segment, 6);
            result.densityUnits = Byte(segment, 7);
            result.xDensity = Word(segment, 8);
            result.yDensity = Word(segment, 10);
        } else if (marker == 0xE1 && segment.startsWith(QByteArray("Exif\0\0", 6))) {
            result.exif = true;
        } else if (marker == 0xEC && segment.startsWith("Ducky")) {
            result.ducky = true;
        } else if (marker == 0xEE && segment.startsWith("Adobe") && segment.size() >= 12) {
            result.adobeTransform = Byte(segment, 11);
        } else if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                   marker != 0xCC) {
            result.precision = Byte(segment, 0);
            result.height = Word(segment, 1);
            result.width = Word(segment, 3);
            const int count = Byte(segment, 5);
            for (int i = 0; i < count; ++i) {
                const int sampling = Byte(segment, 7 + 3 * i);
                result.components << Component{Byte(segment, 6 + 3 * i), sampling >> 4,
                                               sampling & 0x0F};
            }
        }
        at = body + length - 2;
        if (marker == 0xDA) {
            ++result.scans;
            // Entropy-coded data runs to the next marker that is neither a
            // stuffed zero nor a restart marker.
            while (at + 1 < data.size()) {
                if (Byte(data, at) == 0xFF) {
                    const int next = Byte(data, at + 1);
                    if (next != 0x00 && !(next >= 0xD0 && next <= 0xD7)) {
                        break;
                    }
                    if (next >= 0xD0 && next <= 0xD7) {
                        result.markers << next;
                    }
                }
                ++at;
            }
        }
    }
    return result;
}
