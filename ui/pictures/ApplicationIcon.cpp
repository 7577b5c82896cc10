#include "ui/pictures/ApplicationIcon.h"

#include "ui/pictures/EmbeddedRawImage.h"
#include "resources/CardArtResources.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QString>

QIcon ApplicationIcon()
{
    LoadCardArtResources();
    // Raw pixels rather than PNG: reading a PNG makes Qt look through and
    // load every image-format plugin first, which costs more than the icon.
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(EmbeddedRawImage(
            QStringLiteral(":/cardart/icons/QuillmereCardDrawer-%1.argb32").arg(size), QSize(size, size),
            QImage::Format_ARGB32)));
    return icon;
}

QIcon ShownApplicationIcon()
{
    const QIcon shown = QGuiApplication::windowIcon();
    return shown.isNull() ? ApplicationIcon() : shown;
}

QPixmap ShownApplicationIcon(int size, qreal devicePixelRatio)
{
    const QSize devicePixels = (QSizeF(size, size) * devicePixelRatio).toSize();
    QPixmap pixmap = ShownApplicationIcon().pixmap(devicePixels, 1.0);
    if (pixmap.size() != devicePixels)
        pixmap = pixmap.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}
