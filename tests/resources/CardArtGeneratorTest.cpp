#include "ArtSet.h"
#include "CardGeometry.h"

#include "IcoDirectory.h"
#include "MeanDifference.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString CommittedFolder = QStringLiteral(QUILLMERE_RESOURCES_DIR);

// How far a picture or an icon may differ on average (0 to 255 a channel).
// Another version of Qt may place the edges of shapes a little differently:
// moving every edge by a quarter of a painting pixel (1/32 of a picture
// pixel), as much as a change of Qt's curve flattening could, changes a card
// picture by up to 1.3 and an icon by up to 1.8. Moving the pips by a whole
// pixel changes a card by 1.0 (the Two of diamonds) to 8.7 (the Ten of
// clubs), another card's picture in its place by 1.5 or more: the order and
// the look of the committed pictures are CardImageListTest's to check.
constexpr double SameArt = 2.0;

QImage Decode(const QString &path)
{
    QImageReader reader(path, "png");
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The images of a Windows icon file, in the file's order.
QList<QImage> IcoImages(const QByteArray &file)
{
    QBuffer buffer;
    buffer.setData(file);
    QImageReader reader(&buffer, "ico");
    QList<QImage> images;
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i)
        images.append(reader.read().convertToFormat(QImage::Format_ARGB32));
    return images;
}

QString Regenerate(const QString &file)
{
    return file + QStringLiteral(" no longer matches what the generator paints; regenerate with the card-art target");
}

}  // namespace

// Runs the generator as a developer would and checks that it still paints
// the art committed under resources/, which the program embeds: the same
// files at the same sizes, each picture alike within what another version of
// Qt's rasteriser may change, with nothing visible changed.
class CardArtGeneratorTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cardPicturesMatchTheCommittedOnes_data();
    void cardPicturesMatchTheCommittedOnes();
    void cardPicturesUseFiveBitChannels_data();
    void cardPicturesUseFiveBitChannels();
    void iconsMatchTheCommittedOnes_data();
    void iconsMatchTheCommittedOnes();
    void windowsIconHoldsItsSizes_data();
    void windowsIconHoldsItsSizes();
    void windowsIconMatchesTheCommittedOne();
    void windowsIconShowsTheDesktopIcons();

private:
    QTemporaryDir output;
};

void CardArtGeneratorTest::initTestCase()
{
    QVERIFY(output.isValid());
    // An empty font folder: art that used any installed font would come out
    // different or not at all.
    QTemporaryDir noFonts;
    QVERIFY(noFonts.isValid());
    QProcess generator;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QPA_FONTDIR"), noFonts.path());
    generator.setProcessEnvironment(environment);
    generator.start(QStringLiteral(QUILLMERE_GENERATOR), {output.path()});
    QVERIFY(generator.waitForFinished(120000));
    QVERIFY2(generator.exitStatus() == QProcess::NormalExit && generator.exitCode() == 0,
             generator.readAllStandardError().constData());
}

void CardArtGeneratorTest::cardPicturesMatchTheCommittedOnes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("scale");
    QTest::newRow("1x") << ArtSet::SheetFile1x << 1;
    QTest::newRow("2x") << ArtSet::SheetFile2x << 2;
}

void CardArtGeneratorTest::cardPicturesMatchTheCommittedOnes()
{
    QFETCH(QString, file);
    QFETCH(int, scale);
    const QImage committed = Decode(QDir(CommittedFolder).filePath(file));
    const QImage generated = Decode(QDir(output.path()).filePath(file));
    // Every picture in its place, one below the other.
    const QSize picture(CardGeometry::Width * scale, CardGeometry::Height * scale);
    const QSize sheet(picture.width(), picture.height() * CardGeometry::Count);
    QCOMPARE(committed.size(), sheet);
    QCOMPARE(generated.size(), sheet);
    for (int index = 0; index < CardGeometry::Count; ++index) {
        const QRect cell(QPoint(0, index * picture.height()), picture);
        const double difference = MeanDifference(generated.copy(cell), committed.copy(cell));
        QVERIFY2(
            difference < SameArt,
            qPrintable(Regenerate(file) + QStringLiteral(" (picture %1 differs by %2)").arg(index).arg(difference)));
    }
}

void CardArtGeneratorTest::cardPicturesUseFiveBitChannels_data()
{
    cardPicturesMatchTheCommittedOnes_data();
}

void CardArtGeneratorTest::cardPicturesUseFiveBitChannels()
{
    // Opaque, and every value one that 5 bits a channel can hold.
    QFETCH(QString, file);
    const QImage generated = Decode(QDir(output.path()).filePath(file));
    QVERIFY(!generated.isNull());
    for (int y = 0; y < generated.height(); ++y) {
        for (int x = 0; x < generated.width(); ++x) {
            const QRgb pixel = generated.pixel(x, y);
            for (const int channel : {qRed(pixel), qGreen(pixel), qBlue(pixel)}) {
                const int fiveBits = channel >> 3;
                if (qAlpha(pixel) != 255 || channel != ((fiveBits << 3) | (fiveBits >> 2)))
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3").arg(x).arg(y).arg(pixel, 8, 16)));
            }
        }
    }
}

void CardArtGeneratorTest::iconsMatchTheCommittedOnes_data()
{
    QTest::addColumn<int>("size");
    for (const int size : ArtSet::IconSizes())
        QTest::addRow("%d", size) << size;
}

void CardArtGeneratorTest::iconsMatchTheCommittedOnes()
{
    QFETCH(int, size);
    const QString file = ArtSet::IconFile(size);
    const QImage committed = Decode(QDir(CommittedFolder).filePath(file));
    const QImage generated = Decode(QDir(output.path()).filePath(file));
    QCOMPARE(committed.size(), QSize(size, size));
    QCOMPARE(generated.size(), QSize(size, size));
    const double difference = MeanDifference(generated, committed);
    QVERIFY2(difference < SameArt, qPrintable(Regenerate(file) + QStringLiteral(" (by %1)").arg(difference)));
}

void CardArtGeneratorTest::windowsIconHoldsItsSizes_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("committed") << CommittedFolder;
    QTest::newRow("generated") << output.path();
}

void CardArtGeneratorTest::windowsIconHoldsItsSizes()
{
    // Largest first: 256 pixels as PNG, 64 and 48 in true colour, and the
    // classic 32 and 16 in the 16 colours of the standard palette.
    struct Expected
    {
        int size;
        bool png;
        int bitCount;
        int colourCount;
    };
    const QList<Expected> expected = {
        {256, true, 32, 0}, {64, false, 32, 0}, {48, false, 32, 0}, {32, false, 4, 16}, {16, false, 4, 16}};
    QFETCH(QString, folder);
    const IcoDirectory directory = IcoDirectory::Read(Contents(QDir(folder).filePath(ArtSet::WindowsIconFile)));
    QVERIFY(directory.valid);
    QCOMPARE(directory.entries.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const IcoDirectory::Entry &entry = directory.entries[i];
        QCOMPARE(entry.width, expected[i].size);
        QCOMPARE(entry.height, expected[i].size);
        QCOMPARE(entry.png, expected[i].png);
        QCOMPARE(entry.imageBitCount, expected[i].bitCount);
        QCOMPARE(entry.colourCount, expected[i].colourCount);
    }
}

void CardArtGeneratorTest::windowsIconMatchesTheCommittedOne()
{
    const QList<QImage> committed = IcoImages(Contents(QDir(CommittedFolder).filePath(ArtSet::WindowsIconFile)));
    const QList<QImage> generated = IcoImages(Contents(QDir(output.path()).filePath(ArtSet::WindowsIconFile)));
    QCOMPARE(committed.size(), 5);
    QCOMPARE(generated.size(), committed.size());
    for (int i = 0; i < committed.size(); ++i) {
        QCOMPARE(generated[i].size(), committed[i].size());
        const double difference = MeanDifference(generated[i], committed[i]);
        QVERIFY2(difference < SameArt,
                 qPrintable(Regenerate(ArtSet::WindowsIconFile)
                            + QStringLiteral(" (the %1-pixel image by %2)").arg(committed[i].width()).arg(difference)));
    }
}

void CardArtGeneratorTest::windowsIconShowsTheDesktopIcons()
{
    // Windows and the Linux desktop show the same pictures at each size.
    for (const QImage &image : IcoImages(Contents(QDir(CommittedFolder).filePath(ArtSet::WindowsIconFile)))) {
        const QImage desktop = Decode(QDir(CommittedFolder).filePath(ArtSet::IconFile(image.width())));
        QCOMPARE(image.size(), desktop.size());
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qPremultiply(image.pixel(x, y)) != qPremultiply(desktop.pixel(x, y)))
                    QFAIL(qPrintable(
                        QStringLiteral("the %1-pixel image differs at (%2, %3)").arg(image.width()).arg(x).arg(y)));
            }
        }
    }
}

QTEST_MAIN(CardArtGeneratorTest)
#include "CardArtGeneratorTest.moc"
