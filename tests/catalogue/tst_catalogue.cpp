// SPDX-License-Identifier: GPL-3.0-or-later
// The 26 brands and their emblems as the program holds them.
#include "catalogue/Catalogue.h"
#include "runtime/RuntimeError.h"
#include "tests/support/CatalogueFacts.h"
#include "tests/support/ExpectedBrands.h"
#include "tests/support/JpegMarkers.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <array>
#include <utility>

namespace {

// Colours the emblems are drawn in, and how far a pixel may be from one
// (largest channel difference) to count as showing it.
struct Shade {
    // Plain characters, as QVERIFY2 takes them for the message of a failed check.
    const char* name;
    QColor colour;
    // Inclusive: a pixel exactly this far away still counts.
    int tolerance;
};
const Shade Chrome{"chrome", QColor(160, 164, 168), 35};
const Shade Red{"red", QColor(205, 25, 35), 45};
const Shade Blue{"blue", QColor(55, 130, 200), 40};
const Shade DarkBlue{"dark blue", QColor(40, 70, 150), 40};
const Shade PaleBlue{"pale blue", QColor(140, 180, 210), 40};
const Shade Green{"green", QColor(30, 140, 60), 60};
const Shade Yellow{"yellow", QColor(250, 215, 30), 40};
const Shade Gold{"gold", QColor(205, 165, 90), 40};
const Shade Black{"black", QColor(25, 26, 29), 25};
const Shade DarkGrey{"dark grey", QColor(48, 52, 58), 20};

using Shades = QList<Shade>;

// The colours each emblem shows at least one pixel of, in catalogue order.
const std::array<Shades, 26> EmblemShades{{
    {Chrome},                    // Audi
    {DarkBlue, Red, Green},      // Alfa-Romeo
    {PaleBlue},                  // Aston Martin
    {Chrome, Red},               // Bentley
    {Black, Blue},               // BMW
    {Red},                       // Bugatti
    {Red, Chrome, DarkBlue},     // Buick
    {Black, Chrome},             // Chevrolet
    {Gold, DarkBlue, Red},       // Chrysler
    {Chrome},                    // Citroen
    {DarkGrey, PaleBlue},        // Dacia
    {Chrome},                    // Daewoo
    {Yellow, Black, Green, Red}, // Ferrari
    {Red},                       // ГАЗ
    {PaleBlue},                  // Honda
    {PaleBlue},                  // Mercedes-Benz
    {Chrome, Black},             // Volkswagen
    {Chrome},                    // Mazda
    {Black, Chrome},             // Opel
    {Chrome},                    // Toyota
    {Chrome},                    // Lexus
    {Chrome},                    // Renault
    {Chrome},                    // Hyundai
    {Red, Chrome},               // Mitsubishi
    {Chrome},                    // Seat
    {Chrome},                    // Infinity
}};

// A path that cannot be opened gives an empty array, not a failure here; the caller's checks of
// the bytes then fail in the test that asked.
QByteArray Resource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

// Stops at the first pixel near enough, so one pixel is all a shade needs. A null image has no
// pixels and shows nothing.
bool Shows(const QImage& image, const Shade& shade) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The worst channel decides, not the sum. Against Red (205, 25, 35) with tolerance 45,
            // a pixel (230, 60, 40) differs by 25, 35 and 5, so its distance is 35 and it counts;
            // (205, 80, 35) differs by 55 in green alone and does not.
            const int distance = std::max({std::abs(c.red() - shade.colour.red()),
                                           std::abs(c.green() - shade.colour.green()),
                                           std::abs(c.blue() - shade.colour.blue())});
            if (distance <= shade.tolerance) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// Lets a list of shades travel through the QVariant-based test table to QFETCH. The macro
// specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Shades)

class TestCatalogue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Walks the table once, comparing each entry with its own position and with the expected
    // names, then checks the table as a whole and what lies just outside it.
    void tableHoldsTwentySixDistinctBrands() {
        const auto entries = Catalogue::Entries();
        QCOMPARE(entries.size(), size_t(26));
        QSet<QString> folded;
        for (size_t i = 0; i < entries.size(); ++i) {
            // The tests below reach an entry by its position, so the stored index has to agree
            // with it.
            QCOMPARE(entries[i].emblemIndex, qint16(i));
            const QString name = entries[i].brandName.toString();
            QCOMPARE(name, ExpectedBrands::InCatalogueOrder().at(qsizetype(i)));
            // One line, as the list shows it: no blank at either end or
            // twice in a row, which no pupil sees and every comparison does.
            QVERIFY2(!name.isEmpty() && name == name.simplified(), qPrintable(name));
            // Folded for case, so two names that differ in case alone become one member and leave
            // the set smaller than 26.
            folded.insert(name.toCaseFolded());
        }
        QCOMPARE(folded.size(), 26);
        // AddEmblemRows makes its rows from the facts, not from the entries: with fewer facts than
        // entries, some emblems would go untested without a word.
        QCOMPARE(CatalogueFacts::Emblems().size(), entries.size());
        // 26 is the first index past the end and -1 the last one before the start, so both edges
        // of the range are tried.
        QVERIFY_THROWS_EXCEPTION(RuntimeError, Catalogue::Entry(26));
        QVERIFY_THROWS_EXCEPTION(RuntimeError, Catalogue::Entry(-1));
    }

    // Qt Test runs the function ending in _data first, then the test itself once for each row it
    // made.
    void emblemDecodesAtItsSize_data() { AddEmblemRows(); }
    void emblemDecodesAtItsSize() {
        QFETCH(int, index);
        QFETCH(QSize, size);
        // At ratio 1 a pixel of the image is a pixel of the layout, so the pixmap has exactly the
        // size in the table.
        const QPixmap normal = Catalogue::Emblem(qint16(index), 1.0);
        QCOMPARE(normal.size(), size);
        QCOMPARE(normal.devicePixelRatio(), 1.0);
        const QPixmap sharp = Catalogue::Emblem(qint16(index), 2.0);
        // Twice the pixels each way, marked with ratio 2. An emblem of 100 x 60 would come as 200
        // x 120 pixels and still take up 100 x 60 in the layout.
        QCOMPARE(sharp.size(), size * 2);
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        // Drawn at the same size on the screen.
        QCOMPARE(sharp.deviceIndependentSize().toSize(), size);
        // A ratio between the two gets the doubled image whole: a 100 x 60 emblem gives 200 x 120
        // pixels here, not 150 x 90.
        QCOMPARE(Catalogue::Emblem(qint16(index), 1.5).size(), size * 2);
    }

    // Every pixel as Qt's own JPEG reader decodes it, at both resolutions.
    void emblemDecodesAsQtReadsIt_data() { AddEmblemRows(); }
    // Decodes the same resource along two ways, Qt's reader and Catalogue::Emblem, and lets no
    // pixel differ, since both start from the same bytes.
    void emblemDecodesAsQtReadsIt() {
        QFETCH(int, index);
        const CatalogueEntry& entry = Catalogue::Entry(qint16(index));
        for (const bool doubled : {false, true}) {
            QImageReader reader(entry.ImagePath(doubled), "jpeg");
            const QImage expected = reader.read();
            // Checked before comparing, so a resource Qt cannot read is reported with the reader's
            // own reason and not as a difference between two images.
            QVERIFY2(!expected.isNull(), qPrintable(reader.errorString()));
            const QImage decoded = Catalogue::Emblem(qint16(index), doubled ? 2.0 : 1.0).toImage();
            // Qt holds images of different formats to be unequal even where they look the same, so
            // both are brought to one format first.
            QCOMPARE(decoded.convertToFormat(QImage::Format_RGB32),
                     expected.convertToFormat(QImage::Format_RGB32));
        }
    }

    void emblemEncoding_data() { AddEmblemRows(); }
    // The emblems come in two kinds of encoding, told apart by subsampled. What both share is
    // checked first, then the header values of each kind; the normal and the doubled file of an
    // emblem must be of the same kind.
    void emblemEncoding() {
        QFETCH(int, index);
        QFETCH(QSize, size);
        QFETCH(bool, subsampled);
        QFETCH(bool, exif);
        const CatalogueEntry& entry = Catalogue::Entry(qint16(index));
        for (const bool doubled : {false, true}) {
            const JpegMarkers jpeg = JpegMarkers::Read(Resource(entry.ImagePath(doubled)));
            // Comes first because the checks below read fields that mean something only after a
            // successful parse.
            QVERIFY(jpeg.valid);
            QCOMPARE(jpeg.bytesAfterEoi, 0);
            QVERIFY(jpeg.Has(0xC0)); // baseline sequential DCT
            // The start-of-frame markers of other JPEG processes: extended, progressive and
            // lossless with Huffman coding, then the same three with arithmetic coding. A file
            // holding one of them is not plain baseline.
            for (int sof : {0xC1, 0xC2, 0xC3, 0xC9, 0xCA, 0xCB}) {
                QVERIFY(!jpeg.Has(sof));
            }
            QVERIFY(!jpeg.Has(0xDD)); // no restart interval
            QCOMPARE(jpeg.scans, 1);
            QCOMPARE(jpeg.precision, 8);
            QCOMPARE(QSize(jpeg.width, jpeg.height), doubled ? size * 2 : size);
            // A failed comparison leaves the test here, which keeps the indexes 0 to 2 below
            // within the list.
            QCOMPARE(jpeg.components.size(), 3);
            // Sampling factors are relative to each other. Luma 2 x 2 against chroma 1 x 1 means
            // that one chroma sample covers four pixels; with 1 x 1 throughout, each pixel has its
            // own.
            const int luma = subsampled ? 2 : 1;
            QCOMPARE(jpeg.components[0].horizontal, luma);
            QCOMPARE(jpeg.components[0].vertical, luma);
            for (int c : {1, 2}) {
                QCOMPARE(jpeg.components[c].horizontal, 1);
                QCOMPARE(jpeg.components[c].vertical, 1);
            }
            QCOMPARE(jpeg.markers.value(1), 0xE0); // JFIF first
            QCOMPARE(jpeg.jfifMajor, 1);
            // In JFIF, density unit 1 means dots per inch, so this kind says 96 by 96 dpi. Unit 0
            // in the other kind makes the two figures a mere aspect ratio, 100 to 100, that is,
            // square pixels. The exif column matters to this kind alone; the other must have none.
            if (subsampled) {
                QCOMPARE(jpeg.jfifMinor, 1);
                QCOMPARE(jpeg.densityUnits, 1);
                QCOMPARE(jpeg.xDensity, 96);
                QCOMPARE(jpeg.yDensity, 96);
                QCOMPARE(jpeg.exif, exif);
                QVERIFY(!jpeg.ducky);
                QCOMPARE(jpeg.adobeTransform, -1);
            } else {
                QCOMPARE(jpeg.jfifMinor, 2);
                QCOMPARE(jpeg.densityUnits, 0);
                QCOMPARE(jpeg.xDensity, 100);
                QCOMPARE(jpeg.yDensity, 100);
                QVERIFY(!jpeg.exif);
                QVERIFY(jpeg.ducky);
                QCOMPARE(jpeg.adobeTransform, 1); // YCbCr
            }
        }
    }

    void emblemColours_data() { AddEmblemRows(); }
    // Checks the field an emblem stands on by its four corners, then looks for each of its listed
    // colours anywhere in the image. Colours beyond those listed do not fail it.
    void emblemColours() {
        QFETCH(int, index);
        QFETCH(Shades, shades);
        const QImage image = Catalogue::Emblem(qint16(index), 1.0).toImage();
        // The last column and row: pixel positions run from 0 to width - 1 and height - 1.
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
            const QColor c = image.pixelColor(corner);
            // The last emblem in the table stands on grey, not white. Each channel has to lie from
            // 105 to 151, less than 24 away from 128.
            if (index == 25) {
                // Mid-grey field.
                QVERIFY2(std::abs(c.red() - 128) < 24 && std::abs(c.green() - 128) < 24 &&
                             std::abs(c.blue() - 128) < 24,
                         qPrintable(c.name()));
            } else {
                // Near white is enough, since JPEG is lossy and may leave a white field a little
                // off 255.
                QVERIFY2(c.red() > 240 && c.green() > 240 && c.blue() > 240, qPrintable(c.name()));
            }
        }
        for (const Shade& shade : shades) {
            QVERIFY2(Shows(image, shade), shade.name);
        }
    }

    // Looks at the icon in three ways: as Qt decodes it, as Catalogue hands it to the window, and
    // as raw bytes of the file.
    void windowIcon() {
        QImageReader reader(QStringLiteral(":/varnolis.ico"));
        QCOMPARE(reader.format(), QByteArray("ico"));
        const QImage icon = reader.read();
        QCOMPARE(icon.size(), QSize(32, 32));
        // Without an alpha channel each pixel would read as opaque, and the corner checks below
        // would fail with a less telling message.
        QVERIFY(icon.hasAlphaChannel());
        for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)}) {
            QCOMPARE(icon.pixelColor(corner).alpha(), 0);
        }
        QCOMPARE(icon.pixelColor(16, 16).alpha(), 255);

        // The window shows the same image, pixel for pixel.
        const QIcon windowIcon = Catalogue::WindowIcon();
        // Exactly one size: a further one would mean that the icon holds an image that is not in
        // the file.
        QCOMPARE(windowIcon.availableSizes(), QList<QSize>{QSize(32, 32)});
        // Fully transparent pixels may carry different hidden colours and still look the same.
        // Premultiplying turns them all to zero, and it gives both images the one format that
        // comparing needs.
        const auto premultiplied = [](const QImage& image) {
            return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        QCOMPARE(premultiplied(windowIcon.pixmap(32, 32).toImage()), premultiplied(icon));

        // An icon file opens with three 16-bit little-endian numbers: 0, the type (1 for an icon)
        // and the count of images. The length 6 is given with the literal because it holds zero
        // bytes, at the first of which it would otherwise end.
        const QByteArray file = Resource(QStringLiteral(":/varnolis.ico"));
        // One image in the directory, 32 x 32 at 8 bits per pixel.
        QCOMPARE(file.mid(0, 6), QByteArray("\0\0\1\0\1\0", 6));
        // The directory entry begins at byte 6, after the header: width at 6, height at 7, and the
        // low byte of the bits per pixel at 6 + 6 = 12.
        QCOMPARE(quint8(file.at(6)), quint8(32));
        QCOMPARE(quint8(file.at(7)), quint8(32));
        QCOMPARE(quint8(file.at(12)), quint8(8));
    }

    // The window icon, whose image is read when it is first used, is the
    // plain icon of that image in every mode, at every size and pixel
    // ratio, drawn or as a pixmap.
    void windowIconAsThePlainIconOfItsImage_data() {
        QTest::addColumn<QIcon::Mode>("mode");
        QTest::addColumn<int>("extent");
        QTest::addColumn<qreal>("devicePixelRatio");
        // Four modes, three extents and two ratios make 24 rows. 32 is the image's own size; 16
        // and 48 ask for less and for more than it has.
        const std::array modes{
            std::pair{"normal", QIcon::Normal}, std::pair{"disabled", QIcon::Disabled},
            std::pair{"active", QIcon::Active}, std::pair{"selected", QIcon::Selected}};
        for (const auto& [name, mode] : modes) {
            for (const int extent : {16, 32, 48}) {
                for (const qreal ratio : {1.0, 2.0}) {
                    QTest::addRow("%s %d at %g", name, extent, ratio) << mode << extent << ratio;
                }
            }
        }
    }
    void windowIconAsThePlainIconOfItsImage() {
        QFETCH(QIcon::Mode, mode);
        QFETCH(int, extent);
        QFETCH(qreal, devicePixelRatio);
        // The yardstick: an ordinary QIcon whose pixmap is there from the start.
        const QIcon plain(QPixmap::fromImage(QImage(QStringLiteral(":/window-icon.png"))));
        const QIcon icon = Catalogue::WindowIcon();
        // Asked before the calls that need the image, since an icon still to be read must not pass
        // for an empty one.
        QVERIFY(!icon.isNull());
        const QSize size(extent, extent);

        QCOMPARE(icon.actualSize(size, mode), plain.actualSize(size, mode));
        QCOMPARE(icon.availableSizes(mode), plain.availableSizes(mode));
        const QPixmap pixmap = icon.pixmap(size, devicePixelRatio, mode);
        const QPixmap plainPixmap = plain.pixmap(size, devicePixelRatio, mode);
        // Compared by itself, because comparing two images looks at their pixels and not at their
        // ratio.
        QCOMPARE(pixmap.devicePixelRatio(), plainPixmap.devicePixelRatio());
        QCOMPARE(pixmap.toImage(), plainPixmap.toImage());

        // Paints an icon on an empty canvas with a margin around it, so that a wrong place or a
        // stroke outside the rectangle shows too. For extent 16 at ratio 2 the canvas is 26 x 22
        // units, or 52 x 44 pixels, and the rectangle 20 x 16; being wider than it is high, it
        // shows whether the icon is centred.
        const auto drawn = [&](const QIcon& drawnIcon) {
            QImage canvas(QSize(extent + 10, extent + 6) * devicePixelRatio,
                          QImage::Format_ARGB32_Premultiplied);
            // Set before the painter begins, so that the painter works in layout units and the
            // same rectangle serves both ratios.
            canvas.setDevicePixelRatio(devicePixelRatio);
            // A new QImage holds whatever was in memory; unfilled, two equal drawings could
            // differ.
            canvas.fill(Qt::transparent);
            QPainter painter(&canvas);
            drawnIcon.paint(&painter, QRect(QPoint(3, 2), QSize(extent + 4, extent)),
                            Qt::AlignCenter, mode);
            return canvas;
        };
        QCOMPARE(drawn(icon), drawn(plain));
    }

private:
    // One row per emblem: what the catalogue table says of its image, and
    // the colours it is drawn in.
    static void AddEmblemRows() {
        // The columns are declared before the first row, and each row gives its values in the same
        // order and of the same types. QFETCH finds them by these names.
        QTest::addColumn<int>("index");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("subsampled");
        QTest::addColumn<bool>("exif");
        QTest::addColumn<Shades>("shades");
        const auto facts = CatalogueFacts::Emblems();
        for (int index = 0; index < int(facts.size()); ++index) {
            const EmblemFacts& emblem = facts[size_t(index)];
            const QString brand = Catalogue::Entry(qint16(index)).brandName.toString();
            // The index in front keeps the row names distinct and leads straight to the entry when
            // a row fails.
            QTest::addRow("%d %s", index, qPrintable(brand))
                << index << emblem.Size() << emblem.subsampled << emblem.exif
                << EmblemShades.at(size_t(index));
        }
    }
};

// Makes the application object before the tests run: a QPixmap cannot be used without one.
QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
