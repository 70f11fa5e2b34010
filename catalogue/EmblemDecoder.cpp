// SPDX-License-Identifier: GPL-3.0-or-later
#include "EmblemDecoder.h"

#include "runtime/RuntimeError.h"

#include <QImage>
#include <QResource>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace EmblemDecoder {

namespace {

// A JPEG whose data stops short still decodes, as a grey-filled picture with
// only a warning; whole data runs from SOI to EOI.
bool IsWhole(const QByteArray& data) {
    return data.startsWith("\xFF\xD8") && data.endsWith("\xFF\xD9");
}

struct ErrorManager {
    jpeg_error_mgr library;
    std::jmp_buf escape;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void Escape(j_common_ptr decoder) {
    auto* errors = reinterpret_cast<ErrorManager*>(decoder->err);
    decoder->err->format_message(decoder, errors->message);
    std::longjmp(errors->escape, 1);
}

void Ignore(j_common_ptr) {}

// Decodes data into image, in the byte order of Format_RGB32, the format Qt
// keeps opaque pictures in for the screen: libjpeg writes the rows where they
// stay, with no conversion afterwards. Returns the library's message on an
// error. The library escapes from errors with longjmp, so only plain C
// objects live in this function; the image is the caller's.
QString Decompress(const QByteArray& data, QImage& image) {
    jpeg_decompress_struct decoder;
    ErrorManager errors;
    decoder.err = jpeg_std_error(&errors.library);
    errors.library.error_exit = Escape;
    errors.library.output_message = Ignore;
    if (setjmp(errors.escape) != 0) {
        jpeg_destroy_decompress(&decoder);
        return QString::fromLocal8Bit(errors.message);
    }
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&decoder, TRUE);
    decoder.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_start_decompress(&decoder);
    image = QImage(int(decoder.output_width), int(decoder.output_height), QImage::Format_RGB32);
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = image.scanLine(int(decoder.output_scanline));
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return QString();
}

} // namespace

QPixmap Decode(const QString& path, const QString& brandName, qreal devicePixelRatio) {
    const auto fail = [&](const QString& why) {
        return RuntimeError(
            QStringLiteral("Емблема „%1“").arg(brandName), QStringLiteral("Picture"),
            QStringLiteral("изображението %1 не може да се прочете: %2").arg(path, why));
    };
    const QResource resource(path);
    if (!resource.isValid()) {
        throw fail(QStringLiteral("няма такъв ресурс"));
    }
    const QByteArray data = resource.uncompressedData();
    if (!IsWhole(data)) {
        throw fail(QStringLiteral("данните са непълни"));
    }
    QImage image;
    if (const QString error = Decompress(data, image); !error.isEmpty()) {
        throw fail(error);
    }
    QPixmap picture = QPixmap::fromImage(std::move(image));
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

} // namespace EmblemDecoder
