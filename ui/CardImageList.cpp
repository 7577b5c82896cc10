#include "CardImageList.h"

#include "resources/CardArtResources.h"

#include <QImageReader>
#include <QString>

#include <stdexcept>
#include <string>

namespace {

constexpr int PictureWidth = 59;
constexpr int PictureHeight = 79;
constexpr int PictureCount = 55;

// Decodes one embedded sheet of all pictures side by side, at `scale` times
// the picture size.
QImage LoadSheet(const QString &path, int scale)
{
    QImageReader reader(path);
    reader.setFormat("png");
    reader.setDecideFormatFromContent(false);
    const QImage sheet = reader.read().convertToFormat(QImage::Format_RGB32);
    if (sheet.width() != PictureWidth * scale * PictureCount || sheet.height() != PictureHeight * scale)
        throw std::runtime_error("CardImageList: the card sheet " + path.toStdString() + " is missing or damaged ("
                                 + reader.errorString().toStdString() + ")");
    return sheet;
}

} // namespace

CardImageList::CardImageList()
{
    LoadCardArtResources();
    sheet1x = LoadSheet(QStringLiteral(":/cardart/cards-1x.png"), 1);
    sheet2x = LoadSheet(QStringLiteral(":/cardart/cards-2x.png"), 2);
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
    const int scale = devicePixelRatio >= 2.0 ? 2 : 1;
    const QImage &sheet = scale == 2 ? sheet2x : sheet1x;
    target = QPixmap::fromImage(
        sheet.copy(index * PictureWidth * scale, 0, PictureWidth * scale, PictureHeight * scale));
    target.setDevicePixelRatio(scale);
}
