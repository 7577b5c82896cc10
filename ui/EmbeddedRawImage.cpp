#include "EmbeddedRawImage.h"

#include <QResource>
#include <QtGlobal>

#include <stdexcept>
#include <string>

// The files hold little-endian pixels; on another machine they would show
// in the wrong colours.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the embedded raw images hold little-endian pixels");

namespace {

[[noreturn]] void Refuse(const QString &path, const std::string &reason)
{
    throw std::runtime_error("the built-in image " + path.toStdString() + " " + reason);
}

} // namespace

QImage EmbeddedRawImage(const QString &path, const QSize &size, QImage::Format format)
{
    const QResource resource(path);
    if (!resource.isValid())
        Refuse(path, "is missing");
    // A compressed resource would have to be unpacked into a copy first:
    // the qrc must store it as it is.
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        Refuse(path, "is compressed; embed it with compression-algorithm=\"none\"");
    // Laid out by QImage itself (rows padded to 4 bytes); nothing is read yet.
    const QImage image(resource.data(), size.width(), size.height(), format);
    if (image.isNull() || image.sizeInBytes() != resource.size())
        Refuse(path, "holds " + std::to_string(resource.size()) + " bytes, not the pixels of a "
                         + std::to_string(size.width()) + " x " + std::to_string(size.height()) + " image");
    if (reinterpret_cast<quintptr>(resource.data()) % 4 != 0)
        Refuse(path, "is not aligned to 4 bytes in the program");
    return image;
}
