#include "pictures/ApplicationIcon.h"

#include "MeanDifference.h"
#include "StandardIconColours.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QTest>

#include <algorithm>

namespace {

// The sizes window managers ask for; the larger ones are only installed.
const QList<int> WindowIconSizes = {16, 32, 48, 64};

QImage IconImage(int size)
{
    return ApplicationIcon().pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Olive, or yellow, in hue: red and green alike, little blue.
bool IsOliveOrYellow(QRgb pixel)
{
    return qAlpha(pixel) == 255 && std::abs(qRed(pixel) - qGreen(pixel)) < 24 && qBlue(pixel) < 64 && qRed(pixel) > 96;
}

}  // namespace

class ApplicationIconTest : public QObject
{
    Q_OBJECT

private slots:
    void holdsTheWindowSizesOnly();
    void everySizeDrawnForItsSize_data();
    void everySizeDrawnForItsSize();
    void matchesTheInstalledIcon_data();
    void matchesTheInstalledIcon();
    void smallSizesUseSixteenColoursAndAMask_data();
    void smallSizesUseSixteenColoursAndAMask();
    void crispAtEveryRatio_data();
    void crispAtEveryRatio();
};

void ApplicationIconTest::holdsTheWindowSizesOnly()
{
    QList<int> sizes;
    for (const QSize size : ApplicationIcon().availableSizes()) {
        QCOMPARE(size.height(), size.width());
        sizes.append(size.width());
    }
    std::sort(sizes.begin(), sizes.end());
    QCOMPARE(sizes, WindowIconSizes);
}

void ApplicationIconTest::everySizeDrawnForItsSize_data()
{
    QTest::addColumn<int>("size");
    for (const int size : WindowIconSizes)
        QTest::addRow("%d", size) << size;
}

void ApplicationIconTest::everySizeDrawnForItsSize()
{
    QFETCH(int, size);
    QVERIFY(ApplicationIcon().availableSizes().contains(QSize(size, size)));
    const QImage image = IconImage(size);
    QCOMPARE(image.size(), QSize(size, size));
    // A ring on a transparent ground: clear corners, the ring opaque.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(size - 1, size - 1)), 0);
    int olive = 0;
    int yellow = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (IsOliveOrYellow(pixel))
                ++(qRed(pixel) < 192 ? olive : yellow);
        }
    }
    QVERIFY2(olive >= size, qPrintable(QStringLiteral("%1 olive pixels").arg(olive)));
    QVERIFY2(yellow >= size / 2, qPrintable(QStringLiteral("%1 yellow pixels").arg(yellow)));
}

void ApplicationIconTest::matchesTheInstalledIcon_data()
{
    everySizeDrawnForItsSize_data();
}

void ApplicationIconTest::matchesTheInstalledIcon()
{
    // The window and the desktop's launcher show the same picture.
    QFETCH(int, size);
    QImageReader reader(QDir(QStringLiteral(QUILLMERE_RESOURCES_DIR))
                            .filePath(QStringLiteral("icons/QuillmereCardDrawer-%1.png").arg(size)),
                        "png");
    const QImage installed = reader.read().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!installed.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(IconImage(size), installed);
}

void ApplicationIconTest::smallSizesUseSixteenColoursAndAMask_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("16, caption") << 16;
    QTest::newRow("32, About box") << 32;
}

void ApplicationIconTest::smallSizesUseSixteenColoursAndAMask()
{
    QFETCH(int, size);
    const QImage image = IconImage(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            const bool allowed = qAlpha(pixel) == 0
                || std::find(std::begin(StandardIconColours), std::end(StandardIconColours), pixel)
                    != std::end(StandardIconColours);
            QVERIFY2(allowed, qPrintable(QStringLiteral("pixel (%1, %2) is %3").arg(x).arg(y).arg(pixel, 8, 16)));
        }
    }
}

void ApplicationIconTest::crispAtEveryRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("drawnFrom");
    QTest::newRow("1") << 1.0 << 32;
    QTest::newRow("1.25") << 1.25 << 48;
    QTest::newRow("1.5") << 1.5 << 48;
    QTest::newRow("1.75") << 1.75 << 64;
    QTest::newRow("2") << 2.0 << 64;
    QTest::newRow("3") << 3.0 << 64;
}

void ApplicationIconTest::crispAtEveryRatio()
{
    // The About box's 32-pixel icon: on a denser screen the built-in image of
    // as many device pixels, or the next larger one smoothly scaled down; only
    // beyond the largest, twice the size, that one smoothly enlarged.
    QFETCH(qreal, ratio);
    QFETCH(int, drawnFrom);
    const QPixmap shown = ShownApplicationIcon(32, ratio);
    const int devicePixels = qRound(32 * ratio);
    QCOMPARE(shown.size(), QSize(devicePixels, devicePixels));
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(32, 32));
    const QImage expected =
        IconImage(drawnFrom).scaled(devicePixels, devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Scaled by Qt on premultiplied pixels, so edge pixels differ a little;
    // a smaller image enlarged differs by 2.5 or more on average.
    const double difference = MeanDifference(shown.toImage().convertToFormat(QImage::Format_ARGB32), expected);
    QVERIFY2(difference < 1.5, qPrintable(QStringLiteral("%1 on average").arg(difference)));
}

QTEST_MAIN(ApplicationIconTest)
#include "ApplicationIconTest.moc"
