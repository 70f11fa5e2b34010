// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExpectedBrands.h"

namespace ExpectedBrands {

const QStringList& InCatalogueOrder() {
    static const QStringList names{
        QStringLiteral("Audi"),         QStringLiteral("Alfa-Romeo"),
        QStringLiteral("Aston Martin"), QStringLiteral("Bentley"),
        QStringLiteral("BMW"),          QStringLiteral("Bugatti"),
        QStringLiteral("Buick"),        QStringLiteral("Chevrolet"),
        QStringLiteral("Chrysler"),     QStringLiteral("Citroen"),
        QStringLiteral("Dacia"),        QStringLiteral("Daewoo"),
        QStringLiteral("Ferrari"),      QStringLiteral("ГАЗ"),
        QStringLiteral("Honda"),        QStringLiteral("Mercedes-Benz"),
        QStringLiteral("Volkswagen"),   QStringLiteral("Mazda"),
        QStringLiteral("Opel"),         QStringLiteral("Toyota"),
        QStringLiteral("Lexus"),        QStringLiteral("Renault"),
        QStringLiteral("Hyundai"),      QStringLiteral("Mitsubishi"),
        QStringLiteral("Seat"),         QStringLiteral("Infinity"),
    };
    return names;
}

const QStringList& Sorted() {
    // Latin names alphabetically, letter case ignored; the Cyrillic one last.
    static const QStringList names{
        QStringLiteral("Alfa-Romeo"),    QStringLiteral("Aston Martin"), QStringLiteral("Audi"),
        QStringLiteral("Bentley"),       QStringLiteral("BMW"),          QStringLiteral("Bugatti"),
        QStringLiteral("Buick"),         QStringLiteral("Chevrolet"),    QStringLiteral("Chrysler"),
        QStringLiteral("Citroen"),       QStringLiteral("Dacia"),        QStringLiteral("Daewoo"),
        QStringLiteral("Ferrari"),       QStringLiteral("Honda"),        QStringLiteral("Hyundai"),
        QStringLiteral("Infinity"),      QStringLiteral("Lexus"),        QStringLiteral("Mazda"),
        QStringLiteral("Mercedes-Benz"), QStringLiteral("Mitsubishi"),   QStringLiteral("Opel"),
        QStringLiteral("Renault"),       QStringLiteral("Seat"),         QStringLiteral("Toyota"),
        QStringLiteral("Volkswagen"),    QStringLiteral("ГАЗ"),
    };
    return names;
}

} // namespace ExpectedBrands
