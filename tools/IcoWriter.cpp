/*
 * Packs square images into a Windows icon file. Each image is checked, converted to
 * non-premultiplied ARGB and encoded either as PNG or as a bitmap: a header, an optional palette,
 * the colour rows and the AND mask. The directory is then written with one 16-byte entry per
 * image, giving its size and its offset, followed by the encoded images in the same order. All
 * multi-byte fields are little-endian.
 */
#include "IcoWriter.h"

#include "WindowsPalette.h"

#include <QBuffer>
#include <QDataStream>
#include <QIODevice>

#include <stdexcept>

namespace {

constexpr int DirectoryHeaderSize = 6;
constexpr int DirectoryEntrySize = 16;
constexpr int BitmapHeaderSize = 40;
constexpr int PaletteSize = 16;

// Bitmap rows are padded to whole 32-bit words.
int RowBytes(int width, int bitsPerPixel)
{
    // At 16 pixels, 4 bits gives (64 + 31) / 32 * 4 = 8 bytes a row, and the 1-bit mask gives (16
    // + 31) / 32 * 4 = 4 bytes, 2 of them padding.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

int BitsPerPixel(IcoWriter::Storage storage)
{
    return storage == IcoWriter::Storage::SixteenColours ? 4 : 32;
}

void SetBit(QByteArray &bytes, int byte, int bit)
{
    // Bit 0 is the most significant bit, so the leftmost pixel of each group of eight lands in the
    // top bit.
    bytes[byte] = char(bytes[byte] | (0x80 >> bit));
}

}  // namespace

QByteArray IcoWriter::EncodeBitmap(const QImage &image, int bitsPerPixel)
{
    const int size = image.width();
    const int colourRow = RowBytes(size, bitsPerPixel);
    const int maskRow = RowBytes(size, 1);
    QByteArray colours(colourRow * size, '\0');
    QByteArray mask(maskRow * size, '\0');
    for (int y = 0; y < size; ++y) {
        const int row = size - 1 - y;  // bitmaps are stored bottom-up
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Fully transparent pixels are marked in the mask at every depth. Partly transparent
            // ones are not masked and rely on the colour data.
            if (qAlpha(pixel) == 0)
                SetBit(mask, row * maskRow + x / 8, x % 8);
            if (bitsPerPixel == 32) {
                char *bgra = colours.data() + row * colourRow + x * 4;
                bgra[0] = char(qBlue(pixel));
                bgra[1] = char(qGreen(pixel));
                bgra[2] = char(qRed(pixel));
                bgra[3] = char(qAlpha(pixel));
                continue;
            }
            // A transparent pixel leaves its nibble at 0, and the mask hides it.
            if (qAlpha(pixel) == 0)
                continue;
            const int index = WindowsPalette::IndexOf(pixel);
            // A 4-bit pixel has no alpha, so partial transparency is rejected just like a colour
            // outside the palette.
            if (qAlpha(pixel) != 255 || index < 0)
                throw std::invalid_argument("IcoWriter: a pixel is neither transparent nor a palette colour");
            char &pair = colours[row * colourRow + x / 2];
            // Two pixels share a byte, with the even one in the high nibble. For example, x = 5
            // goes into byte 2, low nibble. This relies on IndexOf returning 0 to 15.
            pair = char(pair | (x % 2 == 0 ? index << 4 : index));
        }
    }

    QByteArray bitmap;
    QDataStream header(&bitmap, QIODevice::WriteOnly);
    header.setByteOrder(QDataStream::LittleEndian);
    const int paletteSize = bitsPerPixel == 4 ? PaletteSize : 0;
    // The header fields, in order: header size, width, height, planes, bit count, compression 0
    // (uncompressed), image byte count, two zero resolutions, colours used, and colours important.
    header << quint32(BitmapHeaderSize) << qint32(size) << qint32(size * 2)  // colour and mask halves
           << quint16(1) << quint16(bitsPerPixel) << quint32(0) << quint32(colours.size() + mask.size()) << qint32(0)
           << qint32(0) << quint32(paletteSize) << quint32(0);
    for (int i = 0; i < paletteSize; ++i) {
        const QRgb colour = WindowsPalette::Colours()[i];
        // Palette entries are written as blue, green, red and a zero reserved byte, matching the
        // order of the 32-bit pixels.
        header << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);
    }
    header.writeRawData(colours.constData(), colours.size());
    header.writeRawData(mask.constData(), mask.size());
    return bitmap;
}

QByteArray IcoWriter::EncodePng(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "png"))
        throw std::runtime_error("IcoWriter: the image cannot be written as PNG");
    return png;
}

QByteArray IcoWriter::Encode(const QList<Image> &images)
{
    QList<QByteArray> stored;
    for (const auto &[image, storage] : images) {
        // The checks run before any encoding, so a bad image throws before anything is produced.
        if (image.width() != image.height() || image.width() < 1 || image.width() > 256)
            throw std::invalid_argument("IcoWriter: icon images must be square and 1 to 256 pixels");
        // Converted so that pixel() yields unpremultiplied channels whatever the input format,
        // which both encoders read directly.
        const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
        stored.append(storage == Storage::Png ? EncodePng(pixels) : EncodeBitmap(pixels, BitsPerPixel(storage)));
    }

    QByteArray file;
    QDataStream directory(&file, QIODevice::WriteOnly);
    directory.setByteOrder(QDataStream::LittleEndian);
    // Reserved 0, type 1 for an icon, then the number of images.
    directory << quint16(0) << quint16(1) << quint16(images.size());
    // Images follow the directory. With two images, the first one's bytes start at 6 + 16 * 2 =
    // 38.
    quint32 offset = DirectoryHeaderSize + DirectoryEntrySize * images.size();
    for (int i = 0; i < images.size(); ++i) {
        const int size = images[i].image.width();
        const Storage storage = images[i].storage;
        const int colourCount = storage == Storage::SixteenColours ? PaletteSize : 0;
        // A 256-pixel side does not fit in a byte and is written as 0 by the modulo. The colour
        // count is 16 only for 4-bit bitmaps, and the bit count is written even for PNG images.
        directory << quint8(size % 256) << quint8(size % 256) << quint8(colourCount) << quint8(0) << quint16(1)
                  << quint16(BitsPerPixel(storage)) << quint32(stored[i].size()) << offset;
        offset += stored[i].size();
    }
    for (const QByteArray &image : stored)
        directory.writeRawData(image.constData(), image.size());
    return file;
}
