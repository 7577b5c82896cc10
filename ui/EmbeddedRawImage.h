#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// An image built into the program as raw pixels (tools/RawImage), used in
// place: no decoder runs and no byte is copied, so only the parts that are
// drawn are ever read. The image is read-only and lives as long as the
// program. Throws std::runtime_error, naming the resource, when it is
// missing, compressed, not the size `size` needs in `format`, or not aligned
// for the pixels.
QImage EmbeddedRawImage(const QString &path, const QSize &size, QImage::Format format);
