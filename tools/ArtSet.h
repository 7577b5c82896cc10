#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Everything the generator makes, and where each file goes under the
// resources folder.
class ArtSet
{
public:
    static const QString SheetFile1x;
    static const QString SheetFile2x;
    static const QString WindowsIconFile;
    static const QList<int> &IconSizes();
    static QString IconFile(int size);

    // The 55 pictures side by side, left to right in index order.
    QImage sheet1x;
    QImage sheet2x;
    // By size, in the order of IconSizes().
    QList<QImage> icons;
    QByteArray windowsIcon;

    static ArtSet Make();
    // Writes every file under `folder`; false with `error` set when one fails.
    bool WriteTo(const QString &folder, QString &error) const;
};
