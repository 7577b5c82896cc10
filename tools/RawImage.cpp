#include "RawImage.h"

#include <QtGlobal>

#include <cstring>

// The committed files are little-endian; writing them on another machine
// would give different bytes.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the raw image files are written on little-endian machines");

QByteArray RawImage::Encode(const QImage &image, QImage::Format format)
{
    const QImage converted = image.convertToFormat(format);
    const qsizetype usedBytes = qsizetype(converted.width()) * converted.depth() / 8;
    const qsizetype rowBytes = converted.bytesPerLine();
    // Filled with zeros first: QImage leaves its own row padding undefined,
    // and the files must come out the same every time.
    QByteArray raw(rowBytes * converted.height(), '\0');
    for (int y = 0; y < converted.height(); ++y)
        std::memcpy(raw.data() + y * rowBytes, converted.constScanLine(y), size_t(usedBytes));
    return raw;
}
