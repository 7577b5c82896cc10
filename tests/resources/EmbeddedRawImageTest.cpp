/*
 * Checks that EmbeddedRawImage turns a resource's raw bytes into a QImage of a given size and
 * format. Uncompressed bytes on a 4-byte boundary are used where they lie, compressed bytes are
 * unpacked, and bytes off that boundary are copied to an aligned buffer. A missing resource, or a
 * size whose byte count differs from the data, throws std::runtime_error. The three fixtures hold
 * the same 4096 bytes, so images made from any of them can be compared with each other.
 */
#include "ui/pictures/EmbeddedRawImage.h"

#include <QResource>
#include <QTest>

#include <stdexcept>

// Registered so that QImage::Format can be a column of test data and be read back with QFETCH.
Q_DECLARE_METATYPE(QImage::Format)

// Fixtures (tests/resources/CMakeLists.txt): 4096 bytes of "Q", stored as
// they are, compressed, and stored off a 4-byte boundary; as 16-bit pixels,
// each is 0x5151.
namespace {

const QString Stored = QStringLiteral(":/fixtures/stored.raw");
const QString Compressed = QStringLiteral(":/fixtures/compressed.raw");
const QString Unaligned = QStringLiteral(":/fixtures/unaligned.raw");

} // namespace

class EmbeddedRawImageTest : public QObject
{
    Q_OBJECT

private slots:
    void usesTheBytesInPlace_data();
    void usesTheBytesInPlace();
    void unpacksCompressedBytes();
    void copiesUnalignedBytes();
    void refuses_data();
    void refuses();
};

// Each row needs exactly the fixture's 4096 bytes: 32 × 64 pixels of 2 bytes, 64 rows of 62 + 2
// bytes, or 32 × 32 pixels of 4 bytes.
void EmbeddedRawImageTest::usesTheBytesInPlace_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("16 bits, 32 x 64") << QSize(32, 64) << QImage::Format_RGB555;
    // 62 bytes of pixels and 2 of padding a row, like the 59-pixel sheet.
    QTest::newRow("16 bits, rows padded, 31 x 64") << QSize(31, 64) << QImage::Format_RGB555;
    QTest::newRow("32 bits, 32 x 32") << QSize(32, 32) << QImage::Format_ARGB32;
}

void EmbeddedRawImageTest::usesTheBytesInPlace()
{
    QFETCH(QSize, size);
    QFETCH(QImage::Format, format);
    const QImage image = EmbeddedRawImage(Stored, size, format);
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), format);
    // No copy: the pixels are the program's own data.
    QCOMPARE(image.constBits(), QResource(Stored).data());
}

void EmbeddedRawImageTest::unpacksCompressedBytes()
{
    QVERIFY(QResource(Compressed).compressionAlgorithm() != QResource::NoCompression);
    const QImage unpacked = EmbeddedRawImage(Compressed, QSize(31, 64), QImage::Format_RGB555);
    QCOMPARE(unpacked, EmbeddedRawImage(Stored, QSize(31, 64), QImage::Format_RGB555));
    // The last pixel of the last row comes from the final bytes of the data, so it shows that
    // unpacking reached the end; it is 0x5151 read as RGB555.
    QCOMPARE(unpacked.pixel(30, 63), qRgb(0xA5, 0x52, 0x8C));
}

void EmbeddedRawImageTest::copiesUnalignedBytes()
{
    const QResource resource(Unaligned);
    // A copy can only be told apart from in-place use when the bytes are off a 4-byte boundary,
    // and that depends on where rcc lays out the resources.
    if (reinterpret_cast<quintptr>(resource.data()) % 4 == 0)
        QSKIP("rcc placed the fixture on a 4-byte boundary after all");
    const QImage image = EmbeddedRawImage(Unaligned, QSize(32, 64), QImage::Format_RGB555);
    QVERIFY(image.constBits() != resource.data());
    QCOMPARE(reinterpret_cast<quintptr>(image.constBits()) % 4, quintptr{0});
    QCOMPARE(image, EmbeddedRawImage(Stored, QSize(32, 64), QImage::Format_RGB555));
}

void EmbeddedRawImageTest::refuses_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << QStringLiteral(":/fixtures/none.raw") << QSize(32, 64) << QStringLiteral("missing");
    // A row short needs 32 × 63 × 2 = 4032 bytes against the 4096 there, a row over needs 4160,
    // and an empty size needs 0; each message must give the actual byte count.
    QTest::newRow("compressed, a row short") << Compressed << QSize(32, 63) << QStringLiteral("4096 bytes");
    QTest::newRow("a row short") << Stored << QSize(32, 63) << QStringLiteral("4096 bytes");
    QTest::newRow("a row over") << Stored << QSize(32, 65) << QStringLiteral("4096 bytes");
    QTest::newRow("empty") << Stored << QSize(0, 0) << QStringLiteral("4096 bytes");
}

void EmbeddedRawImageTest::refuses()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(QString, reason);
    try {
        EmbeddedRawImage(path, size, QImage::Format_RGB555);
        QFAIL("no exception");
    } catch (const std::runtime_error &error) {
        const QString message = QString::fromUtf8(error.what());
        // The message has to name both the path and the reason; it is printed when the check
        // fails.
        QVERIFY2(message.contains(path) && message.contains(reason), error.what());
    }
}

QTEST_MAIN(EmbeddedRawImageTest)
#include "EmbeddedRawImageTest.moc"
