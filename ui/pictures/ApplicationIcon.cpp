/*
 * Builds the program's icon from bundled pictures at four sizes, prefers a window icon the
 * application has set, and renders that icon at an exact device-pixel size.
 */
#include "pictures/ApplicationIcon.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QString>

QIcon ApplicationIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap(QStringLiteral(":/cardart/icons/QuillmereCardDrawer-%1.png").arg(size), "png"));
    return icon;
}

QIcon ShownApplicationIcon()
{
    const QIcon shown = QGuiApplication::windowIcon();
    return shown.isNull() ? ApplicationIcon() : shown;
}

QPixmap ShownApplicationIcon(int size, qreal devicePixelRatio)
{
    // For size 16 at ratio 1.5 this asks for 24 by 24 device pixels.
    const QSize devicePixels = (QSizeF(size, size) * devicePixelRatio).toSize();
    QPixmap pixmap = ShownApplicationIcon().pixmap(devicePixels, 1.0);
    if (pixmap.size() != devicePixels)
        pixmap = pixmap.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}
