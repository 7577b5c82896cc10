#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// Writes a Windows icon file of 4-bit images in the standard 16-colour
// palette, each with its AND mask (1 = transparent).
class IcoWriter
{
public:
    // Every image must be square, at most 256 pixels, and hold only fully
    // transparent pixels or opaque colours of the standard palette.
    static QByteArray Encode(const QList<QImage> &images);

private:
    static QByteArray EncodeBitmap(const QImage &image);
};
