// SPDX-License-Identifier: GPL-3.0-or-later
#include "Catalogue.h"

#include "catalogue/EmblemDecoder.h"
#include "platform/RuntimeError.h"

#include <array>

namespace Catalogue {

namespace {

using enum ChromaSampling;

// Entries 0 to 15 follow the example of the exercise's statement; 16 to 25
// were added later, in no particular order.
constexpr std::array<CatalogueEntry, 26> Brands{{
    // index, brand name,      image,           width, height, sampling
    {0, u"Audi", u"audi", 90, 43, Subsampled420},
    {1, u"Alfa-Romeo", u"alfa-romeo", 78, 81, Subsampled420},
    {2, u"Aston Martin", u"aston-martin", 130, 37, Full444},
    {3, u"Bentley", u"bentley", 140, 47, Full444},
    {4, u"BMW", u"bmw", 61, 60, Subsampled420},
    {5, u"Bugatti", u"bugatti", 78, 42, Subsampled420},
    {6, u"Buick", u"buick", 90, 85, Full444},
    {7, u"Chevrolet", u"chevrolet", 90, 37, Subsampled420},
    {8, u"Chrysler", u"chrysler", 64, 60, Subsampled420},
    {9, u"Citroen", u"citroen", 85, 73, Full444},
    {10, u"Dacia", u"dacia", 58, 80, Full444},
    {11, u"Daewoo", u"daewoo", 95, 52, Full444},
    {12, u"Ferrari", u"ferrari", 47, 80, Subsampled420},
    {13, u"ГАЗ", u"gaz", 81, 72, Subsampled420},
    {14, u"Honda", u"honda", 75, 65, Full444},
    {15, u"Mercedes-Benz", u"mercedes-benz", 80, 80, Full444},
    {16, u"Volkswagen", u"volkswagen", 79, 83, Subsampled420},
    {17, u"Mazda", u"mazda", 70, 60, Subsampled420},
    {18, u"Opel", u"opel", 96, 75, Subsampled420},
    {19, u"Toyota", u"toyota", 90, 59, Subsampled420},
    {20, u"Lexus", u"lexus", 75, 57, Subsampled420},
    {21, u"Renault", u"renault", 47, 60, Subsampled420},
    {22, u"Hyundai", u"hyundai", 90, 50, Subsampled420},
    {23, u"Mitsubishi", u"mitsubishi", 70, 60, Subsampled420},
    {24, u"Seat", u"seat", 56, 50, Subsampled420},
    {25, u"Infinity", u"infinity", 80, 48, Subsampled420},
}};

} // namespace

std::span<const CatalogueEntry> Entries() {
    return Brands;
}

const CatalogueEntry& Entry(qint16 emblemIndex) {
    if (emblemIndex < 0 || emblemIndex >= qint16(Brands.size())) {
        throw RuntimeError::IndexOutOfRange(QStringLiteral("Catalogue"), QStringLiteral("Entry"),
                                            emblemIndex, 0, qint64(Brands.size()) - 1);
    }
    return Brands[size_t(emblemIndex)];
}

QPixmap Emblem(qint16 emblemIndex, qreal devicePixelRatio) {
    const CatalogueEntry& entry = Entry(emblemIndex);
    const bool doubleResolution = devicePixelRatio > 1.0;
    return EmblemDecoder::Decode(entry.ImagePath(doubleResolution), entry.brandName.toString(),
                                 doubleResolution ? 2.0 : 1.0);
}

QIcon WindowIcon() {
    return QIcon(QStringLiteral(":/varnolis.ico"));
}

} // namespace Catalogue
