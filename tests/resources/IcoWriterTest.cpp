#include "IcoWriter.h"

#include "IcoDirectory.h"
#include "StandardIconColours.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTest>

#include <stdexcept>

namespace {

// Every palette colour and transparency, in a pattern that differs from row
// to row and between neighbours, so swapped nibbles, mirrored rows or a
// misplaced mask bit all show.
QImage Pattern(int size, int seed)
{
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int pick = (x * 3 + y * 7 + seed) % 17;
            image.setPixel(x, y, pick == 16 ? qRgba(0, 0, 0, 0) : StandardIconColours[pick]);
        }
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
        if (!reader.jumpToImage(i))
            break;
        images.append(reader.read().convertToFormat(QImage::Format_ARGB32));
    }
    return images;
}

}  // namespace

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
    QTest::addColumn<QList<int>>("sizes");
    QTest::newRow("32 and 16") << QList<int>{32, 16};
    QTest::newRow("odd width, padded rows") << QList<int>{7};
    QTest::newRow("one pixel") << QList<int>{1};
    QTest::newRow("256, stored as 0") << QList<int>{256};
}

void IcoWriterTest::roundTrip()
{
    QFETCH(QList<int>, sizes);
    QList<QImage> images;
    for (const int size : sizes)
        images.append(Pattern(size, images.size()));
    const QByteArray file = IcoWriter::Encode(images);

    const IcoDirectory directory = IcoDirectory::Read(file);
    QVERIFY(directory.valid);
    QCOMPARE(directory.entries.size(), sizes.size());
    for (int i = 0; i < sizes.size(); ++i) {
        const IcoDirectory::Entry &entry = directory.entries[i];
        QCOMPARE(entry.width, sizes[i]);
        QCOMPARE(entry.height, sizes[i]);
        QCOMPARE(entry.colourCount, 16);
        QCOMPARE(entry.bitCount, 4);
        QCOMPARE(entry.bitmapBitCount, 4);
        QCOMPARE(entry.bitmapHeight, 2 * sizes[i]);
    }

    const QList<QImage> decoded = Decode(file);
    QCOMPARE(decoded.size(), images.size());
    for (int i = 0; i < images.size(); ++i) {
        for (int y = 0; y < sizes[i]; ++y) {
            for (int x = 0; x < sizes[i]; ++x) {
                const QRgb expected = images[i].pixel(x, y);
                const QRgb actual = decoded[i].pixel(x, y);
                const bool same = qAlpha(expected) == 0 ? qAlpha(actual) == 0 : actual == expected;
                QVERIFY2(same,
                         qPrintable(QStringLiteral("image %1, pixel (%2, %3): %4 instead of %5")
                                        .arg(i)
                                        .arg(x)
                                        .arg(y)
                                        .arg(actual, 8, 16)
                                        .arg(expected, 8, 16)));
            }
        }
    }
}

void IcoWriterTest::refusesWhatItCannotStore_data()
{
    QTest::addColumn<QImage>("image");
    QImage offPalette = Pattern(16, 0);
    offPalette.setPixel(3, 4, qRgb(1, 2, 3));
    QImage halfTransparent = Pattern(16, 0);
    halfTransparent.setPixel(3, 4, qRgba(0xFF, 0xFF, 0x00, 0x80));
    QTest::newRow("colour outside the palette") << offPalette;
    QTest::newRow("half transparent") << halfTransparent;
    QTest::newRow("not square") << Pattern(16, 0).copy(0, 0, 16, 8);
    QTest::newRow("larger than 256") << Pattern(257, 0);
}

void IcoWriterTest::refusesWhatItCannotStore()
{
    QFETCH(QImage, image);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, IcoWriter::Encode({Pattern(16, 1), image}));
}

QTEST_MAIN(IcoWriterTest)
#include "IcoWriterTest.moc"
