#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

// Everything the generator makes, and where each file goes under the
// resources folder.
class ArtSet
{
public:
    // The card sheets as PNG, for looking at them, and raw, for the program.
    static const QString SheetFile1x;
    static const QString SheetFile2x;
    static const QString RawSheetFile1x;
    static const QString RawSheetFile2x;
    // The usual format of a display, 8 bits a channel, so that the program
    // draws from the sheet in place; the values are those of 5 bits a channel.
    static constexpr QImage::Format RawSheetFormat = QImage::Format_RGB32;
    static const QString WindowsIconFile;
    static const QList<int> &IconSizes();
    static QString IconFile(int size);
    // The sizes the program puts in its window icon, raw; the larger ones
    // are only installed for the desktop.
    static const QList<int> &WindowIconSizes();
    static QString RawIconFile(int size);
    static constexpr QImage::Format RawIconFormat = QImage::Format_ARGB32;

    // The 55 pictures stacked top to bottom in index order, so that each
    // picture's rows are one block of the raw file.
    QImage sheet1x;
    QImage sheet2x;
    // By size, in the order of IconSizes().
    QList<QImage> icons;
    QByteArray windowsIcon;

    static ArtSet Make();
    // Writes every file under `folder`; false with `error` set when one fails.
    bool WriteTo(const QString &folder, QString &error) const;

private:
    // Files written as they are, by name under the resources folder: the raw
    // sheets and icons and the Windows icon.
    QList<QPair<QString, QByteArray>> ByteFiles() const;
};
