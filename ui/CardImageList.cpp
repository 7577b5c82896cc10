#include "CardImageList.h"

#include "EmbeddedRawImage.h"
#include "resources/CardArtResources.h"

#include <QString>

#include <stdexcept>
#include <string>

namespace {

constexpr int PictureWidth = 59;
constexpr int PictureHeight = 79;
constexpr int PictureCount = 55;

// The sheet at `scale` times the picture size, 5 bits a channel like the art.
QImage Sheet(int scale)
{
    return EmbeddedRawImage(QStringLiteral(":/cardart/cards-%1x.rgb555").arg(scale), QSize(PictureWidth * scale, PictureHeight * scale * PictureCount),
                            QImage::Format_RGB555);
}

// The 32-bit copy of `rows` rows of a 5-bit sheet from `firstRow` on. Each
// channel widens by repeating its top bits, exactly as QImage converts; done
// here because QImage's own conversion from RGB555 takes a generic path about
// four times slower.
QImage Widened(const QImage &sheet, int firstRow, int rows)
{
    const int width = sheet.width();
    QImage picture(width, rows, QImage::Format_RGB32);
    uchar *const pictureBits = picture.bits();
    for (int y = 0; y < rows; ++y) {
        const auto *source = reinterpret_cast<const quint16 *>(sheet.constScanLine(firstRow + y));
        auto *target = reinterpret_cast<QRgb *>(pictureBits + y * picture.bytesPerLine());
        for (int x = 0; x < width; ++x) {
            const quint32 pixel = source[x];
            const quint32 spread = ((pixel & 0x7C00u) << 9) | ((pixel & 0x03E0u) << 6) | ((pixel & 0x001Fu) << 3);
            target[x] = 0xFF000000u | spread | ((spread >> 5) & 0x070707u);
        }
    }
    return picture;
}

} // namespace

CardImageList::CardImageList(qreal devicePixelRatio)
{
    LoadCardArtResources();
    SheetAt(ScaleFor(devicePixelRatio));
}

int CardImageList::ScaleFor(qreal devicePixelRatio)
{
    return devicePixelRatio >= 2.0 ? 2 : 1;
}

const QImage &CardImageList::SheetAt(int scale) const
{
    QImage &sheet = scale == 2 ? sheet2x : sheet1x;
    if (sheet.isNull())
        sheet = Sheet(scale);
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

bool CardImageList::Masked() const
{
    return false;
}

int CardImageList::Count() const
{
    return PictureCount;
}

void CardImageList::Draw(QPixmap &target, int index, qreal devicePixelRatio) const
{
    if (index < 0 || index >= PictureCount)
        throw std::out_of_range("CardImageList::Draw: picture " + std::to_string(index) + " does not exist (0 to "
                                + std::to_string(PictureCount - 1) + ")");
    const int scale = ScaleFor(devicePixelRatio);
    const QImage &sheet = SheetAt(scale);
    const int height = PictureHeight * scale;
    target = QPixmap::fromImage(Widened(sheet, index * height, height));
    target.setDevicePixelRatio(scale);
}
