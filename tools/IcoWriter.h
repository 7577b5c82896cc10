#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// Writes a Windows icon file. Each image is stored as Windows expects it at
// its size: the classic small ones as 4-bit bitmaps in the standard
// 16-colour palette, larger ones as 32-bit bitmaps with an alpha channel, and
// 256 pixels as PNG. Bitmaps carry their AND mask (1 = transparent).
class IcoWriter
{
public:
    enum class Storage { SixteenColours, TrueColour, Png };

    struct Image
    {
        QImage image;
        Storage storage;
    };

    // Every image must be square and at most 256 pixels; one stored in
    // sixteen colours must hold only fully transparent pixels or opaque
    // colours of the standard palette.
    static QByteArray Encode(const QList<Image> &images);

private:
    static QByteArray EncodeBitmap(const QImage &image, int bitsPerPixel);
    static QByteArray EncodePng(const QImage &image);
};
