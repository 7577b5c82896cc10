#include "ui/pictures/EmbeddedRawImage.h"

#include <QByteArray>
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

void DeleteBytes(void *bytes)
{
    delete static_cast<QByteArray *>(bytes);
}

} // namespace

QImage EmbeddedRawImage(const QString &path, const QSize &size, QImage::Format format)
{
    const QResource resource(path);
    if (!resource.isValid())
        Refuse(path, "is missing");
    // The program's own data when stored as it is, else an unpacked copy.
    QByteArray bytes = resource.uncompressedData();
    const uchar *pixels = reinterpret_cast<const uchar *>(bytes.constData());
    // Laid out by QImage itself (rows padded to 4 bytes); nothing is read.
    if (const QImage layout(pixels, size.width(), size.height(), format);
        layout.isNull() || layout.sizeInBytes() != bytes.size())
        Refuse(path, "holds " + std::to_string(bytes.size()) + " bytes, not the pixels of a "
                         + std::to_string(size.width()) + " x " + std::to_string(size.height()) + " image");
    // Rows must start on 4 bytes; the resources before this one may have
    // left it elsewhere in the program.
    if (reinterpret_cast<quintptr>(pixels) % 4 != 0) {
        bytes = QByteArray(bytes.constData(), bytes.size());
        pixels = reinterpret_cast<const uchar *>(bytes.constData());
    }
    // The image holds a reference to the bytes for as long as it lives.
    return QImage(pixels, size.width(), size.height(), format, DeleteBytes, new QByteArray(bytes));
}
