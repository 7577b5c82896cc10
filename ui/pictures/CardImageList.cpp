#include "ui/pictures/CardImageList.h"

#include "ui/pictures/CardImage.h"
#include "ui/pictures/EmbeddedRawImage.h"
#include "resources/CardArtResources.h"

#include <QPainter>
#include <QString>

#include <stdexcept>
#include <string>

namespace {

constexpr int PictureWidth = 59;
constexpr int PictureHeight = 79;
constexpr int PictureCount = 55;

} // namespace

CardImageList::CardImageList(qreal devicePixelRatio)
{
    LoadCardArtResources();
    SheetAt(ScaleFor(devicePixelRatio));
}

int CardImageList::ScaleFor(qreal devicePixelRatio)
{
    return devicePixelRatio > 1.0 ? 2 : 1;
}

const QPixmap &CardImageList::SheetAt(int scale) const
{
    QPixmap &sheet = scale == 2 ? sheet2x : sheet1x;
    // Qt converts the sheet to the display's format; on a display of the
    // stored format the pixmap draws from the program's own bytes, in place.
    if (sheet.isNull())
        sheet = QPixmap::fromImage(EmbeddedRawImage(QStringLiteral(":/cardart/cards-%1x.rgb32").arg(scale),
                                                    QSize(PictureWidth * scale, PictureHeight * scale * PictureCount),
                                                    QImage::Format_RGB32));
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
    const QRect source(0, index * PictureHeight * scale, PictureWidth * scale, PictureHeight * scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != scale);
    painter.drawPixmap(target, SheetAt(scale), source);
}
