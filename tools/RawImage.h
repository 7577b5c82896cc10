#pragma once

#include <QByteArray>
#include <QImage>

// Pixels ready for the program to use in place, with no decoder: the bytes a
// QImage of the given format holds in memory on a little-endian machine,
// top row first, each row padded with zeros to a multiple of 4 bytes.
class RawImage
{
public:
    static QByteArray Encode(const QImage &image, QImage::Format format);
};
