#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// An image built into the program as raw pixels (tools/RawImage). Stored as
// they are, the pixels are used in place, no byte copied, unless they are not
// aligned for QImage. Stored compressed, they are unpacked once into memory
// of the image's own. No image decoder runs. The image is read-only.
// Throws std::runtime_error, naming the resource, when it is missing or not
// the size `size` needs in `format`.
QImage EmbeddedRawImage(const QString &path, const QSize &size, QImage::Format format);
