#include "ArtSet.h"

#include "IcoDirectory.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

const QString CommittedFolder = QStringLiteral(QUILLMERE_RESOURCES_DIR);

QImage Decode(const QString &path)
{
    QImageReader reader(path);
    reader.setFormat("png");
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Runs the generator as a developer would and checks that it reproduces the
// art committed under resources/ pixel for pixel: the program embeds those
// files, and they must never drift from their source.
class CardArtGeneratorTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reproducesCommittedImage_data();
    void reproducesCommittedImage();
    void reproducesCommittedFileByteForByte_data();
    void reproducesCommittedFileByteForByte();
    void windowsIconHoldsTheTwoClassicSizes();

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

void CardArtGeneratorTest::reproducesCommittedImage_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("cards at 1x") << ArtSet::SheetFile1x;
    QTest::newRow("cards at 2x") << ArtSet::SheetFile2x;
    for (const int size : ArtSet::IconSizes())
        QTest::addRow("icon %d", size) << ArtSet::IconFile(size);
}

void CardArtGeneratorTest::reproducesCommittedImage()
{
    QFETCH(QString, file);
    const QImage committed = Decode(QDir(CommittedFolder).filePath(file));
    const QImage generated = Decode(QDir(output.path()).filePath(file));
    QVERIFY2(!committed.isNull(), qPrintable(file + QStringLiteral(" is not committed")));
    QCOMPARE(generated.size(), committed.size());
    for (int y = 0; y < committed.height(); ++y) {
        for (int x = 0; x < committed.width(); ++x) {
            if (generated.pixel(x, y) != committed.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("%1 differs first at (%2, %3): %4 instead of %5; "
                                                "regenerate with the card-art target")
                                     .arg(file).arg(x).arg(y)
                                     .arg(generated.pixel(x, y), 8, 16).arg(committed.pixel(x, y), 8, 16)));
        }
    }
}

void CardArtGeneratorTest::reproducesCommittedFileByteForByte_data()
{
    // Written byte by byte by our own encoders, so the bytes must match.
    QTest::addColumn<QString>("file");
    QTest::newRow("Windows icon") << ArtSet::WindowsIconFile;
}

void CardArtGeneratorTest::reproducesCommittedFileByteForByte()
{
    QFETCH(QString, file);
    const QByteArray committed = Contents(QDir(CommittedFolder).filePath(file));
    QVERIFY2(!committed.isEmpty(), qPrintable(file + QStringLiteral(" is not committed")));
    const QByteArray generated = Contents(QDir(output.path()).filePath(file));
    QCOMPARE(generated.size(), committed.size());
    if (generated != committed)
        QFAIL(qPrintable(QStringLiteral("%1 differs first at byte %2; regenerate with the card-art target")
                             .arg(file)
                             .arg(std::mismatch(generated.begin(), generated.end(), committed.begin()).first
                                  - generated.begin())));
}

void CardArtGeneratorTest::windowsIconHoldsTheTwoClassicSizes()
{
    const IcoDirectory directory = IcoDirectory::Read(Contents(QDir(CommittedFolder).filePath(ArtSet::WindowsIconFile)));
    QVERIFY(directory.valid);
    QCOMPARE(directory.entries.size(), 2);
    QList<int> sizes;
    for (const IcoDirectory::Entry &entry : directory.entries) {
        QCOMPARE(entry.height, entry.width);
        QCOMPARE(entry.bitmapBitCount, 4);
        QCOMPARE(entry.colourCount, 16);
        sizes.append(entry.width);
    }
    QCOMPARE(sizes, (QList<int>{32, 16}));
}

QTEST_MAIN(CardArtGeneratorTest)
#include "CardArtGeneratorTest.moc"
