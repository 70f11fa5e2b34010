// SPDX-License-Identifier: GPL-3.0-or-later
#include "Catalogue.h"

#include "catalogue/DeferredIconEngine.h"
#include "catalogue/EmblemDecoder.h"
#include "runtime/RuntimeError.h"

#include <QFile>
#include <array>

namespace Catalogue {

namespace {

// One row per brand of catalogue/brands.tsv, made from it at build time.
// Entries 0 to 15 follow the example of the exercise's statement; 16 to 25
// were added later, in no particular order.
constexpr auto Brands = std::to_array<CatalogueEntry>({
#include "BrandRows.inc"
});
static_assert(Brands.size() == EntryCount, "catalogue/brands.tsv holds EntryCount brands");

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
    // Until a program that gets its double-resolution images while it runs
    // has them (AddedImages), the plain image, which the screen enlarges.
    const bool doubleResolution =
        devicePixelRatio > 1.0 && QFile::exists(entry.ImagePath(/*doubleResolution=*/true));
    return EmblemDecoder::Decode(entry.ImagePath(doubleResolution), entry.brandName.toString(),
                                 doubleResolution ? 2.0 : 1.0);
}

QIcon WindowIcon() {
    // The pixels of varnolis.ico, the program file's icon, stored as PNG,
    // which Qt reads itself: an .ico would load an image plugin. Decoded
    // when the platform first asks for it.
    return QIcon(new DeferredIconEngine(QStringLiteral(":/window-icon.png"), "png"));
}

} // namespace Catalogue
