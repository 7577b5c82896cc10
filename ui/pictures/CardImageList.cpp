/*
 * Loads the built-in card picture sheets and paints single pictures from them. The constructor
 * decodes the sheet the first screen needs. Draw checks the index and hands the slot a pointer
 * back to this list. The slot's paintEvent then calls Paint, which reads the painter's device
 * scale each time, picks the 1x or 2x sheet (decoding it on first use) and copies that picture's
 * band onto the target.
 */
#include "pictures/CardImageList.h"

#include "pictures/CardImage.h"

#include <QImageReader>
#include <QPainter>
#include <QString>

#include <stdexcept>
#include <string>

namespace {

constexpr int PictureWidth = 59;
constexpr int PictureHeight = 79;
constexpr int PictureCount = 55;

// The built-in sheet of pictures `scale` times the picture size, decoded.
QImage DecodedSheet(int scale)
{
    const QString path = QStringLiteral(":/cardart/cards-%1x.png").arg(scale);
    QImageReader reader(path, "png");
    const QImage sheet = reader.read();
    // The sheet must be exactly one picture wide and 55 pictures tall: at scale 2 that is 118 x
    // 8690 pixels. An image that failed to read fails this check too.
    if (sheet.size() != QSize(PictureWidth * scale, PictureHeight * scale * PictureCount))
        throw std::runtime_error("CardImageList: the built-in sheet " + path.toStdString() + " is missing or damaged ("
                                 + (sheet.isNull() ? reader.errorString().toStdString() : "wrong size") + ")");
    return sheet;
}

}  // namespace

CardImageList::CardImageList(qreal devicePixelRatio)
{
    SheetAt(ScaleFor(devicePixelRatio));
}

int CardImageList::ScaleFor(qreal devicePixelRatio)
{
    // Any ratio above 1 takes the 2x sheet: at 1.25, for instance, the 2x pictures are scaled
    // down.
    return devicePixelRatio > 1.0 ? 2 : 1;
}

const QPixmap &CardImageList::SheetAt(int scale) const
{
    // Any scale other than 2 falls to the 1x sheet.
    QPixmap &sheet = scale == 2 ? sheet2x : sheet1x;
    // Decoded once and cached in a mutable member, so the const Paint can fill it.
    if (sheet.isNull())
        sheet = QPixmap::fromImage(DecodedSheet(scale));
    return sheet;
}

int CardImageList::Width() const
{
    return PictureWidth;
}

int CardImageList::Height() const
{
    return PictureHeight;
}

int CardImageList::Count() const
{
    return PictureCount;
}

void CardImageList::Draw(CardImage &slot, int index) const
{
    if (index < 0 || index >= PictureCount)
        throw std::out_of_range("CardImageList::Draw: picture " + std::to_string(index) + " does not exist (0 to "
                                + std::to_string(PictureCount - 1) + ")");
    slot.ShowPicture(*this, index);
}

void CardImageList::Paint(QPainter &painter, const QRect &target, int index) const
{
    // Device pixels per layout pixel; slots are never turned or sheared.
    const qreal ratio = painter.deviceTransform().m11();
    const int scale = ScaleFor(ratio);
    // Picture 3 at scale 2 starts 3 x 79 x 2 = 474 pixels down and is 118 x 158.
    const QRect source(0, index * PictureHeight * scale, PictureWidth * scale, PictureHeight * scale);
    // At a ratio of exactly 1 or 2 the pixels are copied as they are; at 1.5 the 2x picture is
    // smoothed down.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != scale);
    painter.drawPixmap(target, SheetAt(scale), source);
}
