#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// Everything the generator makes, and where each file goes under the
// resources folder.
class ArtSet
{
public:
    // The card sheets as PNG, which the program embeds.
    static const QString SheetFile1x;
    static const QString SheetFile2x;
    // The application icon as PNG, one file a size: the program embeds the
    // sizes up to 64 pixels, the desktop is given them all.
    static const QList<int> &IconSizes();
    static QString IconFile(int size);
    // The program's icon on Windows: the 32 and 16 pixel icons in 16
    // colours, and 48, 64 and 256 pixels in true colour.
    static const QString WindowsIconFile;

    // The 55 pictures stacked top to bottom in index order, opaque, with
    // 5-bit colour values.
    QImage sheet1x;
    QImage sheet2x;
    // By size, in the order of IconSizes().
    QList<QImage> icons;
    QByteArray windowsIcon;

    static ArtSet Make();
    // Writes every file under `folder`; false with `error` set when one fails.
    bool WriteTo(const QString &folder, QString &error) const;
};
