/*
 * Tests IcoWriter::Encode on lists of square images in three storages. Each file is checked twice.
 * IcoDirectory, which parses the file independently of the writer, checks the directory and image
 * headers. Qt's ico image reader decodes the pixels, which are then compared with the input.
 * Images the writer cannot store must make it throw std::invalid_argument. The patterns use every
 * palette colour, transparency and several alpha levels, so that misordered bits or rows change
 * some pixel.
 */
#include "IcoWriter.h"

#include "IcoDirectory.h"
#include "StandardIconColours.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include <stdexcept>

namespace {

using Storage = IcoWriter::Storage;

// Every palette colour and transparency, in a pattern that differs from row
// to row and between neighbours, so swapped nibbles, mirrored rows or a
// misplaced mask bit all show.
QImage Pattern(int size, int seed)
{
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // In a cycle of 17, x weighs 3 and y weighs 7, so neighbours in a row and in a column
            // differ; 0 to 15 pick palette colours and 16 picks transparency. At (1, 1) with seed
            // 0, the pick is 10 % 17 = 10.
            const int pick = (x * 3 + y * 7 + seed) % 17;
            image.setPixel(x, y, pick == 16 ? qRgba(0, 0, 0, 0) : StandardIconColours[pick]);
        }
    }
    return image;
}

// Any colour, with alpha from transparent through half to opaque.
QImage TrueColourPattern(int size, int seed)
{
    static constexpr int Alphas[] = {0, 0x40, 0x80, 0xFF};
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            image.setPixel(
                x, y, qRgba((x * 7 + seed) % 256, (y * 13) % 256, (x + y) * 5 % 256, Alphas[(x + 3 * y + seed) % 4]));
    }
    return image;
}

QList<QImage> Decode(const QByteArray &file)
{
    QBuffer buffer;
    buffer.setData(file);
    QImageReader reader(&buffer, "ico");
    QList<QImage> images;
    for (int i = 0; i < reader.imageCount(); ++i) {
        // A failed jump ends the list early, and the count check in roundTrip then reports the
        // mismatch.
        if (!reader.jumpToImage(i))
            break;
        // Gives one format to every decoded image, whatever the reader returns for each storage.
        images.append(reader.read().convertToFormat(QImage::Format_ARGB32));
    }
    return images;
}

}  // namespace

// Registered so that a single IcoWriter::Image can be a data column in refusesWhatItCannotStore.
Q_DECLARE_METATYPE(IcoWriter::Image)

class IcoWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void refusesWhatItCannotStore_data();
    void refusesWhatItCannotStore();
};

void IcoWriterTest::roundTrip_data()
{
    QTest::addColumn<QList<IcoWriter::Image>>("images");
    QTest::newRow("32 and 16 in 16 colours") << QList<IcoWriter::Image>{{Pattern(32, 0), Storage::SixteenColours},
                                                                        {Pattern(16, 1), Storage::SixteenColours}};
    // Seven pixels at 4 bits fill 28 bits of a row and the 1-bit mask fills 7 bits, so each row
    // has to be padded out to 4 bytes.
    QTest::newRow("odd width, padded rows") << QList<IcoWriter::Image>{{Pattern(7, 0), Storage::SixteenColours}};
    QTest::newRow("one pixel") << QList<IcoWriter::Image>{{Pattern(1, 0), Storage::SixteenColours}};
    QTest::newRow("256, stored as 0") << QList<IcoWriter::Image>{{Pattern(256, 0), Storage::SixteenColours}};
    QTest::newRow("true colour, odd width") << QList<IcoWriter::Image>{{TrueColourPattern(48, 0), Storage::TrueColour},
                                                                       {TrueColourPattern(13, 1), Storage::TrueColour}};
    QTest::newRow("PNG") << QList<IcoWriter::Image>{{TrueColourPattern(256, 2), Storage::Png}};
    QTest::newRow("each storage, largest first")
        << QList<IcoWriter::Image>{{TrueColourPattern(256, 0), Storage::Png},
                                   {TrueColourPattern(64, 1), Storage::TrueColour},
                                   {Pattern(32, 2), Storage::SixteenColours}};
}

void IcoWriterTest::roundTrip()
{
    QFETCH(QList<IcoWriter::Image>, images);
    const QByteArray file = IcoWriter::Encode(images);

    const IcoDirectory directory = IcoDirectory::Read(file);
    QVERIFY(directory.valid);
    QCOMPARE(directory.entries.size(), images.size());
    for (int i = 0; i < images.size(); ++i) {
        const IcoDirectory::Entry &entry = directory.entries[i];
        const int size = images[i].image.width();
        const bool sixteen = images[i].storage == Storage::SixteenColours;
        const bool png = images[i].storage == Storage::Png;
        QCOMPARE(entry.width, size);
        QCOMPARE(entry.height, size);
        QCOMPARE(entry.png, png);
        // A sixteen-colour entry is a 4-bit palette image; true colour and PNG entries give no
        // palette count and 32 bits.
        QCOMPARE(entry.colourCount, sixteen ? 16 : 0);
        QCOMPARE(entry.bitCount, sixteen ? 4 : 32);
        QCOMPARE(entry.imageBitCount, sixteen ? 4 : 32);
        // A bitmap's height counts the colour and mask halves, so a 16-pixel image gives 32; a PNG
        // gives its own height.
        QCOMPARE(entry.imageHeight, png ? size : 2 * size);
    }

    const QList<QImage> decoded = Decode(file);
    QCOMPARE(decoded.size(), images.size());
    for (int i = 0; i < images.size(); ++i) {
        const QImage &expected = images[i].image;
        QCOMPARE(decoded[i].size(), expected.size());
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb wanted = expected.pixel(x, y);
                const QRgb actual = decoded[i].pixel(x, y);
                // Qt's reader passes bitmaps with alpha through premultiplied pixels.
                const bool same = qPremultiply(actual) == qPremultiply(wanted);
                QVERIFY2(same,
                         qPrintable(QStringLiteral("image %1, pixel (%2, %3): %4 instead of %5")
                                        .arg(i)
                                        .arg(x)
                                        .arg(y)
                                        .arg(actual, 8, 16)
                                        .arg(wanted, 8, 16)));
            }
        }
    }
}

void IcoWriterTest::refusesWhatItCannotStore_data()
{
    QTest::addColumn<IcoWriter::Image>("image");
    QImage offPalette = Pattern(16, 0);
    // (1, 2, 3) is none of the sixteen standard colours.
    offPalette.setPixel(3, 4, qRgb(1, 2, 3));
    QImage halfTransparent = Pattern(16, 0);
    // Alpha 0x80 is neither transparent nor opaque, and a sixteen-colour image must hold only one
    // or the other.
    halfTransparent.setPixel(3, 4, qRgba(0xFF, 0xFF, 0x00, 0x80));
    QTest::newRow("colour outside the palette") << IcoWriter::Image{offPalette, Storage::SixteenColours};
    QTest::newRow("half transparent in 16 colours") << IcoWriter::Image{halfTransparent, Storage::SixteenColours};
    QTest::newRow("not square") << IcoWriter::Image{Pattern(16, 0).copy(0, 0, 16, 8), Storage::TrueColour};
    // 257 is more than the 256 that a directory entry's size byte can give.
    QTest::newRow("larger than 256") << IcoWriter::Image{TrueColourPattern(257, 0), Storage::Png};
}

void IcoWriterTest::refusesWhatItCannotStore()
{
    QFETCH(IcoWriter::Image, image);
    // A valid image goes first, so the refusal must come from checking the second image.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             IcoWriter::Encode({{Pattern(16, 1), Storage::SixteenColours}, image}));
}

QTEST_MAIN(IcoWriterTest)
#include "IcoWriterTest.moc"
