/*
 * Puts the icon together from built-in PNG files, one for each size listed, after the card-art
 * resources are registered.
 */
#include "ApplicationIcon.h"

#include "resources/CardArtResources.h"

#include <QString>

QIcon ApplicationIcon()
{
    LoadCardArtResources();
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/cardart/icons/QuillmereCardDrawer-%1.png").arg(size), QSize(size, size));
    return icon;
}
