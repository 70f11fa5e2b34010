// SPDX-License-Identifier: GPL-3.0-or-later
#include "EmblemDecoder.h"

#include "platform/RuntimeError.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace EmblemDecoder {

namespace {
// A JPEG whose data stops short still decodes in Qt, as a grey-filled
// picture with only a warning; whole data runs from SOI to EOI.
bool IsWhole(const QByteArray& data) {
    return data.startsWith("\xFF\xD8") && data.endsWith("\xFF\xD9");
}
} // namespace

QPixmap Decode(const QString& path, const QString& brandName, qreal devicePixelRatio) {
    const auto fail = [&](const QString& why) {
        return RuntimeError(
            QStringLiteral("Емблема „%1“").arg(brandName), QStringLiteral("Picture"),
            QStringLiteral("изображението %1 не може да се прочете: %2").arg(path, why));
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw fail(file.errorString());
    }
    QByteArray data = file.readAll();
    if (!IsWhole(data)) {
        throw fail(QStringLiteral("данните са непълни"));
    }
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "jpeg");
    // Only the JPEG plugin: with the format given, detection would still
    // load every image plugin in turn to ask whether it reads JPEG.
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(false);
    const QImage image = reader.read();
    if (image.isNull()) {
        throw fail(reader.errorString());
    }
    QPixmap picture = QPixmap::fromImage(image);
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

} // namespace EmblemDecoder
