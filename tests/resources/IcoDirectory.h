#pragma once

#include <QByteArray>
#include <QVector>

// The directory of a Windows icon file, read independently of the writer
// under test. `valid` is false when the header or an entry is malformed.
struct IcoDirectory
{
    struct Entry
    {
        int width;  // 256 is stored as 0
        int height;
        int colourCount;
        int bitCount;  // from the directory entry
        bool png;      // a PNG file rather than a bitmap
        // From the bitmap header the entry points at, or the PNG's header.
        int imageBitCount;
        int imageHeight;  // a bitmap's colour and mask halves together
    };

    bool valid = false;
    QVector<Entry> entries;

    static IcoDirectory Read(const QByteArray &file);
};
