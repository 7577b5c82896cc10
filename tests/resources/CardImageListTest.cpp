#include "pictures/CardImage.h"
#include "pictures/CardImageList.h"

#include "MeanDifference.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QTransform>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

enum class Ink { Black, Red, Blue, None };

// Pictures of one suit start here: clubs, diamonds, hearts, spades.
const int SuitStarts[] = {1, 14, 27, 40};

// What `slot` shows on a screen of `devicePixelRatio`, in device pixels: the
// picture's size times the ratio, rounded up. Magenta where nothing is painted.
QImage Grabbed(CardImage &slot, qreal devicePixelRatio)
{
    const QSizeF devicePixels = QSizeF(slot.size()) * devicePixelRatio;
    QImage shown(std::ceil(devicePixels.width()), std::ceil(devicePixels.height()), QImage::Format_ARGB32);
    shown.fill(Qt::magenta);
    shown.setDevicePixelRatio(devicePixelRatio);
    slot.render(&shown);
    shown.setDevicePixelRatio(1.0);
    return shown;
}

// Picture `index` as a slot shows it.
QImage Picture(const CardImageList &list, int index, qreal devicePixelRatio = 1.0)
{
    CardImage slot;
    slot.resize(list.Width(), list.Height());
    list.Draw(slot, index);
    return Grabbed(slot, devicePixelRatio);
}

// Picture `index` of a committed PNG sheet of pictures `scale` times the size.
QImage Committed(int index, int scale)
{
    static QImage sheets[2];
    QImage &sheet = sheets[scale - 1];
    if (sheet.isNull())
        sheet = QImageReader(
                    QDir(QStringLiteral(QUILLMERE_RESOURCES_DIR)).filePath(QStringLiteral("cards-%1x.png").arg(scale)),
                    "png")
                    .read()
                    .convertToFormat(QImage::Format_ARGB32);
    const QSize size(59 * scale, 79 * scale);
    return sheet.copy(QRect(QPoint(0, index * size.height()), size));
}

// The ink that most of the marked pixels in `area` are printed in.
Ink DominantInk(const QImage &picture, const QRect &area)
{
    int counts[3] = {};
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            if (colour.red() < 70 && colour.green() < 70 && colour.blue() < 70)
                ++counts[int(Ink::Black)];
            else if (colour.red() > 150 && colour.green() < 90 && colour.blue() < 90)
                ++counts[int(Ink::Red)];
            else if (colour.blue() > colour.red() + 80)
                ++counts[int(Ink::Blue)];
        }
    }
    const int *most = std::max_element(std::begin(counts), std::end(counts));
    return *most < 8 ? Ink::None : Ink(most - std::begin(counts));
}

// How much ink covers each pixel of `area`, from 0 (face) to 1 (the darkest
// pixel there). The green channel is low for black and red ink alike and high
// on the light face, so the same glyph gives nearly the same coverage in
// either ink; edge pixels differ a little by ink and rounding.
QVector<double> InkCoverage(const QImage &picture, const QRect &area)
{
    int lightest = 0;
    int darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            lightest = std::max(lightest, qGreen(picture.pixel(x, y)));
            darkest = std::min(darkest, qGreen(picture.pixel(x, y)));
        }
    }
    QVector<double> coverage;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            coverage.append(double(lightest - qGreen(picture.pixel(x, y))) / std::max(1, lightest - darkest));
    return coverage;
}

// In pixels' worth of ink.
double Difference(const QVector<double> &first, const QVector<double> &second)
{
    double total = 0;
    for (int i = 0; i < first.size(); ++i)
        total += std::abs(first[i] - second[i]);
    return total;
}

// The same shape differs by no more than edge rounding; another shape by
// several pixels.
constexpr double SameShape = 1.5;
constexpr double OtherShape = 4.0;

// Inked pixels of `area`, as rows of flags.
QVector<QVector<bool>> InkRows(const QImage &picture, const QRect &area)
{
    QVector<QVector<bool>> rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QVector<bool> row;
        for (int x = area.left(); x <= area.right(); ++x)
            row.append(qGreen(picture.pixel(x, y)) < 128);
        rows.append(row);
    }
    return rows;
}

// Separate regions of set flags (touching diagonally counts as joined).
int CountRegions(QVector<QVector<bool>> mask)
{
    int regions = 0;
    for (int y = 0; y < mask.size(); ++y) {
        for (int x = 0; x < mask[y].size(); ++x) {
            if (!mask[y][x])
                continue;
            ++regions;
            QVector<QPoint> pending = {QPoint(x, y)};
            mask[y][x] = false;
            while (!pending.isEmpty()) {
                const QPoint at = pending.takeLast();
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = at.x() + dx;
                        const int ny = at.y() + dy;
                        if (ny >= 0 && ny < mask.size() && nx >= 0 && nx < mask[ny].size() && mask[ny][nx]) {
                            mask[ny][nx] = false;
                            pending.append(QPoint(nx, ny));
                        }
                    }
                }
            }
        }
    }
    return regions;
}

// Closed loops in the ink of `area`, like the bowl of a Q: the regions of
// face that do not reach the edge of the area.
int CountHoles(const QImage &picture, const QRect &area)
{
    QVector<QVector<bool>> face;
    face.append(QVector<bool>(area.width() + 2, true));
    for (const QVector<bool> &row : InkRows(picture, area)) {
        QVector<bool> padded = {true};
        for (const bool ink : row)
            padded.append(!ink);
        padded.append(true);
        face.append(padded);
    }
    face.append(QVector<bool>(area.width() + 2, true));
    return CountRegions(face) - 1;
}

// Pixels inked in one of two masks of one size and not in the other, at the
// best of the nine alignments within a pixel: a mark that is only moved by a
// pixel has the same silhouette.
int SilhouetteDifference(const QVector<QVector<bool>> &first, const QVector<QVector<bool>> &second)
{
    int fewest = INT_MAX;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            int differing = 0;
            for (int y = 0; y < first.size(); ++y) {
                for (int x = 0; x < first[y].size(); ++x) {
                    const int sy = y + dy;
                    const int sx = x + dx;
                    const bool other =
                        sy >= 0 && sy < second.size() && sx >= 0 && sx < second[sy].size() && second[sy][sx];
                    differing += first[y][x] != other;
                }
            }
            fewest = std::min(fewest, differing);
        }
    }
    return fewest;
}

// The corner index: the rank above, the small pip below with a blank pixel
// round it, and the whole of the widest rank, 10.
const QRect RankCorner(1, 1, 9, 9);
const QRect PipCorner(1, 10, 9, 11);
const QRect TenCorner(1, 1, 11, 9);
// Everything between the two corner indices, in the 2x picture.
const QRect Body2x(22, 2, 74, 154);
const QRect RankCorner2x(2, 2, 18, 18);

}  // namespace

Q_DECLARE_METATYPE(Ink)

class CardImageListTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void settings();
    void inkAtBoundaries_data();
    void inkAtBoundaries();
    void ranksRunAceToKingInEverySuit_data();
    void ranksRunAceToKingInEverySuit();
    void suitsKeepTheirPipThroughTheRun();
    void cornerPipsOfOneInkDifferInOutline_data();
    void cornerPipsOfOneInkDifferInOutline();
    void tensShowTwoGlyphs();
    void numberCardsShowTheirPips_data();
    void numberCardsShowTheirPips();
    void acesShowTheirSuit_data();
    void acesShowTheirSuit();
    void courtsNameTheirRank_data();
    void courtsNameTheirRank();
    void courtFiguresTellTheirSuit_data();
    void courtFiguresTellTheirSuit();
    void everyPictureDistinct();
    void everyPictureFramedWithBlackCorners();
    void fiveBitChannels();
    void drawReplacesWhatTheSlotShowed_data();
    void drawReplacesWhatTheSlotShowed();
    void crispAtEveryRatio_data();
    void crispAtEveryRatio();
    void twoTimesPicturesMatchOneTimes();
    void drawsTheCommittedPixels_data();
    void drawsTheCommittedPixels();
    void refusesIndexOutsideRange_data();
    void refusesIndexOutsideRange();

private:
    std::unique_ptr<CardImageList> list;
};

void CardImageListTest::initTestCase()
{
    list = std::make_unique<CardImageList>();
}

void CardImageListTest::settings()
{
    QCOMPARE(list->Width(), 59);
    QCOMPARE(list->Height(), 79);
    QCOMPARE(list->Count(), 55);
}

void CardImageListTest::inkAtBoundaries_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Ink>("ink");
    QTest::newRow("0 black joker") << 0 << Ink::Black;
    QTest::newRow("1 Ace of clubs") << 1 << Ink::Black;
    QTest::newRow("13 King of clubs") << 13 << Ink::Black;
    QTest::newRow("14 Ace of diamonds") << 14 << Ink::Red;
    QTest::newRow("24 Jack of diamonds") << 24 << Ink::Red;
    QTest::newRow("26 King of diamonds") << 26 << Ink::Red;
    QTest::newRow("27 Ace of hearts") << 27 << Ink::Red;
    QTest::newRow("38 Queen of hearts") << 38 << Ink::Red;
    QTest::newRow("39 King of hearts") << 39 << Ink::Red;
    QTest::newRow("40 Ace of spades") << 40 << Ink::Black;
    QTest::newRow("52 King of spades") << 52 << Ink::Black;
    QTest::newRow("53 red joker") << 53 << Ink::Red;
    QTest::newRow("54 back") << 54 << Ink::Blue;
}

void CardImageListTest::inkAtBoundaries()
{
    QFETCH(int, index);
    QFETCH(Ink, ink);
    const QImage picture = Picture(*list, index);
    const QRect corner = RankCorner.united(PipCorner);
    QCOMPARE(DominantInk(picture, corner), ink);
    // The same ink, upside down, in the opposite corner.
    const QRect opposite(picture.width() - 1 - corner.right(), picture.height() - 1 - corner.bottom(), corner.width(),
                         corner.height());
    QCOMPARE(DominantInk(picture, opposite), ink);
}

void CardImageListTest::ranksRunAceToKingInEverySuit_data()
{
    QTest::addColumn<int>("offset");
    const char *const ranks[] = {"Ace",   "Two",  "Three", "Four", "Five",  "Six", "Seven",
                                 "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};
    for (int offset = 0; offset < 13; ++offset)
        QTest::newRow(ranks[offset]) << offset;
}

void CardImageListTest::ranksRunAceToKingInEverySuit()
{
    // The same rank has the same corner glyph in every suit, and the next
    // rank a different one: a run shifted or out of order shows here.
    QFETCH(int, offset);
    const QVector<double> clubs = InkCoverage(Picture(*list, SuitStarts[0] + offset), RankCorner);
    for (const int start : SuitStarts)
        QVERIFY(Difference(InkCoverage(Picture(*list, start + offset), RankCorner), clubs) <= SameShape);
    const int neighbour = offset < 12 ? offset + 1 : offset - 1;
    QVERIFY(Difference(InkCoverage(Picture(*list, SuitStarts[0] + neighbour), RankCorner), clubs) >= OtherShape);
}

void CardImageListTest::suitsKeepTheirPipThroughTheRun()
{
    QVector<QVector<double>> suitPips;
    for (const int start : SuitStarts) {
        const QVector<double> pip = InkCoverage(Picture(*list, start), PipCorner);
        for (int offset = 1; offset < 13; ++offset)
            QVERIFY(Difference(InkCoverage(Picture(*list, start + offset), PipCorner), pip) <= SameShape);
        for (const QVector<double> &other : suitPips)
            QVERIFY2(Difference(other, pip) >= OtherShape,
                     qPrintable(QStringLiteral("the suit from %1 repeats a pip").arg(start)));
        suitPips.append(pip);
    }
}

void CardImageListTest::cornerPipsOfOneInkDifferInOutline_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("clubs and spades") << SuitStarts[0] << SuitStarts[3];
    QTest::newRow("diamonds and hearts") << SuitStarts[1] << SuitStarts[2];
}

void CardImageListTest::cornerPipsOfOneInkDifferInOutline()
{
    // Where the ink is the same only the outline tells the suit, and at 1:1
    // it has to do so in the few pixels of the corner pip. Taken as what is
    // at least half inked, a club's round top lobe over its neck and a
    // spade's point differ by some 12 pixels, a heart and a diamond by 18;
    // pips that blur into one blot differ by a few edge pixels, 4 when the
    // Queen and the Five of spades were taken for clubs.
    constexpr int DistinctOutlines = 8;
    QFETCH(int, first);
    QFETCH(int, second);
    const QTransform halfTurn = QTransform().rotate(180);
    for (int offset = 0; offset < 13; ++offset) {
        const QImage one = Picture(*list, first + offset);
        const QImage other = Picture(*list, second + offset);
        // The top-left corner, then the bottom-right one turned upright.
        for (const bool turned : {false, true}) {
            const int differing =
                SilhouetteDifference(InkRows(turned ? one.transformed(halfTurn) : one, PipCorner),
                                     InkRows(turned ? other.transformed(halfTurn) : other, PipCorner));
            QVERIFY2(differing >= DistinctOutlines,
                     qPrintable(QStringLiteral("pictures %1 and %2: the %3 corner pips differ in %4 pixels")
                                    .arg(first + offset)
                                    .arg(second + offset)
                                    .arg(turned ? QStringLiteral("bottom") : QStringLiteral("top"))
                                    .arg(differing)));
        }
    }
}

void CardImageListTest::tensShowTwoGlyphs()
{
    // At 1x the 10 must read as a one beside an open nought, not as a bar
    // beside a blot: two separate glyphs, the nought's bowl showing face.
    for (const int start : SuitStarts) {
        const QImage ten = Picture(*list, start + 9);
        QCOMPARE(CountRegions(InkRows(ten, TenCorner)), 2);
        QCOMPARE(CountHoles(ten, TenCorner), 1);
    }
}

void CardImageListTest::numberCardsShowTheirPips_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("pips");
    const char *const suits[] = {"clubs", "diamonds", "hearts", "spades"};
    for (int suit = 0; suit < 4; ++suit)
        for (int pips = 1; pips <= 10; ++pips)
            QTest::addRow("%d of %s", pips, suits[suit]) << SuitStarts[suit] + pips - 1 << pips;
}

void CardImageListTest::numberCardsShowTheirPips()
{
    QFETCH(int, index);
    QFETCH(int, pips);
    QCOMPARE(CountRegions(InkRows(Picture(*list, index, 2.0), Body2x)), pips);
}

void CardImageListTest::acesShowTheirSuit_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("suit");
    QTest::newRow("1") << 1 << QStringLiteral("club");
    QTest::newRow("14") << 14 << QStringLiteral("diamond");
    QTest::newRow("27") << 27 << QStringLiteral("heart");
    QTest::newRow("40") << 40 << QStringLiteral("spade");
}

void CardImageListTest::acesShowTheirSuit()
{
    // Tells the four shapes apart by their outline, row by row: a heart has
    // two lobes at the top, a club a waist under its top leaf, a diamond is
    // the same above and below its middle, and a spade is what remains.
    QFETCH(int, index);
    QFETCH(QString, suit);
    QVector<QVector<bool>> rows = InkRows(Picture(*list, index, 2.0), Body2x);
    rows.erase(std::remove(rows.begin(), rows.end(), QVector<bool>(rows.first().size(), false)), rows.end());
    QVERIFY(rows.size() > 20);
    const auto runs = [&](double fromTop) {
        const QVector<bool> &row = rows[int(fromTop * (rows.size() - 1))];
        int count = 0;
        for (int x = 0; x < row.size(); ++x)
            count += row[x] && (x == 0 || !row[x - 1]);
        return count;
    };
    // Only a club narrows again on the way down to its widest row, where its
    // top leaf meets the side leaves.
    QVector<int> widths;
    for (const QVector<bool> &row : rows)
        widths.append(row.count(true));
    const int widestRow = int(std::max_element(widths.begin(), widths.end()) - widths.begin());
    const auto widthAt = [&](double fromTop) { return widths[int(fromTop * (widths.size() - 1))]; };
    bool waist = false;
    int widestSoFar = 0;
    for (int row = 0; row < widestRow; ++row) {
        waist = waist || widths[row] < widestSoFar - 2;
        widestSoFar = std::max(widestSoFar, widths[row]);
    }

    QString shape;
    if (runs(0.1) == 2)
        shape = QStringLiteral("heart");
    else if (waist)
        shape = QStringLiteral("club");
    else if (std::abs(widthAt(0.25) - widthAt(0.75)) <= 2 && std::abs(widthAt(0.1) - widthAt(0.9)) <= 2)
        shape = QStringLiteral("diamond");
    else
        shape = QStringLiteral("spade");
    QCOMPARE(shape, suit);
}

void CardImageListTest::courtsNameTheirRank_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("holes");
    QTest::addColumn<bool>("stemAtLeft");
    QTest::newRow("Jack") << 10 << 0 << false;
    QTest::newRow("Queen") << 11 << 1 << false;
    QTest::newRow("King") << 12 << 0 << true;
}

void CardImageListTest::courtsNameTheirRank()
{
    // J, Q and K told apart by the bowl of the Q and the upright of the K.
    QFETCH(int, offset);
    QFETCH(int, holes);
    QFETCH(bool, stemAtLeft);
    for (const int start : SuitStarts) {
        const QImage picture = Picture(*list, start + offset, 2.0);
        QCOMPARE(CountHoles(picture, RankCorner2x), holes);
        const QVector<QVector<bool>> ink = InkRows(picture, RankCorner2x);
        int leftmost = RankCorner2x.width();
        for (const QVector<bool> &row : ink)
            leftmost = std::min(leftmost, int(row.indexOf(true) < 0 ? leftmost : row.indexOf(true)));
        QVERIFY2(leftmost < RankCorner2x.width(), "no rank in the corner");
        int stem = 0;
        for (const QVector<bool> &row : ink)
            stem += row[leftmost];
        QCOMPARE(stem >= 12, stemAtLeft);
    }
}

void CardImageListTest::courtFiguresTellTheirSuit_data()
{
    QTest::addColumn<int>("offset");
    QTest::newRow("Jack") << 10;
    QTest::newRow("Queen") << 11;
    QTest::newRow("King") << 12;
}

void CardImageListTest::courtFiguresTellTheirSuit()
{
    // Not only their pips: the figures themselves differ by suit, so that the
    // four courts of a rank differ at a glance. Pips of another suit alone
    // change some 60 pixels of the frame; a robe of another colour several
    // hundred.
    QFETCH(int, offset);
    const QRect figure(11, 8, 37, 63);
    for (int first = 0; first < 4; ++first) {
        for (int second = first + 1; second < 4; ++second) {
            const QImage one = Picture(*list, SuitStarts[first] + offset);
            const QImage other = Picture(*list, SuitStarts[second] + offset);
            int differing = 0;
            for (int y = figure.top(); y <= figure.bottom(); ++y)
                for (int x = figure.left(); x <= figure.right(); ++x)
                    differing += one.pixel(x, y) != other.pixel(x, y);
            QVERIFY2(differing >= 200,
                     qPrintable(QStringLiteral("pictures %1 and %2 differ in %3 pixels of the figure")
                                    .arg(SuitStarts[first] + offset)
                                    .arg(SuitStarts[second] + offset)
                                    .arg(differing)));
        }
    }
}

void CardImageListTest::everyPictureDistinct()
{
    QVector<QImage> pictures;
    for (int index = 0; index < list->Count(); ++index) {
        const QImage picture = Picture(*list, index);
        const int same = pictures.indexOf(picture);
        QVERIFY2(same < 0, qPrintable(QStringLiteral("pictures %1 and %2 are the same").arg(same).arg(index)));
        pictures.append(picture);
    }
}

void CardImageListTest::everyPictureFramedWithBlackCorners()
{
    // A sheet cut at the wrong place shows as a frame out of line.
    for (int index = 0; index < list->Count(); ++index) {
        const QImage picture = Picture(*list, index);
        const int right = picture.width() - 1;
        const int bottom = picture.height() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
            QCOMPARE(picture.pixel(corner), qRgb(0, 0, 0));
        const QRgb frame = picture.pixel(1, 0);
        QVERIFY(qRed(frame) == qGreen(frame) && qGreen(frame) == qBlue(frame));
        QVERIFY(qRed(frame) > 40 && qRed(frame) < 128);
        for (int x = 1; x < right; ++x) {
            QCOMPARE(picture.pixel(x, 0), frame);
            QCOMPARE(picture.pixel(x, bottom), frame);
        }
        for (int y = 1; y < bottom; ++y) {
            QCOMPARE(picture.pixel(0, y), frame);
            QCOMPARE(picture.pixel(right, y), frame);
        }
        QVERIFY2(qGray(picture.pixel(1, 1)) > 200,
                 qPrintable(QStringLiteral("picture %1 has no light face").arg(index)));
    }
}

void CardImageListTest::fiveBitChannels()
{
    for (int index = 0; index < list->Count(); ++index) {
        const QImage picture = Picture(*list, index);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                for (const int channel : {qRed(pixel), qGreen(pixel), qBlue(pixel)}) {
                    const int fiveBits = channel >> 3;
                    if (channel != ((fiveBits << 3) | (fiveBits >> 2)))
                        QFAIL(qPrintable(QStringLiteral("picture %1, pixel (%2, %3): %4 is no 5-bit value")
                                             .arg(index)
                                             .arg(x)
                                             .arg(y)
                                             .arg(channel)));
                }
            }
        }
    }
}

void CardImageListTest::drawReplacesWhatTheSlotShowed_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("empty slot") << -1 << 1.0;
    QTest::newRow("after another picture") << 0 << 1.0;
    QTest::newRow("after the same picture") << 27 << 1.0;
    QTest::newRow("after another picture, ratio 1.5") << 53 << 1.5;
    QTest::newRow("after another picture, ratio 2") << 54 << 2.0;
}

void CardImageListTest::drawReplacesWhatTheSlotShowed()
{
    QFETCH(int, before);
    QFETCH(qreal, ratio);
    CardImage slot;
    slot.resize(list->Width(), list->Height());
    if (before >= 0)
        list->Draw(slot, before);
    list->Draw(slot, 27);
    const QImage shown = Grabbed(slot, ratio);
    // Covered whole and opaque: no magenta ground, no transparency.
    const QSize covered = (QSizeF(slot.size()) * ratio).toSize();
    for (int y = 0; y < covered.height(); ++y)
        for (int x = 0; x < covered.width(); ++x)
            QVERIFY2(shown.pixel(x, y) != qRgb(255, 0, 255) && qAlpha(shown.pixel(x, y)) == 255,
                     qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
    QCOMPARE(shown, Picture(*list, 27, ratio));
}

void CardImageListTest::crispAtEveryRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    for (const qreal ratio : {1.25, 1.5, 1.75, 2.0, 3.0})
        QTest::addRow("%g", ratio) << ratio;
}

void CardImageListTest::crispAtEveryRatio()
{
    // Above a ratio of 1 a slot shows the 2x picture smoothly scaled to its
    // device pixels, not the 1x one enlarged, which looks blurred and blocky.
    QFETCH(qreal, ratio);
    for (const int index : {1, 24, 38, 52, 53, 54}) {
        const QImage shown = Picture(*list, index, ratio);
        // The whole device pixels that the picture covers.
        const QRect covered(0, 0, int(59 * ratio), int(79 * ratio));
        const auto scaled = [&](int scale) {
            QImage expected(shown.size(), QImage::Format_ARGB32);
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.scale(ratio / scale, ratio / scale);
            painter.drawImage(0, 0, Committed(index, scale));
            painter.end();
            return expected.copy(covered);
        };
        const double fromLarge = MeanDifference(shown.copy(covered), scaled(2));
        const double fromSmall = MeanDifference(shown.copy(covered), scaled(1));
        // Scaled alike, the pictures differ by rounding alone (under 0.01); the
        // 1x picture enlarged differs by nearly 2 or more.
        QVERIFY2(fromLarge < 0.25 && fromSmall > 1,
                 qPrintable(QStringLiteral("picture %1: %2 from the 2x picture scaled, %3 from the 1x one")
                                .arg(index)
                                .arg(fromLarge)
                                .arg(fromSmall)));
    }
}

void CardImageListTest::twoTimesPicturesMatchOneTimes()
{
    // Both sheets are reductions of one painting: each 2 x 2 block of the
    // large picture averages to the small picture's pixel. A sheet out of
    // step with the other fails here.
    for (int index = 0; index < list->Count(); ++index) {
        const QImage small = Picture(*list, index, 1.0);
        const QImage large = Picture(*list, index, 2.0);
        int worst = 0;
        for (int y = 0; y < small.height(); ++y) {
            for (int x = 0; x < small.width(); ++x) {
                const QRgb block[] = {large.pixel(2 * x, 2 * y), large.pixel(2 * x + 1, 2 * y),
                                      large.pixel(2 * x, 2 * y + 1), large.pixel(2 * x + 1, 2 * y + 1)};
                const auto mean = [&](int (*channel)(QRgb)) {
                    int sum = 0;
                    for (const QRgb pixel : block)
                        sum += channel(pixel);
                    return sum / 4.0;
                };
                const QRgb pixel = small.pixel(x, y);
                worst =
                    std::max({worst, int(std::abs(mean(qRed) - qRed(pixel))),
                              int(std::abs(mean(qGreen) - qGreen(pixel))), int(std::abs(mean(qBlue) - qBlue(pixel)))});
            }
        }
        QVERIFY2(worst <= 12, qPrintable(QStringLiteral("picture %1 differs by %2").arg(index).arg(worst)));
    }
}

void CardImageListTest::drawsTheCommittedPixels_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << QStringLiteral("cards-1x.png") << 1.0;
    QTest::newRow("2x") << QStringLiteral("cards-2x.png") << 2.0;
}

void CardImageListTest::drawsTheCommittedPixels()
{
    // At ratios 1 and 2 a slot shows the committed pictures untouched: no
    // scaling, blending or colour conversion. Read from the source tree, not
    // from the program's own copy.
    QFETCH(QString, sheet);
    QFETCH(qreal, ratio);
    QImageReader reader(QDir(QStringLiteral(QUILLMERE_RESOURCES_DIR)).filePath(sheet), "png");
    const QImage reviewed = reader.read().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!reviewed.isNull(), qPrintable(reader.errorString()));
    const QSize pictureSize = QSize(list->Width(), list->Height()) * int(ratio);
    QCOMPARE(reviewed.size(), QSize(pictureSize.width(), pictureSize.height() * list->Count()));
    for (int index = 0; index < list->Count(); ++index) {
        const QImage expected = reviewed.copy(QRect(QPoint(0, index * pictureSize.height()), pictureSize));
        QVERIFY2(Picture(*list, index, ratio) == expected, qPrintable(QStringLiteral("picture %1 differs").arg(index)));
    }
}

void CardImageListTest::refusesIndexOutsideRange_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    QTest::newRow("55") << 55;
    QTest::newRow("most negative") << INT_MIN;
    QTest::newRow("largest") << INT_MAX;
}

void CardImageListTest::refusesIndexOutsideRange()
{
    QFETCH(int, index);
    CardImage slot;
    slot.resize(list->Width(), list->Height());
    list->Draw(slot, 5);
    try {
        list->Draw(slot, index);
        QFAIL("no exception");
    } catch (const std::out_of_range &error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains(QString::number(index)), error.what());
    }
    // Refused before anything was touched.
    QCOMPARE(Grabbed(slot, 1.0), Picture(*list, 5));
}

QTEST_MAIN(CardImageListTest)
#include "CardImageListTest.moc"
