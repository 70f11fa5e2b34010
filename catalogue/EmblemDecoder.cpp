// SPDX-License-Identifier: GPL-3.0-or-later
#include "EmblemDecoder.h"

#include "platform/RuntimeError.h"

#include <QImageReader>

QPixmap EmblemDecoder::Decode(const QString& path, const QString& brandName,
                              qreal devicePixelRatio) {
    QImageReader reader(path, "jpeg");
    reader.setAutoTransform(false);
    const QImage image = reader.read();
    if (image.isNull()) {
        throw RuntimeError(QStringLiteral("Емблема „%1“").arg(brandName), QStringLiteral("Picture"),
                           QStringLiteral("изображението %1 не може да се прочете: %2")
                               .arg(path, reader.errorString()));
    }
    QPixmap picture = QPixmap::fromImage(image);
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}
