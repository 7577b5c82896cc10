#include "IcoWriter.h"

#include "WindowsPalette.h"

#include <QDataStream>
#include <QIODevice>

#include <stdexcept>

namespace {

constexpr int DirectoryHeaderSize = 6;
constexpr int DirectoryEntrySize = 16;
constexpr int BitmapHeaderSize = 40;
constexpr int BitsPerPixel = 4;
constexpr int PaletteSize = 16;

// Bitmap rows are padded to whole 32-bit words.
int RowBytes(int width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

}  // namespace

QByteArray IcoWriter::EncodeBitmap(const QImage &image)
{
    const int size = image.width();
    const int colourRow = RowBytes(size, BitsPerPixel);
    const int maskRow = RowBytes(size, 1);
    QByteArray colours(colourRow * size, '\0');
    QByteArray mask(maskRow * size, '\0');
    for (int y = 0; y < size; ++y) {
        const int row = size - 1 - y;  // bitmaps are stored bottom-up
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 0) {
                mask[row * maskRow + x / 8] = char(mask[row * maskRow + x / 8] | (0x80 >> (x % 8)));
                continue;
            }
            const int index = WindowsPalette::IndexOf(pixel);
            if (qAlpha(pixel) != 255 || index < 0)
                throw std::invalid_argument("IcoWriter: a pixel is neither transparent nor a palette colour");
            char &pair = colours[row * colourRow + x / 2];
            pair = char(pair | (x % 2 == 0 ? index << 4 : index));
        }
    }

    QByteArray bitmap;
    QDataStream header(&bitmap, QIODevice::WriteOnly);
    header.setByteOrder(QDataStream::LittleEndian);
    header << quint32(BitmapHeaderSize) << qint32(size) << qint32(size * 2)  // colour and mask halves
           << quint16(1) << quint16(BitsPerPixel) << quint32(0) << quint32(colours.size() + mask.size()) << qint32(0)
           << qint32(0) << quint32(PaletteSize) << quint32(0);
    for (const QRgb colour : WindowsPalette::Colours())
        header << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);
    header.writeRawData(colours.constData(), colours.size());
    header.writeRawData(mask.constData(), mask.size());
    return bitmap;
}

QByteArray IcoWriter::Encode(const QList<QImage> &images)
{
    QList<QByteArray> bitmaps;
    for (const QImage &image : images) {
        if (image.width() != image.height() || image.width() < 1 || image.width() > 256)
            throw std::invalid_argument("IcoWriter: icon images must be square and 1 to 256 pixels");
        bitmaps.append(EncodeBitmap(image.convertToFormat(QImage::Format_ARGB32)));
    }

    QByteArray file;
    QDataStream directory(&file, QIODevice::WriteOnly);
    directory.setByteOrder(QDataStream::LittleEndian);
    directory << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = DirectoryHeaderSize + DirectoryEntrySize * images.size();
    for (int i = 0; i < images.size(); ++i) {
        const int size = images[i].width();
        directory << quint8(size % 256) << quint8(size % 256) << quint8(PaletteSize) << quint8(0) << quint16(1)
                  << quint16(BitsPerPixel) << quint32(bitmaps[i].size()) << offset;
        offset += bitmaps[i].size();
    }
    for (const QByteArray &bitmap : bitmaps)
        directory.writeRawData(bitmap.constData(), bitmap.size());
    return file;
}
